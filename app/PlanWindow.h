#pragma once
#include "loan/CalendarMonth.h"
#include "loan/LoanParameters.h"
#include "loan/Schedule.h"

#include <QWidget>

class QTableView;

namespace tilgomat {

class Announcer;

// The whole amortization plan, one row a month until the debt is paid off,
// in a resizable window of its own. It blocks the program's other windows
// while it is open, and it is gone when it is closed. Its list offers the
// plan for copying, saving and printing, headed on paper by the inputs it
// was computed from, and dated from the month of the first rate.
class PlanWindow final : public QWidget {
    Q_OBJECT

public:
    PlanWindow(Schedule plan, const LoanParameters& inputs, CalendarMonth firstRate);

signals:
    // The user chose another month for the first rate.
    void firstRateChosen(tilgomat::CalendarMonth month);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Says what the list's menu has done: copied, saved, printed.
    Announcer* const announcer;
    QTableView* const list;
};

} // namespace tilgomat
