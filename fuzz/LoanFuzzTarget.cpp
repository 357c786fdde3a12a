// Arbitrary bytes as the two field texts and two slider positions, through
// everything the program computes from them. Beyond "no crash" it checks
// what a user would see: well-formed amounts, bounded schedules, plans that
// end, chart points on the image.
//
// Input: two bytes choose the interest position, one the years, and the rest
// is "<credit text>\n<yearly payment text>".
#include "AnnuityFormulas.h"
#include "ChartGeometry.h"
#include "LoanParameters.h"
#include "NumberText.h"
#include "Schedule.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

LoanInputs fuzzInputs;

LoanInputs FuzzInputs()
{
    return fuzzInputs;
}

[[noreturn]] void Fail(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "property violated: %s: %s\n", what, detail.c_str());
    std::abort();
}

bool IsAmountText(std::string_view text)
{
    if (text == "inf" || text == "-inf")
        return true;
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    if (point == 0 || point == std::string_view::npos || text.size() - point != 3)
        return false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (index != point && (text[index] < '0' || text[index] > '9'))
            return false;
    }
    return true;
}

// A rounded whole number as the labels show it: no "-0", no leading zeros.
bool IsWholeNumberText(std::string_view text)
{
    if (text == "inf" || text == "-inf")
        return true;
    if (text == "-0")
        return false;
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    if (text.empty() || (text.size() > 1 && text.front() == '0'))
        return false;
    for (const char character : text) {
        if (character < '0' || character > '9')
            return false;
    }
    return true;
}

void CheckAmount(const char* what, float value)
{
    const std::string text = FormatReal(value, 2);
    if (!IsAmountText(text))
        Fail(what, text);
}

int FixedWidth(std::string_view text)
{
    return 6 * static_cast<int>(text.size());
}

void CheckSummary()
{
    BuildSchedule(false);
    if (schedule.monthCount != schedule.EntryCount()
        || schedule.monthCount > loanParameters.fixedYears * 12)
        Fail("summary month count", std::to_string(schedule.monthCount));
    const std::string monthlyRate =
        FormatWholeNumber(static_cast<double>(loanParameters.annualRate) / 12.0);
    if (!IsWholeNumberText(monthlyRate))
        Fail("monthly rate label", monthlyRate);
    if (schedule.monthCount <= 2)
        return;

    schedule.SelectLast();
    const ScheduleEntry& lastMonth = schedule.Current();
    CheckAmount("remaining debt", lastMonth.remainingDebt);
    CheckAmount("interest to date", lastMonth.interestToDate);
    CheckAmount("paid to date", lastMonth.paidToDate);

    std::vector<float> remainingDebts;
    for (int index = 0; index < schedule.EntryCount(); ++index)
        remainingDebts.push_back(schedule.Entry(index).remainingDebt);
    const ChartLayout layout = LayOutDebtChart(remainingDebts, FixedWidth, FixedWidth);
    // Months run from x = 10 to about 420 minus the reserved width (a narrow
    // scale label lets the last point reach past the right edge, where the
    // image clips it); debts from y = 10 (the scale maximum) to the axis.
    constexpr int axisY = ChartHeight - 20;
    for (const PlottedMonth& point : layout.months) {
        if (point.x < 10 || point.x > ChartWidth + 10 || point.y < 10 || point.y > axisY)
            Fail("chart point off the image",
                 std::to_string(point.x) + "," + std::to_string(point.y));
        if (!point.label.empty() && !IsWholeNumberText(point.label))
            Fail("chart label", point.label);
    }
}

void CheckPlan()
{
    // The longest plan any input gives runs a little over ninety thousand months.
    constexpr int longestPlan = 200000;
    const bool paidOff = BuildSchedule(true);
    if (schedule.monthCount != schedule.EntryCount() || schedule.monthCount > longestPlan)
        Fail("plan month count", std::to_string(schedule.monthCount));
    if (!paidOff)
        return;
    for (int index = 0; index < schedule.EntryCount(); ++index) {
        const ScheduleEntry& month = schedule.Entry(index);
        for (const float amount : {month.debtAtStart, month.payment, month.principal,
                                   month.interest, month.interestToDate, month.remainingDebt})
            CheckAmount("plan amount", amount);
    }
    if (schedule.monthCount > 0) {
        const float finalDebt = schedule.Entry(schedule.monthCount - 1).remainingDebt;
        if (finalDebt != 0)
            Fail("plan does not end paid off", FormatReal(finalDebt, 2));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int interestChoice = (data[0] << 8) | data[1];
    fuzzInputs.interestPosition = 10 + interestChoice % 1491;
    fuzzInputs.yearsPosition = 1 + data[2] % 50;
    const std::string_view texts(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::size_t split = texts.find('\n');
    fuzzInputs.creditText = std::string(texts.substr(0, split));
    fuzzInputs.annualRateText =
        split == std::string_view::npos ? std::string() : std::string(texts.substr(split + 1));

    SetLoanInputSource(FuzzInputs);
    ResetLoanParameters();
    CheckSummary();
    CheckAmount("required rate", static_cast<float>(RequiredAnnualRate()));
    CheckAmount("maximum credit", static_cast<float>(MaximumCredit()));
    CheckPlan();
    return 0;
}
