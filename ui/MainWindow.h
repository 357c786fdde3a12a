#pragma once
#include "Toolkit.h"

constexpr int MainWindowNumber = 0;
constexpr int MainWindowClientWidth = 450;
constexpr int MainWindowClientHeight = 365;

// Control numbers of the main window that the program addresses.
namespace MainControl {
constexpr int Credit = 1;
constexpr int InterestLabel = 2;
constexpr int InterestSlider = 4;
constexpr int AnnualRate = 6;
constexpr int RequiredRateButton = 7;
constexpr int YearsSlider = 8;
constexpr int YearsLabel = 9;
constexpr int RemainingDebt = 11;
constexpr int PaidToDate = 13;
constexpr int InterestToDate = 15;
constexpr int Chart = 16;
constexpr int BalanceFrame = 17;
constexpr int MonthlyRateLabel = 19;
constexpr int MaximumCreditButton = 20;
constexpr int AboutButton = 21;
constexpr int PlanButton = 23;
} // namespace MainControl

// Creates window 0 and its controls in their order of creation.
void OpenMainWindow();
