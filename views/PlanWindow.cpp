#include "PlanWindow.h"

#include "LoanParameters.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "PlanExportMenu.h"
#include "Schedule.h"
#include "Toolkit.h"

#include <QAbstractItemView>

#include <iterator>
#include <string>

namespace {

constexpr int PlanWindowNumber = 1;
constexpr int PlanListNumber = 22;

struct PlanColumn {
    const char* title;
    int width;
};

constexpr PlanColumn planColumns[] = {
    {"Nr.", 30},     {"Schuld", 90},    {"Zahlung", 60},     {"Tilgung", 60},
    {"Zins", 60},    {"Zins Ges.", 60}, {"Restschuld", 90},
};

void SetUpPlanColumns()
{
    SetListColumnWidth(PlanListNumber, 0, planColumns[0].width);
    for (int column = 1; column < std::ssize(planColumns); ++column)
        InsertListColumn(PlanListNumber, column, planColumns[column].title,
                         planColumns[column].width);
    for (int column = 0; column < std::ssize(planColumns); ++column)
        SetListColumnAlignment(PlanListNumber, column, ColumnAlignment::Right);
}

// monthCount is counted up again row by row, so it ends as the number of
// rows shown.
void AppendPlanRows()
{
    std::string rowText;
    schedule.monthCount = 0;
    schedule.ResetCursor();
    while (const ScheduleEntry* entry = schedule.NextEntry()) {
        ++schedule.monthCount;
        rowText = FormatInteger(schedule.monthCount);
        for (const float amount : {entry->debtAtStart, entry->payment, entry->principal,
                                   entry->interest, entry->interestToDate, entry->remainingDebt}) {
            rowText += '\n';
            rowText += FormatReal(amount, 2);
        }
        AppendListRow(PlanListNumber, rowText);
    }
}

// The inputs as the main window shows them, for the head of a printed plan.
PlanInputsSummary ShownInputs()
{
    return {QString::fromStdString(ControlText(MainControl::Credit)),
            QString::fromStdString(ControlText(MainControl::AnnualRate)),
            QString::fromStdString(FormatReal(loanParameters.interestPercent, 2) + "%"),
            QString::fromStdString(FormatInteger(loanParameters.fixedYears) + " Jahre")};
}

// Takes every event of the program until a close request, from whichever
// window: the request is used up here and never reaches the main loop.
void RunPlanLoop()
{
    Event event;
    while (event.code != CloseRequestEvent) {
        event = WaitEvent();
        if (event.code == SizeChangedEvent)
            ResizeControl(PlanListNumber, WindowClientWidth(PlanWindowNumber),
                          WindowClientHeight(PlanWindowNumber));
    }
}

} // namespace

void ShowAmortizationPlan()
{
    if (!BuildSchedule(true)) {
        ShowMessageBox("Tilgungsplan Fehler!",
                       "Die Rate ist zu gering.\rDer Kredit kann so nicht getilgt werden...",
                       MessageIcon::Warning);
        return;
    }

    // The plan window is modal by hand: the main window takes no input meanwhile.
    EnableWindow(MainWindowNumber, false);
    if (OpenPlanWindow() == 0) {
        SetUpPlanColumns();
        AppendPlanRows();
        if (auto* list = qobject_cast<QAbstractItemView*>(ControlWidget(PlanListNumber)))
            InstallPlanExport(*list, ShownInputs());
        RunPlanLoop();
        CloseWindow(PlanWindowNumber);
    }
    EnableWindow(MainWindowNumber, true);
    BringWindowToForeground(MainWindowNumber);
}

int OpenPlanWindow()
{
    if (!OpenWindow(PlanWindowNumber, "Tilgungsplan", 473, 535, WindowFrame::Resizable))
        return -1;
    // The list starts 2 pixels wider than the client area; the first size
    // event fits it.
    const ControlSpec planList{.number = PlanListNumber,
                               .kind = ControlKind::ReportList,
                               .x = 0,
                               .y = 0,
                               .width = 475,
                               .height = 535,
                               .text = "Nr.",
                               .tooltip = nullptr};
    if (!CreateControl(PlanWindowNumber, planList)) {
        CloseWindow(PlanWindowNumber);
        return -1;
    }
    return 0;
}
