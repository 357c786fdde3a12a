#pragma once
// What a borrower changes about the plan to see what it does: special
// repayments, the interest and payment after the fixed interest, and the
// costs that enter the effective yearly rate. The main window's inputs stay
// as they are.
#include "loan/CalendarMonth.h"
#include "loan/LoanParameters.h"

#include <cstdint>

namespace tilgomat {

struct PlanAdjustment {
    // A special repayment every year in one month, from one calendar year
    // to another, both included; whole euros.
    float yearlyRepayment = 0;
    std::int32_t yearlyRepaymentMonth = 12;   // 1 for January to 12 for December
    std::int32_t firstRepaymentYear = 0;
    std::int32_t lastRepaymentYear = 0;
    // One further special repayment; whole euros.
    float oneOffRepayment = 0;
    CalendarMonth oneOffRepaymentMonth{0, 1};
    // How much the contract allows to repay specially in a calendar year, in
    // hundredths of a percent of the credit: 500 is 5.00 %.
    std::int32_t repaymentRightHundredths = 500;
    // After the fixed-interest years.
    float followUpInterestPercent = 0;
    float followUpYearlyPayment = 0;
    // The credit's costs that the effective yearly rate counts, in cents.
    std::int64_t costCents = 0;
};

// The adjustment that changes nothing: no special repayments (the yearly one
// proposed for December of every year from the first rate's year to the one
// in which the fixed interest ends), the right at 5 %, the main window's
// interest and payment after the fixed interest, no costs.
PlanAdjustment ProposedAdjustment(const LoanParameters& parameters, CalendarMonth firstRate);

// The month in which the fixed interest ends: the last of fixedYears * 12
// months from the first rate.
CalendarMonth FixedInterestEnd(const LoanParameters& parameters, CalendarMonth firstRate);

} // namespace tilgomat
