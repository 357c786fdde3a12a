#include "AnnuityFormulas.h"

#include "LoanParameters.h"
#include "NumberText.h"

namespace {

// The two factors both formulas share, each carried at its own precision:
// the interest factor q and the compound factor P = q^n are 32-bit, while the
// rate d = q - 1 is formed in double from the unrounded sum. The mismatch moves
// results at low rates by euros; it is kept on purpose, so the calculator's
// figures stay the ones it has always shown.
struct AnnuityFactors {
    double compound;   // P = q^n
    double annuitySum; // (P - 1) / d: what n yearly payments of 1 are worth after n years
};

AnnuityFactors ReadAnnuityFactors()
{
    ReadLoanParameters();
    const double ratePerYear = static_cast<double>(loanParameters.interestPercent) / 100.0;
    const float interestFactor = static_cast<float>(ratePerYear + 1.0);
    const float years = static_cast<float>(loanParameters.fixedYears);
    const double compound = PowerReal(interestFactor, years);
    const double rate = (ratePerYear + 1.0) - 1.0;
    return {compound, (compound - 1.0) / rate};
}

} // namespace

double RequiredAnnualRate()
{
    const AnnuityFactors factors = ReadAnnuityFactors();
    const double creditGrown = static_cast<double>(loanParameters.credit) * factors.compound;
    return creditGrown / factors.annuitySum;
}

double MaximumCredit()
{
    const AnnuityFactors factors = ReadAnnuityFactors();
    const double paymentsWorth = static_cast<double>(loanParameters.annualRate) * factors.annuitySum;
    return paymentsWorth / factors.compound;
}
