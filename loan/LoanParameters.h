#pragma once
#include <cstdint>
#include <string>

namespace tilgomat {

// What the main window's inputs hold: the two field texts (UTF-8) and the
// two slider positions.
struct LoanInputs {
    std::string creditText;
    std::string yearlyPaymentText;
    int interestPosition = 0;  // hundredths of a percent: 450 is 4.50 %
    int yearsPosition = 0;
};

// The four inputs of every calculation, as numbers.
struct LoanParameters {
    float credit = 0;
    float yearlyPayment = 0;
    float interestPercent = 0;
    std::int32_t fixedYears = 0;

    // Numeric equality field by field: 0 and -0 are the same input, and an
    // edit such as "6000" to "6000.00" is no change.
    bool operator==(const LoanParameters&) const = default;
};

LoanParameters ParseLoanInputs(const LoanInputs& inputs);

} // namespace tilgomat
