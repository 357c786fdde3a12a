#include "loan/YearlySums.h"

#include "loan/NumberText.h"

#include <limits>

namespace tilgomat {

namespace {

constexpr std::int32_t monthsPerYear = 12;
constexpr std::int64_t largestCents = std::numeric_limits<std::int64_t>::max();

} // namespace

Cents CentsAsShown(float amount)
{
    // The digits of the text itself, so no rounding can differ from the list.
    const std::string text = FormatReal(amount, 2);
    const bool negative = !text.empty() && text.front() == '-';
    std::int64_t cents = 0;
    bool anyDigit = false;
    for (std::size_t at = negative ? 1 : 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.')
            continue;
        if (c < '0' || c > '9')
            return std::nullopt;   // inf, nan
        const int digit = c - '0';
        if (cents > (largestCents - digit) / 10)
            return std::nullopt;
        cents = cents * 10 + digit;
        anyDigit = true;
    }
    if (!anyDigit)
        return std::nullopt;
    return negative ? -cents : cents;
}

Cents AddCents(Cents sum, Cents addend)
{
    if (!sum || !addend)
        return std::nullopt;
    // Both lie within ±largestCents, so only a sum beyond it can overflow.
    if ((*addend > 0 && *sum > largestCents - *addend)
        || (*addend < 0 && *sum < -largestCents - *addend))
        return std::nullopt;
    return *sum + *addend;
}

std::string CentsText(std::int64_t cents)
{
    // The magnitude as unsigned: no negation can overflow.
    const bool negative = cents < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents)
                                             : static_cast<std::uint64_t>(cents);
    std::string text = std::to_string(magnitude / 100) + '.';
    const auto fraction = static_cast<int>(magnitude % 100);
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return negative ? '-' + text : text;
}

std::vector<YearSums> SumPerYear(const Schedule& plan)
{
    std::vector<YearSums> years;
    years.reserve(plan.size() / monthsPerYear + 1);
    for (std::size_t index = 0; index < plan.size(); ++index) {
        const ScheduleEntry& month = plan[index];
        const auto monthNumber = static_cast<std::int32_t>(index + 1);
        if (index % monthsPerYear == 0)
            years.push_back(YearSums{static_cast<std::int32_t>(years.size() + 1), monthNumber, 0, 0,
                                     0, 0.0f});
        YearSums& year = years.back();
        year.lastMonth = monthNumber;
        year.payment = AddCents(year.payment, CentsAsShown(month.payment));
        year.principal = AddCents(year.principal, CentsAsShown(month.principal));
        year.interest = AddCents(year.interest, CentsAsShown(month.interest));
        year.remainingDebt = month.remainingDebt;
    }
    return years;
}

PlanTotals SumOfYears(const std::vector<YearSums>& years)
{
    PlanTotals totals;
    for (const YearSums& year : years) {
        totals.payment = AddCents(totals.payment, year.payment);
        totals.principal = AddCents(totals.principal, year.principal);
        totals.interest = AddCents(totals.interest, year.interest);
    }
    return totals;
}

} // namespace tilgomat
