#pragma once
#include "loan/Schedule.h"
#include "planexport/PlanChoices.h"
#include "planexport/PlanSummary.h"

#include <QWidget>

class QTableView;

namespace tilgomat {

class Announcer;
class ConfirmationBeforeReread;
class PlanExporter;
class PlanModel;

// The whole amortization plan, one row a month until the debt is paid off,
// in a resizable window of its own. It blocks the program's other windows
// while it is open, and it is gone when it is closed. Its list offers the
// plan for copying, saving and printing, headed on paper by the inputs it
// was computed from, and dated from the month of the first rate. The
// user may adjust the plan; the adjustment and the first rate's month are
// kept in the run's choices for the plans opened later.
class PlanWindow final : public QWidget {
    Q_OBJECT

public:
    // plan: the months of the plan that summary describes, adjusted as it
    // says. choices: the run's, which outlive the window.
    PlanWindow(Schedule plan, const PlanSummary& summary, PlanChoices& choices);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ShowAdjustedPlan();

    PlanChoices& choices;
    // Says what the list's menu has done: copied, saved, printed.
    Announcer* const announcer;
    QTableView* const list;
    PlanModel* model = nullptr;
    PlanExporter* exporter = nullptr;
    ConfirmationBeforeReread* confirmation = nullptr;
};

} // namespace tilgomat
