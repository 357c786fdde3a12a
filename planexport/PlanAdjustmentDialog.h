#pragma once
// "Plan anpassen": special repayments, the rate after the fixed interest and
// the costs for the effective yearly rate, with the effect shown and said
// after every change. The main window's inputs stay as they are.
#include "loan/CalendarMonth.h"
#include "loan/LoanParameters.h"
#include "loan/PlanAdjustment.h"

#include <QDialog>

class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tilgomat {

class Announcer;

class PlanAdjustmentDialog final : public QDialog {
public:
    // current: the adjustment applied so far, or the proposed one.
    PlanAdjustmentDialog(const LoanParameters& parameters, CalendarMonth firstRate,
                         const PlanAdjustment& current, QWidget* parent);

    // The adjustment in the fields; once accepted, the user's choice.
    PlanAdjustment Adjustment() const;

private:
    void Show(const PlanAdjustment& adjustment, bool announce);
    void ShowEffect(bool announce);

    const LoanParameters parameters;
    const CalendarMonth firstRate;
    Announcer* const announcer;
    QSpinBox* const yearlyRepayment;
    QSpinBox* const yearlyRepaymentMonth;
    QSpinBox* const firstRepaymentYear;
    QSpinBox* const lastRepaymentYear;
    QSpinBox* const oneOffRepayment;
    QDateEdit* const oneOffRepaymentMonth;
    QDoubleSpinBox* const repaymentRight;
    QDoubleSpinBox* const followUpInterest;
    QDoubleSpinBox* const followUpPayment;
    QDoubleSpinBox* const costs;
    QLabel* const effect;
    QPushButton* const apply;
    // The main window's yearly payment as the field shows it, in cents.
    double mainPaymentShown = 0;
};

} // namespace tilgomat
