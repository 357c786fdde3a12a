#pragma once
// "Plan anpassen": special repayments, the rate after the fixed interest and
// the costs for the effective yearly rate, with the effect shown and said
// after every change. The main window's inputs stay as they are.
#include "loan/CalendarMonth.h"
#include "loan/LoanParameters.h"
#include "loan/PlanAdjustment.h"

#include <QDialog>

#include <functional>

class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tilgomat {

class Announcer;
class DecimalField;

class PlanAdjustmentDialog final : public QDialog {
public:
    // current: the adjustment applied so far, or the proposed one.
    PlanAdjustmentDialog(const LoanParameters& parameters, CalendarMonth firstRate,
                         const PlanAdjustment& current, QWidget* parent);
    ~PlanAdjustmentDialog() override;

    // The adjustment in the fields; once accepted, the user's choice.
    PlanAdjustment Adjustment() const;

protected:
    // Return while "Übernehmen" is off says why instead of doing nothing,
    // and Return on a text its field refused stays to let that be heard.
    void keyPressEvent(QKeyEvent* event) override;
    // Notes each key a field is given before the field handles it: what
    // the field tells then belongs to that key, and the separator the month
    // field skips over is no refusal.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A refusal or a reading at a field: a tip there, and said at once.
    void Tell(QWidget& field, const QString& text);
    std::function<void(QWidget&, const QString&)> Telling();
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
    DecimalField* const repaymentRight;
    DecimalField* const followUpInterest;
    DecimalField* const followUpPayment;
    DecimalField* const costs;
    QLabel* const effect;
    QPushButton* const apply;
    // Why "Übernehmen" is off, shown and said; empty while it is on.
    QString refusal;
    // A field told of a refusal while the current event was handled.
    bool toldDuringThisEvent = false;
    bool telling = true;   // until the dialog is torn down
    QString monthKeyText;   // of the key the one-off month field was given last
    // The main window's yearly payment as the field shows it, in cents.
    double mainPaymentShown = 0;
};

} // namespace tilgomat
