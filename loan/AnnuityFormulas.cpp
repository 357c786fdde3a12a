#include "loan/AnnuityFormulas.h"

#include <cmath>

namespace tilgomat {

namespace {

// The two factors both formulas share, each carried at its own precision:
// the interest factor q and the compound factor P = q^n are 32-bit, while the
// rate d = q - 1 is formed in double from the unrounded sum. The mismatch moves
// results at low rates by euros; it is kept on purpose, so the calculator's
// figures stay the ones it has always shown.
struct AnnuityFactors {
    double compound;    // P = q^n
    double annuitySum;  // (P - 1) / d: what n yearly payments of 1 are worth after n years
};

AnnuityFactors ComputeAnnuityFactors(const LoanParameters& parameters)
{
    const double ratePerYear = static_cast<double>(parameters.interestPercent) / 100.0;
    const float interestFactor = static_cast<float>(ratePerYear + 1.0);
    const float years = static_cast<float>(parameters.fixedYears);
    const double compound = PowerReal(interestFactor, years);
    const double rate = (ratePerYear + 1.0) - 1.0;
    return {compound, (compound - 1.0) / rate};
}

} // namespace

float PowerReal(float base, float exponent)
{
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

double RequiredYearlyPayment(const LoanParameters& parameters)
{
    const AnnuityFactors factors = ComputeAnnuityFactors(parameters);
    const double creditGrown = static_cast<double>(parameters.credit) * factors.compound;
    return creditGrown / factors.annuitySum;
}

double MaximumCredit(const LoanParameters& parameters)
{
    const AnnuityFactors factors = ComputeAnnuityFactors(parameters);
    const double paymentsWorth = static_cast<double>(parameters.yearlyPayment) * factors.annuitySum;
    return paymentsWorth / factors.compound;
}

} // namespace tilgomat
