#pragma once
#include "loan/LoanParameters.h"

namespace tilgomat {

// The yearly payment that pays the credit off within fixedYears, and the
// largest credit that the yearly payment pays off within them, both with
// one payment and one compounding of the interest a year.
double RequiredYearlyPayment(const LoanParameters& parameters);
double MaximumCredit(const LoanParameters& parameters);

// Both widened to double, raised with std::pow, the result rounded to float:
// the compound factor q^n the two formulas share.
float PowerReal(float base, float exponent);

} // namespace tilgomat
