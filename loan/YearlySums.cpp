#include "loan/YearlySums.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tilgomat {

namespace {

constexpr std::int64_t largestCents = std::numeric_limits<std::int64_t>::max();
// 2^63, the first magnitude beyond the 64-bit range.
constexpr double beyondCents = 9223372036854775808.0;

} // namespace

Cents CentsAsShown(float amount)
{
    // A float has 24 significant bits and 100 takes 7, so the product is
    // exact in a double; rounding it to the nearest whole number, ties to
    // even, is what printf does with the exact value behind "%.2f".
    const double cents = std::nearbyint(static_cast<double>(amount) * 100.0);
    if (!(std::fabs(cents) < beyondCents))
        return std::nullopt;   // inf, nan, or beyond 64 bits
    return static_cast<std::int64_t>(cents);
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

Cents SubtractCents(Cents minuend, Cents subtrahend)
{
    if (!subtrahend || *subtrahend < -largestCents)
        return std::nullopt;
    return AddCents(minuend, -*subtrahend);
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

namespace {

// The listed special repayments of the months before `end` (counted from
// 0), taken from the front of `repayments`, which is left with the rest.
Cents TakeRepayments(std::span<const SpecialRepayment>& repayments, std::size_t end)
{
    Cents sum = 0;
    while (!repayments.empty() && repayments.front().month < end) {
        sum = AddCents(sum, CentsAsShown(repayments.front().amount));
        repayments = repayments.subspan(1);
    }
    return sum;
}

// The sums of the months from the one after `before` to `closing`, from
// their listed running figures.
Sums SumsBetween(Cents debtBefore, Cents interestBefore, const ScheduleEntry& closing,
                 Cents specialRepayment)
{
    const Cents principal = SubtractCents(debtBefore, CentsAsShown(closing.remainingDebt));
    const Cents interest = SubtractCents(CentsAsShown(closing.interestToDate), interestBefore);
    return Sums{AddCents(principal, interest), principal, specialRepayment, interest};
}

} // namespace

PlanSums SumPerCalendarYear(std::size_t monthCount, CalendarMonth firstRate, const MonthAt& monthAt,
                            std::span<const SpecialRepayment> specialRepayments,
                            std::int64_t fixedInterestMonths)
{
    PlanSums plan;
    if (monthCount == 0)
        return plan;
    plan.years.reserve(monthCount / 12 + 2);
    const Cents credit = CentsAsShown(monthAt(0).debtAtStart);
    if (fixedInterestMonths > 0) {
        const auto lastMonth = static_cast<std::size_t>(
            std::min(fixedInterestMonths, static_cast<std::int64_t>(monthCount)));
        std::span<const SpecialRepayment> fixedRepayments = specialRepayments;
        const ScheduleEntry closing = monthAt(lastMonth - 1);
        plan.fixedInterest = FixedInterestSums{
            static_cast<std::int32_t>(lastMonth),
            SumsBetween(credit, 0, closing, TakeRepayments(fixedRepayments, lastMonth)),
            closing.remainingDebt};
    }
    Cents debtBefore = credit;
    Cents interestBefore = 0;
    Cents specialTotal = 0;
    for (std::size_t first = 0; first < monthCount;) {
        const CalendarMonth opening = MonthsLater(firstRate, static_cast<std::int64_t>(first));
        const auto leftInYear = static_cast<std::size_t>(13 - opening.month);
        const std::size_t last = std::min(first + leftInYear, monthCount) - 1;
        const ScheduleEntry closing = monthAt(last);
        const Cents special = TakeRepayments(specialRepayments, last + 1);
        plan.years.push_back(YearSums{opening.year, static_cast<std::int32_t>(first + 1),
                                      static_cast<std::int32_t>(last + 1),
                                      SumsBetween(debtBefore, interestBefore, closing, special),
                                      closing.remainingDebt});
        debtBefore = CentsAsShown(closing.remainingDebt);
        interestBefore = CentsAsShown(closing.interestToDate);
        specialTotal = AddCents(specialTotal, special);
        first = last + 1;
    }
    const Cents principal = SubtractCents(credit, debtBefore);
    plan.totals = Sums{AddCents(principal, interestBefore), principal, specialTotal, interestBefore};
    return plan;
}

} // namespace tilgomat
