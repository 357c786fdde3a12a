#pragma once
#include "loan/CalendarMonth.h"
#include "loan/LoanParameters.h"
#include "loan/ResultTexts.h"
#include "loan/Schedule.h"
#include "planexport/PlanChoices.h"

#include <QFont>
#include <QWidget>

#include <optional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace tilgomat {

class Announcer;

// The calculator's window: the four inputs, the four command buttons, the
// monthly payment, the balance after the fixed-interest years and the chart
// of the remaining debt. Every change of an input is read at once, and the
// results follow whenever the numbers it gives differ from the last reading.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    // aboutText: the bytes of Readme.txt (Windows-1252), or the error text.
    explicit MainWindow(std::string aboutText);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ConnectControls();
    // Names and descriptions a screen reader reads beyond what is shown.
    void DescribeControls();
    void NameChangingControls();
    LoanParameters ReadInputs() const;
    // Compares a fresh reading with the last one that changed something.
    void TakeNewReading();
    // Shows at the payment field what a text in German writing was read as.
    void TipPaymentReading();
    // Shows the results of a reading; returns their texts, which the
    // announcement says once the typing rests.
    ResultTexts RefreshResults(const LoanParameters& parameters);
    void DrawChart();
    // What a fill-in button says: the written text with what it achieves.
    using SpokenFillIn = std::string (*)(const std::string& written, const LoanParameters& parameters,
                                         const ResultTexts& results);
    // "erf. Rate" and "max. Kredit": writes the figure computed from the
    // inputs into the field.
    void FillIn(QLineEdit& field, double (*compute)(const LoanParameters&), SpokenFillIn spoken);
    void ShowAboutBox();
    void ShowAmortizationPlan();

    const std::string aboutText;
    const QFont chartFont;
    // The reading that last reported a change: all zero before the first.
    LoanParameters lastReading;
    // The summary schedule of the last reading, rebuilt in place.
    Schedule summary;
    // The chart in words, as last drawn.
    std::string chartDescription;
    // What the user chose in the plans, for the plans opened later in this
    // run: the first rate's month, the adjustment, the folder saved into.
    PlanChoices planChoices;

    QLineEdit* credit = nullptr;
    QLabel* interestCaption = nullptr;
    QSlider* interest = nullptr;
    QLineEdit* yearlyPayment = nullptr;
    QPushButton* requiredPaymentButton = nullptr;
    QSlider* years = nullptr;
    QLabel* yearsCaption = nullptr;
    QLineEdit* remainingDebt = nullptr;
    QLineEdit* paidToDate = nullptr;
    QLineEdit* interestToDate = nullptr;
    QLabel* chart = nullptr;
    QGroupBox* balanceFrame = nullptr;
    QLabel* monthlyPayment = nullptr;
    QPushButton* maximumCreditButton = nullptr;
    QPushButton* aboutButton = nullptr;
    QPushButton* planButton = nullptr;
    QLabel* creditCaption = nullptr;
    QLabel* yearlyPaymentCaption = nullptr;
    QLabel* remainingDebtCaption = nullptr;
    QLabel* paidToDateCaption = nullptr;
    QLabel* interestToDateCaption = nullptr;
    Announcer* announcer = nullptr;
};

} // namespace tilgomat
