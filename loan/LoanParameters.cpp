/*
 * Turns the window's texts and slider positions into calculation inputs.
 */
#include "loan/LoanParameters.h"

#include "loan/NumberText.h"

namespace tilgomat {

LoanParameters ParseLoanInputs(const LoanInputs& inputs)
{
    // Slider hundredths become a percent in double first: 450 gives 4.5.
    return LoanParameters{
        ParseReal(inputs.creditText),
        ParseReal(inputs.yearlyPaymentText),
        static_cast<float>(static_cast<double>(inputs.interestPosition) / 100.0),
        inputs.yearsPosition,
    };
}

} // namespace tilgomat
