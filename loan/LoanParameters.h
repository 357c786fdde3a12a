#pragma once
#include <cstdint>
#include <string>

// The four inputs of every calculation, as last read from the main window.
struct LoanParameters {
    float credit;
    float annualRate;
    float interestPercent;
    std::int32_t fixedYears;
};

// What the main window shows right now: the two field texts (UTF-8) and the
// two slider positions. The loan library knows no widgets, so the
// application hands it a function that reads them.
struct LoanInputs {
    std::string creditText;
    std::string annualRateText;
    int interestPosition;
    int yearsPosition;
};
using LoanInputSource = LoanInputs (*)();

void SetLoanInputSource(LoanInputSource source);

// The shared record of the latest reading.
extern LoanParameters loanParameters;

// Reads the inputs into loanParameters; true when any differs numerically
// from the reading that last reported a change (which then becomes it).
bool ReadLoanParameters();

// Forget the last reading, as at program start (tests and start-up).
void ResetLoanParameters();
