// Arbitrary bytes as the two field texts and two slider positions, through
// everything the program computes from them. Beyond "no crash" it checks
// what a user would see: well-formed amounts, bounded schedules, plans that
// end, chart points on the image.
//
// Input: two bytes choose the interest position, one the years, and the rest
// is "<credit text>\n<yearly payment text>".
#include "loan/AnnuityFormulas.h"
#include "loan/ChartGeometry.h"
#include "loan/LoanParameters.h"
#include "loan/NumberText.h"
#include "loan/ResultTexts.h"
#include "loan/Schedule.h"
#include "loan/YearlySums.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tilgomat;

[[noreturn]] void Fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "property violated: %s: %s\n", what, detail.c_str());
    std::abort();
}

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char character) {
        return character >= '0' && character <= '9';
    });
}

// An amount as the program shows it: an optional minus, the whole euros and
// two decimals, or an infinity.
bool IsAmountText(std::string_view text)
{
    if (text == "inf" || text == "-inf")
        return true;
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    return point != std::string_view::npos && IsDigits(text.substr(0, point))
        && text.size() - point == 3 && IsDigits(text.substr(point + 1));
}

// A rounded whole number as the labels show it: no "-0", no leading zeros.
bool IsWholeNumberText(std::string_view text)
{
    if (text == "inf" || text == "-inf")
        return true;
    if (text == "-0")
        return false;
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return IsDigits(text) && (text.size() == 1 || text.front() != '0');
}

void CheckAmountText(const char* what, const std::string& text)
{
    if (!IsAmountText(text))
        Fail(what, text);
}

void CheckAmount(const char* what, float value)
{
    CheckAmountText(what, FormatReal(value, 2));
}

// The part of text between prefix and suffix, if it has both.
std::optional<std::string_view> Between(std::string_view text, std::string_view prefix,
                                        std::string_view suffix)
{
    if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix)
        || !text.ends_with(suffix))
        return std::nullopt;
    return text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
}

bool SameBits(const ScheduleEntry& first, const ScheduleEntry& second)
{
    return std::bit_cast<std::array<std::uint32_t, 7>>(first)
        == std::bit_cast<std::array<std::uint32_t, 7>>(second);
}

