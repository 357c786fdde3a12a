/*
 * Derives the fixed-interest end and the starting adjustment from the loan inputs.
 */
#include "loan/PlanAdjustment.h"

namespace tilgomat {

CalendarMonth FixedInterestEnd(const LoanParameters& parameters, CalendarMonth firstRate)
{
    // Widened to 64 bits so the product cannot overflow; the first rate is month one, so ten years
    // end 119 months later.
    return MonthsLater(firstRate, std::int64_t{parameters.fixedYears} * 12 - 1);
}

PlanAdjustment ProposedAdjustment(const LoanParameters& parameters, CalendarMonth firstRate)
{
    PlanAdjustment adjustment;
    adjustment.firstRepaymentYear = firstRate.year;
    adjustment.lastRepaymentYear = FixedInterestEnd(parameters, firstRate).year;
    adjustment.oneOffRepaymentMonth = firstRate;
    adjustment.followUpInterestPercent = parameters.interestPercent;
    adjustment.followUpYearlyPayment = parameters.yearlyPayment;
    return adjustment;
}

} // namespace tilgomat
