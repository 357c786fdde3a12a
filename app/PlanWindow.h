#pragma once
#include "loan/LoanParameters.h"
#include "loan/Schedule.h"

#include <QWidget>

class QTableView;

namespace tilgomat {

// The whole amortization plan, one row a month until the debt is paid off,
// in a resizable window of its own. It blocks the program's other windows
// while it is open, and it is gone when it is closed. Its list offers the
// plan for copying, saving and printing, headed on paper by the inputs it
// was computed from.
class PlanWindow final : public QWidget {
public:
    PlanWindow(Schedule plan, const LoanParameters& inputs);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QTableView* const list;
};

} // namespace tilgomat
