#pragma once
// The plan summed up per year, as people compare it with their bank's
// yearly statement and enter it in their tax return. The sums are formed in
// whole cents from each figure exactly as the list shows it, so they agree
// with a spreadsheet that adds up the listed rows.
#include "loan/Schedule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tilgomat {

// Whole cents; none where a figure is no finite number ("inf") or a sum
// leaves the 64-bit range (beyond some 92 quadrillion euros), which only
// absurd credits reach.
using Cents = std::optional<std::int64_t>;

// The cents that FormatReal(amount, 2) shows.
Cents CentsAsShown(float amount);

// None when either is none or the sum does not fit.
Cents AddCents(Cents sum, Cents addend);

// The cents as FormatReal writes an amount: "-12345.67".
std::string CentsText(std::int64_t cents);

struct YearSums {
    std::int32_t year;        // 1 for months 1 to 12
    std::int32_t lastMonth;   // counted from 1; the last year may end before its twelfth month
    Cents payment;
    Cents principal;
    Cents interest;
    float remainingDebt;      // after the year's last month
};

// One entry per started year of the plan, year 1 first.
std::vector<YearSums> SumPerYear(const Schedule& plan);

// The years' payments, principal and interest added up.
struct PlanTotals {
    Cents payment = 0;
    Cents principal = 0;
    Cents interest = 0;
};

PlanTotals SumOfYears(const std::vector<YearSums>& years);

} // namespace tilgomat
