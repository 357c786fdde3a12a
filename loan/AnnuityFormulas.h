#pragma once

// Yearly payment that pays the credit off within fixedYears (yearly
// compounding), and the largest credit the yearly payment pays off.
double RequiredAnnualRate();
double MaximumCredit();
