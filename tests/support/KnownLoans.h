#pragma once
// The loans the tests and benchmarks know by name, as a user types them.
#include "loan/CalendarMonth.h"
#include "loan/LoanParameters.h"
#include "loan/PlanAdjustment.h"

// The controls as the program opens them: "65000", "6000", 4.50 %, 10 years;
// 179 months.
inline const tilgomat::LoanInputs startUpInputs{"65000", "6000", 450, 10};

// 0.10 % with a payment a hair above the first month's interest on a credit
// just below 2^24: the longest plan found by searching 0.10 % with monthly
// payments just above the first interest for credits from 1,000 to
// 1,000,000,000, 93,849 months (some 1,800 pages).
inline const tilgomat::LoanInputs longestInputs{"16777211", "16783.21", 10, 10};
inline constexpr int longestRows = 93849;

// The example of an adjusted plan: the start-up inputs with the
// first rate in 07.2027, 1000 € every December 2027 to 2036 and 5000 € once
// in 06.2030; paid off in 08.2038, 134 months.
inline constexpr tilgomat::CalendarMonth exampleFirstRate{2027, 7};

inline tilgomat::PlanAdjustment ExampleAdjustment()
{
    tilgomat::PlanAdjustment adjustment
        = tilgomat::ProposedAdjustment(tilgomat::ParseLoanInputs(startUpInputs), exampleFirstRate);
    adjustment.yearlyRepayment = 1000;
    adjustment.yearlyRepaymentMonth = 12;
    adjustment.firstRepaymentYear = 2027;
    adjustment.lastRepaymentYear = 2036;
    adjustment.oneOffRepayment = 5000;
    adjustment.oneOffRepaymentMonth = tilgomat::CalendarMonth{2030, 6};
    return adjustment;
}
