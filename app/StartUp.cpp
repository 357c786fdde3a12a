#include "StartUp.h"

#include "AboutText.h"
#include "BalanceSummary.h"
#include "ChartFont.h"
#include "LoanParameters.h"
#include "MainWindow.h"
#include "MainWindowInputs.h"
#include "Schedule.h"
#include "Toolkit.h"

namespace {

// The longest summary schedule: 50 years of months.
constexpr int longestSummaryMonths = 50 * 12;

} // namespace

bool StartUp(const std::string& programDirectory)
{
    ResetLoanParameters();
    SetLoanInputSource(ReadMainWindowInputs);
    SetUpToolkit();
    schedule.Reserve(longestSummaryMonths);
    OpenMainWindow();
    if (!WindowWidget(MainWindowNumber))
        return false;
    LoadChartFont();
    SetSliderRange(MainControl::InterestSlider, 10, 1500);
    SetSliderPosition(MainControl::InterestSlider, 450);
    SetSliderRange(MainControl::YearsSlider, 1, 50);
    SetSliderPosition(MainControl::YearsSlider, 10);
    LoadAboutText(programDirectory);
    RefreshResults();
    return true;
}

void ShutDown()
{
    CloseAllWindows();
    DiscardPendingEvents();
}
