#pragma once
// The loans the tests and benchmarks know by name, as a user types them.
#include "loan/LoanParameters.h"

// The controls as the program opens them: "65000", "6000", 4.50 %, 10 years;
// 179 months.
inline const tilgomat::LoanInputs startUpInputs{"65000", "6000", 450, 10};

// 0.10 % with a payment a hair above the first month's interest on a credit
// just below 2^24: the longest plan found by searching 0.10 % with monthly
// payments just above the first interest for credits from 1,000 to
// 1,000,000,000, 93,849 months (some 1,800 pages).
inline const tilgomat::LoanInputs longestInputs{"16777211", "16783.21", 10, 10};
inline constexpr int longestRows = 93849;
