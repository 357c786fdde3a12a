#include "EventLoop.h"

#include "AboutText.h"
#include "AnnuityFormulas.h"
#include "BalanceSummary.h"
#include "LoanParameters.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "PlanWindow.h"

namespace {

bool quitRequested = false;

void RunCommand(int control)
{
    switch (control) {
    case MainControl::RequiredRateButton:
        SetControlText(MainControl::AnnualRate,
                       FormatReal(static_cast<float>(RequiredAnnualRate()), 2));
        break;
    case MainControl::MaximumCreditButton:
        SetControlText(MainControl::Credit, FormatReal(static_cast<float>(MaximumCredit()), 2));
        break;
    case MainControl::AboutButton:
        ShowAboutBox();
        break;
    case MainControl::PlanButton:
        ShowAmortizationPlan();
        break;
    default:
        break;
    }
}

} // namespace

void UpdateParameterLabels()
{
    SetControlText(MainControl::InterestLabel,
                   "Nominal Zins: " + FormatReal(loanParameters.interestPercent, 2) + "%");
    SetControlText(MainControl::YearsLabel,
                   "Zinsfestschr. " + FormatInteger(loanParameters.fixedYears) + " Jahre");
    SetControlText(MainControl::BalanceFrame,
                   "Bilanz nach: " + FormatInteger(loanParameters.fixedYears) + " Jahren");
}

void HandleEvent(const Event& event)
{
    if (event.code == CloseRequestEvent)
        quitRequested = true;
    else if (event.code == ControlEvent)
        RunCommand(event.control);
    // Every event is followed by a reading, so text a command wrote is
    // taken up in this same iteration.
    if (ReadLoanParameters()) {
        UpdateParameterLabels();
        RefreshResults();
    }
}

bool QuitRequested()
{
    return quitRequested;
}

void ResetQuitRequest()
{
    quitRequested = false;
}

void RunMainLoop()
{
    while (!quitRequested)
        HandleEvent(WaitEvent());
}
