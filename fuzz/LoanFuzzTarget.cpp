// Arbitrary bytes as the two field texts and two slider positions, through
// everything the program computes from them. Beyond "no crash" it checks
// what a user would see: well-formed amounts, bounded schedules, plans that
// end, chart points on the image.
//
// Input: two bytes choose the interest position, one the years, and the rest
// is "<credit text>\n<yearly payment text>", optionally followed by
// "\n<adjustment bytes>" for the adjusted plan and the effective yearly rate
// (see AdjustmentFrom); without them the adjustment is the proposed one.
#include "loan/AdjustedPlan.h"
#include "loan/AdjustmentEffect.h"
#include "loan/AdjustmentTexts.h"
#include "loan/AnnuityFormulas.h"
#include "loan/ChartGeometry.h"
#include "loan/LoanParameters.h"
#include "loan/EffectiveRate.h"
#include "loan/NumberText.h"
#include "loan/PlanAdjustment.h"
#include "loan/RepaymentRight.h"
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
#include <limits>
#include <optional>
#include <span>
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

struct FuzzInputs {
    LoanInputs loan;
    std::string_view adjustmentBytes;   // after the second line feed
    bool adjusted = false;              // there is a second line feed
};

FuzzInputs InputsFrom(const std::uint8_t* data, std::size_t size)
{
    FuzzInputs inputs;
    const int interestChoice = (data[0] << 8) | data[1];
    inputs.loan.interestPosition = 10 + interestChoice % 1491;
    inputs.loan.yearsPosition = 1 + data[2] % 50;
    const std::string_view texts(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::size_t split = texts.find('\n');
    inputs.loan.creditText = std::string(texts.substr(0, split));
    if (split == std::string_view::npos)
        return inputs;
    const std::string_view rest = texts.substr(split + 1);
    const std::size_t secondSplit = rest.find('\n');
    inputs.loan.yearlyPaymentText = std::string(rest.substr(0, secondSplit));
    if (secondSplit != std::string_view::npos) {
        inputs.adjusted = true;
        inputs.adjustmentBytes = rest.substr(secondSplit + 1);
    }
    return inputs;
}

// The first rate falls due in July 2027 throughout.
constexpr CalendarMonth fuzzFirstRate{2027, 7};

// Reads the adjustment bytes in order; missing ones read as 0.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes(bytes) {}
    std::uint32_t Next(int count)
    {
        std::uint32_t value = 0;
        for (int index = 0; index < count; ++index) {
            value <<= 8;
            if (position < bytes.size())
                value |= static_cast<std::uint8_t>(bytes[position]);
            ++position;
        }
        return value;
    }

private:
    std::string_view bytes;
    std::size_t position = 0;
};