LoanInputs InputsFrom(const std::uint8_t* data, std::size_t size)
{
    LoanInputs inputs;
    const int interestChoice = (data[0] << 8) | data[1];
    inputs.interestPosition = 10 + interestChoice % 1491;
    inputs.yearsPosition = 1 + data[2] % 50;
    const std::string_view texts(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::size_t split = texts.find('\n');
    inputs.creditText = std::string(texts.substr(0, split));
    if (split != std::string_view::npos)
        inputs.yearlyPaymentText = std::string(texts.substr(split + 1));
    return inputs;
}

// Change detection compares readings: one that differed from itself would
// refresh the window after every event.
LoanParameters CheckedReading(const LoanInputs& inputs)
{
    const LoanParameters parameters = ParseLoanInputs(inputs);
    if (!(ParseLoanInputs(inputs) == parameters))
        Fail("a reading differs from itself", inputs.creditText + " / " + inputs.yearlyPaymentText);
    return parameters;
}

void CheckCaptions(const LoanParameters& parameters)
{
    const ParameterCaptions captions = MakeParameterCaptions(parameters);
    const auto interest = Between(captions.interest, "Nominal Zins: ", "%");
    if (!interest || !IsAmountText(*interest))
        Fail("interest caption", captions.interest);
    const auto years = Between(captions.fixedYears, "Zinsfestschr. ", " Jahre");
    const auto balanceYears = Between(captions.balanceFrame, "Bilanz nach: ", " Jahren");
    if (!years || !IsWholeNumberText(*years) || balanceYears != years)
        Fail("years captions", captions.fixedYears + " / " + captions.balanceFrame);
}

// Different widths for the two fonts, as on a real surface.
int SurfaceFontWidth(std::string_view text)
{
    return 7 * static_cast<int>(text.size());
}

int ChartFontWidth(std::string_view text)
{
    return 5 * static_cast<int>(text.size());
}

std::string Point(int x, int y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

// The frame of reference comes from the layout itself: the background fills
// the image, the time axis crosses it, and the first blue line starts at the
// origin, where month 0 and the scale maximum would lie.
void CheckChart(const Schedule& summary)
{
    const ChartLayout layout = LayOutDebtChart(RemainingDebts(summary), SurfaceFontWidth, ChartFontWidth);

    const auto* background = layout.operations.size() >= 2
        ? std::get_if<ChartFill>(&layout.operations[0]) : nullptr;
    const auto* axis = layout.operations.size() >= 2
        ? std::get_if<ChartLine>(&layout.operations[1]) : nullptr;
    if (!background || *background != ChartFill{0, 0, ChartWidth, ChartHeight, ChartColour::White})
        Fail("chart background", "not the whole image");
    if (!axis || axis->x1 != 0 || axis->x2 != ChartWidth || axis->y1 != axis->y2 || axis->y1 <= 0
        || axis->y1 >= ChartHeight)
        Fail("time axis", "not across the image");
    const int axisY = axis->y1;

    if (layout.months.empty()) {
        if (std::isfinite(layout.scaleMaximum) && std::isfinite(layout.yScale))
            Fail("chart without points", FormatReal(layout.scaleMaximum, 2));
        return;
    }
    if (layout.months.front().month != 1
        || layout.months.back().month != static_cast<int>(summary.size()))
        Fail("plotted months", std::to_string(layout.months.front().month) + " to "
                                   + std::to_string(layout.months.back().month));

    const auto firstLine = std::find_if(layout.operations.begin(), layout.operations.end(),
                                        [](const ChartOperation& operation) {
                                            const auto* line = std::get_if<ChartLine>(&operation);
                                            return line && line->colour == ChartColour::Blue;
                                        });
    if (firstLine == layout.operations.end())
        Fail("chart line", "none");
    const int originX = std::get<ChartLine>(*firstLine).x1;
    const int originY = std::get<ChartLine>(*firstLine).y1;
    if (originX < 0 || originX >= ChartWidth || originY < 0 || originY >= axisY)
        Fail("chart origin off the image", Point(originX, originY));

    // The months run from left to right over the width left of the scale
    // label, shifted by the origin: a label narrower than the origin's margin
    // lets the last point reach past the right edge, where the image clips
    // it. Months closer than a pixel share an x. The summary's debts lie
    // between 0 (on the axis) and the scale maximum (at the origin's height).
    const int lastX = ChartWidth - layout.reservedWidth + originX;
    int previousX = originX;
    for (const PlottedMonth& point : layout.months) {
        if (point.x < previousX || point.x > lastX || point.y < originY || point.y > axisY)
            Fail("chart point off the image", Point(point.x, point.y));
        if (!IsWholeNumberText(point.label))
            Fail("chart label", point.label);
        previousX = point.x;
    }
}

void CheckResultTexts(const LoanParameters& parameters, const Schedule& summary)
{
    const ResultTexts texts = MakeResultTexts(parameters, summary);
    const auto monthly = Between(texts.monthlyPayment, "(=", " €/Monat)");
    if (!monthly || !IsWholeNumberText(*monthly))
        Fail("monthly payment label", texts.monthlyPayment);
    // Without new balance texts the fields and the chart keep what they showed.
    if (!texts.balance)
        return;
    for (const std::string* field : {&texts.balance->remainingDebt,
                                     &texts.balance->interestToDate, &texts.balance->paidToDate}) {
        CheckAmountText("balance field", *field);
        if (*field == "-0.00")
            Fail("balance field", *field);
    }
    CheckChart(summary);
}

// Both modes take the same months: the plan is the summary carried on.
void CheckModesAgree(const Schedule& summary, const Schedule& plan, bool paidOff,
                     std::int32_t fixedYears)
{
    const std::size_t shared = std::min(summary.size(), plan.size());
    for (std::size_t index = 0; index < shared; ++index) {
        if (!SameBits(summary[index], plan[index]))
            Fail("summary and plan differ in month", std::to_string(index + 1));
    }
    const std::size_t expected = std::min(plan.size(), static_cast<std::size_t>(fixedYears) * 12);
    if (paidOff ? summary.size() != expected : summary.size() < expected)
        Fail("summary length", std::to_string(summary.size()) + " months beside a plan of "
                                   + std::to_string(plan.size()));
}

// The German text of an amount reads back as the plain one: the dots only
// group, the comma is the point.
void CheckGermanText(const std::string& plain)
{
    std::string back;
    for (const char c : NumberTextIn(plain, GermanNumbers())) {
        if (c != '.')
            back += c == ',' ? '.' : c;
    }
    if (back != plain)
        Fail("German amount", plain);
}

void CheckPlan(const Schedule& plan, bool paidOff)
{
    // The longest plan any input gives runs a little over ninety thousand months.
    constexpr std::size_t longestPlan = 200000;
    if (plan.size() > longestPlan)
        Fail("plan month count", std::to_string(plan.size()));
    if (!paidOff) {
        // Stopped at the first month that does not lower the debt.
        if (plan.empty() || plan.back().remainingDebt < plan.back().debtAtStart)
            Fail("failed plan", std::to_string(plan.size()) + " months");
        return;
    }
    for (const ScheduleEntry& month : plan) {
        if (!(month.remainingDebt < month.debtAtStart))
            Fail("plan month without progress", FormatReal(month.remainingDebt, 2));
        for (const float amount : {month.debtAtStart, month.payment, month.principal,
                                   month.interest, month.interestToDate, month.remainingDebt,
                                   month.paidToDate}) {
            const std::string text = FormatReal(amount, 2);
            CheckAmountText("plan amount", text);
            CheckGermanText(text);
            if (text.starts_with('-'))
                Fail("negative amount in a plan that pays off", text);
        }
    }
    if (!plan.empty() && std::bit_cast<std::uint32_t>(plan.back().remainingDebt) != 0)
        Fail("plan does not end paid off", FormatReal(plan.back().remainingDebt, 2));
}

// Calendar years from a first rate in July, the first and last partial;
// every sum present while the figures are of a size a bank deals in, every
// year adding up, and the totals those of the first and last month.
void CheckYearlySums(const Schedule& plan)
{
    const PlanSums sums = SumPerCalendarYear(plan.size(), CalendarMonth{2027, 7},
                                             [&plan](std::size_t index) { return plan[index]; });
    const std::size_t expectedYears = plan.empty() ? 0 : (plan.size() + 6 + 11) / 12;
    if (sums.years.size() != expectedYears)
        Fail("yearly sums", std::to_string(sums.years.size()) + " years");
    const bool bankSized = plan.empty() || plan.front().debtAtStart < 1e12f;
    for (const YearSums& year : sums.years) {
        const auto last = static_cast<std::size_t>(year.lastMonth);
        if (last == 0 || last > plan.size() || year.remainingDebt != plan[last - 1].remainingDebt)
            Fail("year's last month", std::to_string(year.year));
        for (const Cents& sum : {year.sums.payment, year.sums.principal, year.sums.interest}) {
            if (sum)
                CheckGermanText(CentsText(*sum));
            else if (bankSized)
                Fail("year without a sum", std::to_string(year.year));
        }
        if (year.sums.payment && *year.sums.payment != *year.sums.principal + *year.sums.interest)
            Fail("year does not add up", std::to_string(year.year));
    }
    for (const ScheduleEntry& month : plan) {
        const std::string listed = FormatReal(month.interestToDate, 2);
        const Cents cents = CentsAsShown(month.interestToDate);
        // 9e16 euros are well within 64 bits of cents.
        if (cents ? CentsText(*cents) != listed
                  : std::isfinite(month.interestToDate) && std::fabs(month.interestToDate) < 9e16f)
            Fail("cents differ from the listed figure", listed);
    }
    if (bankSized && !(sums.totals.payment && sums.totals.principal && sums.totals.interest))
        Fail("plan without totals", std::to_string(sums.years.size()) + " years");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const LoanParameters parameters = CheckedReading(InputsFrom(data, size));
    CheckCaptions(parameters);

    Schedule summary;
    if (!BuildSchedule(parameters, ScheduleMode::Summary, summary)
        || summary.size() > static_cast<std::size_t>(parameters.fixedYears) * 12)
        Fail("summary", std::to_string(summary.size()) + " months");
    CheckResultTexts(parameters, summary);

    CheckAmount("required yearly payment", static_cast<float>(RequiredYearlyPayment(parameters)));
    CheckAmount("maximum credit", static_cast<float>(MaximumCredit(parameters)));

    Schedule plan;
    const bool paidOff = BuildSchedule(parameters, ScheduleMode::Plan, plan);
    CheckPlan(plan, paidOff);
    CheckModesAgree(summary, plan, paidOff, parameters.fixedYears);
    if (paidOff)
        CheckYearlySums(plan);
    return 0;
}
