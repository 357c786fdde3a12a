#include "BalanceSummary.h"

#include "DebtChart.h"
#include "LoanParameters.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "Schedule.h"

void RefreshResults()
{
    ReadLoanParameters();
    // The twelfth is rounded straight from double, never stored as a float.
    const double monthlyRate = static_cast<double>(loanParameters.annualRate) / 12.0;
    SetControlText(MainControl::MonthlyRateLabel,
                   "(=" + FormatWholeNumber(monthlyRate) + " €/Monat)");
    BuildSchedule(false);
    // Two months or fewer keep the previous balance and chart.
    if (schedule.monthCount <= 2)
        return;
    schedule.SelectLast();
    const ScheduleEntry& lastMonth = schedule.Current();
    SetControlText(MainControl::RemainingDebt, FormatReal(lastMonth.remainingDebt, 2));
    SetControlText(MainControl::InterestToDate, FormatReal(lastMonth.interestToDate, 2));
    SetControlText(MainControl::PaidToDate, FormatReal(lastMonth.paidToDate, 2));
    DrawDebtChart();
}
