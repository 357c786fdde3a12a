#include "LoanParameters.h"

#include "NumberText.h"

LoanParameters loanParameters{};

namespace {

// The reading that last reported a change; zero until the first one.
LoanParameters lastReading{};

LoanInputSource inputSource = nullptr;

// Until the application installs its source, the inputs read as empty
// fields and sliders at 0.
LoanInputs CurrentInputs()
{
    return inputSource != nullptr ? inputSource() : LoanInputs{};
}

// Numeric equality on the stored values: 0 and -0 are the same input, and an
// edit such as "6000" to "6000.00" is no change.
bool SameReading(const LoanParameters& a, const LoanParameters& b)
{
    return a.credit == b.credit && a.annualRate == b.annualRate
        && a.interestPercent == b.interestPercent && a.fixedYears == b.fixedYears;
}

} // namespace

void SetLoanInputSource(LoanInputSource source)
{
    inputSource = source;
}

bool ReadLoanParameters()
{
    const LoanInputs inputs = CurrentInputs();
    loanParameters.credit = ParseReal(inputs.creditText);
    loanParameters.annualRate = ParseReal(inputs.annualRateText);
    loanParameters.interestPercent
        = static_cast<float>(static_cast<double>(inputs.interestPosition) / 100.0);
    loanParameters.fixedYears = inputs.yearsPosition;

    if (SameReading(loanParameters, lastReading))
        return false;
    lastReading = loanParameters;
    return true;
}

void ResetLoanParameters()
{
    loanParameters = LoanParameters{};
    lastReading = LoanParameters{};
}
