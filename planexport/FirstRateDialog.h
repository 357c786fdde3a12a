#pragma once
// Asks for the month in which the plan's first rate falls due, for the
// dates in its documents: one field shown as MM.JJJJ, OK and Abbrechen.
#include "loan/CalendarMonth.h"

#include <QDialog>

class QDateEdit;

namespace tilgomat {

class FirstRateDialog final : public QDialog {
public:
    FirstRateDialog(CalendarMonth month, QWidget* parent);

    // The month in the field; once accepted, the user's choice.
    CalendarMonth Month() const;

private:
    QDateEdit* const field;
};

} // namespace tilgomat
