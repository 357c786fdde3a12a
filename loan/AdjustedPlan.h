#pragma once
// The plan as a borrower adjusts it: special repayments on top of the
// monthly payments, and another interest and payment once the fixed
// interest ends. Each month is computed as in the plain plan, so with
// nothing adjusted the two plans agree bit for bit.
#include "loan/CalendarMonth.h"
#include "loan/LoanParameters.h"
#include "loan/PlanAdjustment.h"
#include "loan/Schedule.h"

#include <cstddef>
#include <vector>

namespace tilgomat {

// The part of a month's Zahlung that is special repayment.
struct SpecialRepayment {
    std::size_t month;   // 0 for the first month of the plan
    float amount;
};

struct AdjustedPlan {
    Schedule months;
    // In month order; the months without one are left out, so a plan
    // without special repayments costs nothing more than the plain one.
    std::vector<SpecialRepayment> specialRepayments;
};

// Refills plan (its storage is reused) with the months until the debt is
// paid off, the first rate falling due in firstRate. Returns false when the
// plan cannot be paid off, as BuildSchedule does in plan mode: the first
// month whose debt does not fall, special repayment included, ends the
// build as its last entry.
//
// A special repayment due in a month is booked at the end of that month,
// after the regular payment: at most the debt left, which it lowers; the
// month's Zahlung and Tilgung grow by it, its Zins stays. The next month's
// interest runs on the lower debt. "Gezahlter Betrag" (paidToDate) adds the
// month's whole Zahlung, special repayment included, and rounds to whole
// euros as in the plain plan.
bool BuildAdjustedPlan(const LoanParameters& parameters, CalendarMonth firstRate,
                       const PlanAdjustment& adjustment, AdjustedPlan& plan);

} // namespace tilgomat