// What the adjustment dialog can hand in: special repayments in whole euros
// up to 16,777,215 (the dialog takes more, which are floats as the main
// window's amounts are, so that the credit's range covers them), years and
// months around the plan's, any right,
// a follow-up interest on the slider's scale and a follow-up payment up to
// twice the main one, costs up to a little above the credit.
PlanAdjustment AdjustmentFrom(const LoanParameters& parameters, std::string_view bytes)
{
    ByteReader reader(bytes);
    PlanAdjustment adjustment = ProposedAdjustment(parameters, fuzzFirstRate);
    adjustment.yearlyRepayment = static_cast<float>(reader.Next(3));
    adjustment.yearlyRepaymentMonth = 1 + static_cast<std::int32_t>(reader.Next(1) % 12);
    adjustment.firstRepaymentYear = 2020 + static_cast<std::int32_t>(reader.Next(1) % 64);
    adjustment.lastRepaymentYear
        = adjustment.firstRepaymentYear - 4 + static_cast<std::int32_t>(reader.Next(1) % 128);
    adjustment.oneOffRepayment = static_cast<float>(reader.Next(3));
    adjustment.oneOffRepaymentMonth
        = MonthsLater(fuzzFirstRate, static_cast<std::int64_t>(reader.Next(2) % 1400) - 100);
    adjustment.repaymentRightHundredths = static_cast<std::int32_t>(reader.Next(2) % 10001);
    adjustment.followUpInterestPercent
        = static_cast<float>(static_cast<double>(10 + reader.Next(2) % 1491) / 100.0);
    adjustment.followUpYearlyPayment = static_cast<float>(
        static_cast<double>(parameters.yearlyPayment) * reader.Next(2) / 32768.0);
    const double costCents = static_cast<double>(parameters.credit) * reader.Next(2) / 600.0;
    adjustment.costCents = std::fabs(costCents) < 1e18 ? static_cast<std::int64_t>(costCents) : 0;
    return adjustment;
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
// year and the fixed interest's months adding up, the special repayments
// those listed, and the Tilgung of a plan paid off its credit.
void CheckYearlySums(const Schedule& plan, std::span<const SpecialRepayment> repayments,
                     std::int64_t fixedMonths)
{
    const PlanSums sums = SumPerCalendarYear(
        plan.size(), fuzzFirstRate, [&plan](std::size_t index) { return plan[index]; },
        repayments, fixedMonths);
    const std::size_t expectedYears = plan.empty() ? 0 : (plan.size() + 6 + 11) / 12;
    if (sums.years.size() != expectedYears)
        Fail("yearly sums", std::to_string(sums.years.size()) + " years");
    const bool bankSized = plan.empty() || plan.front().debtAtStart < 1e12f;
    const auto checkSums = [bankSized](const Sums& checked, const std::string& what) {
        for (const Cents& sum : {checked.payment, checked.principal, checked.interest}) {
            if (sum)
                CheckGermanText(CentsText(*sum));
            else if (bankSized)
                Fail("sum missing", what);
        }
        if (checked.payment && *checked.payment != *checked.principal + *checked.interest)
            Fail("sums do not add up", what);
    };
    Cents specialInYears = 0;
    for (const YearSums& year : sums.years) {
        const auto last = static_cast<std::size_t>(year.lastMonth);
        if (last == 0 || last > plan.size() || year.remainingDebt != plan[last - 1].remainingDebt)
            Fail("year's last month", std::to_string(year.year));
        checkSums(year.sums, std::to_string(year.year));
        specialInYears = AddCents(specialInYears, year.sums.specialRepayment);
    }
    for (const ScheduleEntry& month : plan) {
        const std::string listed = FormatReal(month.interestToDate, 2);
        const Cents cents = CentsAsShown(month.interestToDate);
        // 9e16 euros are well within 64 bits of cents.
        if (cents ? CentsText(*cents) != listed
                  : std::isfinite(month.interestToDate) && std::fabs(month.interestToDate) < 9e16f)
            Fail("cents differ from the listed figure", listed);
    }
    if (!bankSized)
        return;
    checkSums(sums.totals, "totals");
    Cents listedSpecial = 0;
    for (const SpecialRepayment& repayment : repayments)
        listedSpecial = AddCents(listedSpecial, CentsAsShown(repayment.amount));
    if (specialInYears != listedSpecial || sums.totals.specialRepayment != listedSpecial)
        Fail("special repayments summed", std::to_string(repayments.size()) + " repayments");
    if (!plan.empty() && sums.totals.principal != CentsAsShown(plan.front().debtAtStart))
        Fail("Summe Tilgung is not the credit", FormatReal(plan.front().debtAtStart, 2));
    if (plan.empty() || fixedMonths == 0)
        return;
    const auto fixedLast = static_cast<std::size_t>(
        std::min(fixedMonths, static_cast<std::int64_t>(plan.size())));
    if (!sums.fixedInterest || sums.fixedInterest->lastMonth != static_cast<std::int64_t>(fixedLast)
        || sums.fixedInterest->remainingDebt != plan[fixedLast - 1].remainingDebt)
        Fail("fixed interest's last month", std::to_string(fixedLast));
    checkSums(sums.fixedInterest->sums, "fixed interest");
}

// One float step at the magnitude of value.
double FloatStep(float value)
{
    const float magnitude = std::fabs(value);
    return static_cast<double>(std::nextafter(magnitude, std::numeric_limits<float>::infinity()))
        - magnitude;
}

// Every row of the adjusted plan still reads Zahlung = Tilgung + Zins and
// Restschuld = Schuld - Tilgung, and starts where the one before it ended.
// A plain month rounds Tilgung and Restschuld once each, so its gap stays
// within a float step of its largest figure, Restschuld included (a debt
// that grows). A booked special repayment rounds three more times, from a
// debt before it at most twice the largest figure: three steps hold it.
void CheckRowsAddUp(const AdjustedPlan& plan)
{
    const Schedule& months = plan.months;
    auto repayment = plan.specialRepayments.begin();
    for (std::size_t index = 0; index < months.size(); ++index) {
        const ScheduleEntry& month = months[index];
        const bool booked = repayment != plan.specialRepayments.end() && repayment->month == index;
        if (booked)
            ++repayment;
        if (index > 0 && std::bit_cast<std::uint32_t>(month.debtAtStart)
                             != std::bit_cast<std::uint32_t>(months[index - 1].remainingDebt))
            Fail("month does not start where the last ended", std::to_string(index + 1));
        if (!std::isfinite(month.debtAtStart) || !std::isfinite(month.payment)
            || !std::isfinite(month.remainingDebt))
            continue;
        const double paymentGap = std::fabs(static_cast<double>(month.principal) + month.interest
                                            - month.payment);
        const double debtGap = std::fabs(static_cast<double>(month.debtAtStart) - month.principal
                                         - month.remainingDebt);
        if (paymentGap > std::max({FloatStep(month.payment), FloatStep(month.principal),
                                   FloatStep(month.interest)}))
            Fail("Zahlung is not Tilgung + Zins in month", std::to_string(index + 1));
        const double largestStep
            = std::max({FloatStep(month.debtAtStart), FloatStep(month.payment),
                        FloatStep(month.principal), FloatStep(month.remainingDebt)});
        if (debtGap > (booked ? 3 : 1) * largestStep)
            Fail("Restschuld is not Schuld - Tilgung in month", std::to_string(index + 1));
    }
}

// The adjusted plan against the plain one: the same months until its first
// special repayment or the end of the fixed interest, booked repayments
// that fit their month, and an end as BuildSchedule's.
void CheckAdjustedPlan(const LoanParameters& parameters, const Schedule& plain,
                       const AdjustedPlan& plan, bool paidOff)
{
    constexpr std::size_t longestPlan = 200000;
    if (plan.months.size() > longestPlan)
        Fail("adjusted plan month count", std::to_string(plan.months.size()));
    if (paidOff ? !plan.months.empty() && plan.months.back().remainingDebt != 0.0f
                : plan.months.empty() || DebtFalls(plan.months.back()))
        Fail("adjusted plan's end", std::to_string(plan.months.size()) + " months");
    if (paidOff) {
        for (const ScheduleEntry& month : plan.months) {
            if (!DebtFalls(month))
                Fail("adjusted plan month without progress", FormatReal(month.remainingDebt, 2));
        }
    }
    CheckRowsAddUp(plan);
    if (paidOff)
        CheckYearlySums(plan.months, plan.specialRepayments,
                        std::int64_t{parameters.fixedYears} * 12);

    std::size_t previous = 0;
    for (const SpecialRepayment& repayment : plan.specialRepayments) {
        if (repayment.month >= plan.months.size()
            || (&repayment != plan.specialRepayments.data() && repayment.month <= previous))
            Fail("special repayment's month", std::to_string(repayment.month));
        const ScheduleEntry& month = plan.months[repayment.month];
        if (!(repayment.amount > 0) || !(month.remainingDebt >= 0))
            Fail("special repayment's amount", FormatReal(repayment.amount, 2));
        previous = repayment.month;
    }

    const std::size_t fixedMonths = static_cast<std::size_t>(parameters.fixedYears) * 12;
    std::size_t shared = std::min({plain.size(), plan.months.size(), fixedMonths});
    if (!plan.specialRepayments.empty())
        shared = std::min(shared, plan.specialRepayments.front().month);
    for (std::size_t index = 0; index < shared; ++index) {
        if (!SameBits(plain[index], plan.months[index]))
            Fail("adjusted plan leaves the plain one early, in month", std::to_string(index + 1));
    }
}

// The effective rate ends for every plan, refuses costs it cannot take,
// and never falls when the costs rise.
void CheckEffectiveRate(const Schedule& plain, bool paidOff, std::int64_t costCents)
{
    const EffectiveRate withCosts = EffectiveYearlyRate(plain, paidOff, costCents);
    const EffectiveRate withoutCosts = EffectiveYearlyRate(plain, paidOff, 0);
    if (!paidOff || plain.empty()) {
        if (withCosts.outcome != EffectiveRateOutcome::NotPaidOff)
            Fail("rate of a plan without end", std::to_string(static_cast<int>(withCosts.outcome)));
        return;
    }
    const Cents credit = CentsAsShown(plain.front().debtAtStart);
    const bool refused = credit && (costCents < 0 || costCents >= *credit);
    if (refused != (withCosts.outcome == EffectiveRateOutcome::CostsRefused))
        Fail("costs refused", std::to_string(costCents));
    if (withCosts.outcome == EffectiveRateOutcome::Found
        && withoutCosts.outcome == EffectiveRateOutcome::Found
        && withCosts.hundredths < withoutCosts.hundredths)
        Fail("costs lower the rate", std::to_string(withCosts.hundredths) + " below "
                                         + std::to_string(withoutCosts.hundredths));
}

void CheckAdjustment(const LoanParameters& parameters, const PlanAdjustment& adjustment,
                     const Schedule& plain, bool plainPaidOff)
{
    AdjustedPlan plan;
    const bool paidOff = BuildAdjustedPlan(parameters, fuzzFirstRate, adjustment, plan);
    CheckAdjustedPlan(parameters, plain, plan, paidOff);
    CheckEffectiveRate(plain, plainPaidOff, adjustment.costCents);

    const RepaymentRightCheck right
        = CheckRepaymentRight(parameters, fuzzFirstRate, adjustment, plan);
    const std::int32_t lastYear = FixedInterestEnd(parameters, fuzzFirstRate).year;
    std::int32_t previousYear = fuzzFirstRate.year - 1;
    for (const YearOverRight& year : right.yearsOver) {
        if (year.year <= previousYear || year.year > lastYear || !right.right
            || year.cents <= *right.right)
            Fail("year over the right", std::to_string(year.year));
        previousYear = year.year;
    }

    const AdjustmentEffect effect = EffectOfAdjustment(parameters, fuzzFirstRate, adjustment);
    if (effect.adjusted.months != std::ssize(plan.months) || effect.adjusted.paidOff != paidOff
        || effect.unadjusted.months != std::ssize(plain)
        || effect.monthsEarlier != effect.unadjusted.months - effect.adjusted.months)
        Fail("comparison", std::to_string(effect.adjusted.months));

    const AdjustmentTexts texts = MakeAdjustmentTexts(effect);
    if (!texts.unadjusted.starts_with("Ohne Anpassung: ")
        || !texts.adjusted.starts_with("Mit Anpassung: ")
        || !texts.effectiveRate.starts_with("Effektiver Jahreszins (PAngV): ")
        || texts.debtAtFixedInterestEnd.empty() == effect.debtAtFixedInterestEnd.has_value())
        Fail("adjustment texts", texts.adjusted);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const FuzzInputs inputs = InputsFrom(data, size);
    const LoanParameters parameters = CheckedReading(inputs.loan);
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
        CheckYearlySums(plan, {}, std::int64_t{parameters.fixedYears} * 12);

    // Nothing adjusted, the adjusted plan is the plain plan bit for bit.
    AdjustedPlan proposed;
    if (BuildAdjustedPlan(parameters, fuzzFirstRate, ProposedAdjustment(parameters, fuzzFirstRate),
                          proposed)
            != paidOff
        || proposed.months.size() != plan.size() || !proposed.specialRepayments.empty()
        || !std::equal(plan.begin(), plan.end(), proposed.months.begin(), SameBits))
        Fail("proposed adjustment changes the plan", std::to_string(proposed.months.size()));
    if (inputs.adjusted)
        CheckAdjustment(parameters, AdjustmentFrom(parameters, inputs.adjustmentBytes), plan, paidOff);
    return 0;
}
