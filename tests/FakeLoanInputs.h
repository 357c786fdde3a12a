#pragma once
// The main window's four inputs, replaced by plain values the test sets.
#include "LoanParameters.h"

#include <string>

inline LoanInputs fakeLoanInputs;

inline LoanInputs ReadFakeLoanInputs()
{
    return fakeLoanInputs;
}

// The controls as the program opens them: "65000", "6000", 4.50 %, 10 years.
inline LoanInputs InitialLoanInputs()
{
    return {"65000", "6000", 450, 10};
}

// Installs the fake inputs and forgets every earlier reading, as at start-up.
inline void UseFakeLoanInputs(const LoanInputs& inputs)
{
    fakeLoanInputs = inputs;
    SetLoanInputSource(ReadFakeLoanInputs);
    ResetLoanParameters();
}
