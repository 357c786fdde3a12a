#pragma once
// Loan contracts allow special repayments up to a share of the credit per
// calendar year while the interest is fixed; an unused right is lost at the
// year's end. This finds the years in which a plan repays more.
#include "loan/AdjustedPlan.h"
#include "loan/CalendarMonth.h"
#include "loan/LoanParameters.h"
#include "loan/PlanAdjustment.h"
#include "loan/YearlySums.h"

#include <cstdint>
#include <vector>

namespace tilgomat {

struct YearOverRight {
    std::int32_t year;
    std::int64_t cents;   // the special repayments of that year
};

struct RepaymentRightCheck {
    Cents right;   // per calendar year; none for a credit beyond 64 bits of cents
    std::vector<YearOverRight> yearsOver;   // in calendar order
};

// Compares, for each calendar year of the fixed-interest period, the
// special repayments the plan books in that year's months of the period
// (each in cents as listed) with the right: the credit times the adjustment's
// percentage, rounded half up to the cent. Repayments after the loan is
// paid off are not booked and count for nothing.
RepaymentRightCheck CheckRepaymentRight(const LoanParameters& parameters, CalendarMonth firstRate,
                                        const PlanAdjustment& adjustment, const AdjustedPlan& plan);

} // namespace tilgomat
