#pragma once
#include "loan/LoanParameters.h"

namespace tilgomat {

// The yearly payment that pays the credit off within fixedYears, and the
// largest credit that the yearly payment pays off within them, both with
// one payment and one compounding of the interest a year.
double RequiredYearlyPayment(const LoanParameters& parameters);
double MaximumCredit(const LoanParameters& parameters);

} // namespace tilgomat
