#pragma once
// The plan summed up per calendar year, as people compare it with their
// bank's yearly statement and enter it in their tax return. The sums are
// whole cents taken from the figures as the list shows them: a year's
// Tilgung is how far the listed Restschuld fell over the year, its Zins how
// far the listed "Zins Ges." rose, and its Zahlung the two together. So
// every year adds up, the years add up to the totals, and the totals agree
// with the list's first and last month.
#include "loan/AdjustedPlan.h"
#include "loan/CalendarMonth.h"
#include "loan/Schedule.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tilgomat {

// Whole cents; none where a figure is no finite number ("inf") or a sum
// leaves the 64-bit range (beyond some 92 quadrillion euros), which only
// absurd credits reach.
using Cents = std::optional<std::int64_t>;

// The cents that FormatReal(amount, 2) shows, rounded as it rounds.
Cents CentsAsShown(float amount);

// None when either is none or the result does not fit.
Cents AddCents(Cents sum, Cents addend);
Cents SubtractCents(Cents minuend, Cents subtrahend);

// The cents as FormatReal writes an amount: "-12345.67".
std::string CentsText(std::int64_t cents);

struct Sums {
    Cents payment = 0;     // principal plus interest
    Cents principal = 0;   // special repayments included
    // The listed special repayments added up: a part of the principal.
    Cents specialRepayment = 0;
    Cents interest = 0;
};

struct YearSums {
    std::int32_t year;         // of the calendar: 2027
    std::int32_t firstMonth;   // the plan's months in that year, counted from 1
    std::int32_t lastMonth;
    Sums sums;
    float remainingDebt;       // as listed after the year's last month

    std::int32_t MonthCount() const { return lastMonth - firstMonth + 1; }
};

// The months of the fixed interest, the first month to the one in which it
// ends, or to the last month of a plan paid off before.
struct FixedInterestSums {
    std::int32_t lastMonth;   // counted from 1
    Sums sums;                // principal: the credit less remainingDebt
    float remainingDebt;      // as listed after lastMonth
};

struct PlanSums {
    std::vector<YearSums> years;   // the first year first; the first and last may be partial
    Sums totals;   // principal: the credit less the last Restschuld; interest: the last "Zins Ges."
    // None for a plan without months, or without fixed interest.
    std::optional<FixedInterestSums> fixedInterest;
};

// The month of the plan at an index, 0 for the first.
using MonthAt = std::function<ScheduleEntry(std::size_t index)>;

// The sums of a plan of monthCount months whose first rate falls due in
// firstRate, with its special repayments in month order (as
// BuildAdjustedPlan lists them) and fixedInterestMonths months of fixed
// interest. monthAt is asked only for the first month, each year's last and
// the fixed interest's last, so a plan of tens of thousands of months costs
// a few thousand look-ups.
PlanSums SumPerCalendarYear(std::size_t monthCount, CalendarMonth firstRate, const MonthAt& monthAt,
                            std::span<const SpecialRepayment> specialRepayments = {},
                            std::int64_t fixedInterestMonths = 0);

} // namespace tilgomat
