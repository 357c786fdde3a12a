#pragma once
#include "loan/Schedule.h"
#include "planexport/PlanPrinter.h"

#include <QWidget>

class QTableView;

namespace tilgomat {

// The whole amortization plan, one row a month until the debt is paid off,
// in a resizable window of its own. It blocks the program's other windows
// while it is open, and it is gone when it is closed. Its list offers the
// plan for copying, saving and printing, headed by shownInputs on paper.
class PlanWindow final : public QWidget {
public:
    PlanWindow(Schedule plan, const PlanInputsSummary& shownInputs);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QTableView* const list;
};

} // namespace tilgomat
