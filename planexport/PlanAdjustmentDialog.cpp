#include "planexport/PlanAdjustmentDialog.h"

#include "accessibility/Announcer.h"
#include "loan/AdjustmentEffect.h"
#include "loan/AdjustmentTexts.h"
#include "planexport/AdjustmentFields.h"
#include "widgets/FieldTip.h"
#include "widgets/MonthFirstTyping.h"

#include <QAbstractSpinBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace tilgomat {

namespace {

// The highest amount a field takes: beyond every credit a bank lends.
constexpr double largestAmount = 999999999999.99;
const QString largestAmountText = QStringLiteral("Höchstens 999.999.999.999,99 €");
// Whole euros held as a float, whose whole numbers up to here turn back
// into the field's int without overflow.
const QString largestWholeText = QStringLiteral("Höchstens 999.999.999 €");
const QString yearRangeText = QStringLiteral("Ein Jahr von 1900 bis 9999");

// The whole hundredths a two-decimal field holds: 450 for "4,50".
std::int64_t Hundredths(const QDoubleSpinBox& field)
{
    return std::llround(field.value() * 100.0);
}

} // namespace

PlanAdjustmentDialog::PlanAdjustmentDialog(const LoanParameters& parameters,
                                           CalendarMonth firstRate, const PlanAdjustment& current,
                                           QWidget* parent)
    : QDialog(parent),
      parameters(parameters),
      firstRate(firstRate),
      // before anything asks for the dialog's accessible interface
      announcer(new Announcer(*this)),
      yearlyRepayment(new WholeNumberField(0, 999999999, true, QStringLiteral("€"),
                                           largestWholeText, Telling(), this)),
      yearlyRepaymentMonth(new MonthField(Telling(), this)),
      firstRepaymentYear(
          new WholeNumberField(1900, 9999, false, {}, yearRangeText, Telling(), this)),
      lastRepaymentYear(
          new WholeNumberField(1900, 9999, false, {}, yearRangeText, Telling(), this)),
      oneOffRepayment(new WholeNumberField(0, 999999999, true, QStringLiteral("€"),
                                           largestWholeText, Telling(), this)),
      oneOffRepaymentMonth(new QDateEdit(this)),
      repaymentRight(new DecimalField(0, 100, QStringLiteral("Prozent"),
                                      QStringLiteral("Höchstens 100,00 Prozent"), Telling(),
                                      this)),
      followUpInterest(new DecimalField(0.1, 15, QStringLiteral("Prozent"),
                                        QStringLiteral("Von 0,10 bis 15,00 Prozent"), Telling(),
                                        this)),
      // A follow-up payment above the fields' range still shows as it is.
      followUpPayment(new DecimalField(0, std::fmax(largestAmount, parameters.yearlyPayment),
                                       QStringLiteral("€ im Jahr"),
                                       largestAmountText + QStringLiteral(" im Jahr"), Telling(),
                                       this)),
      costs(new DecimalField(0, largestAmount, QStringLiteral("€"), largestAmountText, Telling(),
                             this)),
      effect(new QLabel(this)),
      apply(new QPushButton(QStringLiteral("Übernehmen"), this))
{
    setWindowTitle(QStringLiteral("Plan anpassen"));
    oneOffRepaymentMonth->setDisplayFormat(QStringLiteral("MM.yyyy"));
    oneOffRepaymentMonth->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 1));
    TypeFromTheMonthOverASelection(*oneOffRepaymentMonth);
    for (QAbstractSpinBox* field : findChildren<QAbstractSpinBox*>())
        field->installEventFilter(this);
    auto* monthText = oneOffRepaymentMonth->findChild<QLineEdit*>();
    // Qt's field turns down the point typed after a full month, "06.", as
    // it steps to the year by itself: that is typing as meant.
    connect(monthText, &QLineEdit::inputRejected, this, [this] {
        if (monthKeyText != QStringLiteral("."))
            Tell(*oneOffRepaymentMonth, QStringLiteral("Nur Monat und Jahr möglich, wie 06.2030"));
    });
    followUpPayment->setValue(parameters.yearlyPayment);
    mainPaymentShown = followUpPayment->value();
    effect->setWordWrap(true);
    effect->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* layout = new QFormLayout(this);
    // A field is read as its label says, with the unit in words where the
    // label has it in brackets, which a voice reads aloud, and no colon:
    // "Sondertilgung im Jahr in Euro". A screen reader reads a field by
    // its caption, the label, so both carry that name.
    const auto nameField = [layout](QWidget* field, const QString& spokenName) {
        field->setAccessibleName(spokenName);
        layout->labelForField(field)->setAccessibleName(spokenName);
    };
    const auto addField = [layout, nameField](const QString& label, QWidget* field,
                                              const QString& unit) {
        layout->addRow(label, field);
        nameField(field, QString(label)
                             .remove(QLatin1Char(':'))
                             .replace(QStringLiteral("(€"), QStringLiteral("in Euro"))
                             .replace(QStringLiteral("(%"), QStringLiteral("in Prozent"))
                             .remove(QLatin1Char(')')));
        field->setAccessibleDescription(unit);
    };
    addField(QStringLiteral("Sondertilgung im Jahr (€):"), yearlyRepayment,
             QStringLiteral("ganze Euro"));
    addField(QStringLiteral("jeweils im Monat:"), yearlyRepaymentMonth,
             QStringLiteral("Januar bis Dezember"));
    addField(QStringLiteral("von Jahr:"), firstRepaymentYear, QStringLiteral("Kalenderjahr"));
    addField(QStringLiteral("bis Jahr:"), lastRepaymentYear, QStringLiteral("Kalenderjahr"));
    addField(QStringLiteral("Einmalige Sondertilgung (€):"), oneOffRepayment,
             QStringLiteral("ganze Euro"));
    addField(QStringLiteral("Einmalige Sondertilgung im:"), oneOffRepaymentMonth,
             QStringLiteral("Monat und Jahr, MM.JJJJ"));
    addField(QStringLiteral("Sondertilgungsrecht (% des Kredits im Jahr):"), repaymentRight,
             QStringLiteral("Prozent"));
    addField(QStringLiteral("Zins nach der Zinsfestschreibung (%):"), followUpInterest,
             QStringLiteral("Prozent"));
    addField(QStringLiteral("Rate nach der Zinsfestschreibung (€ im Jahr):"), followUpPayment,
             QStringLiteral("Euro und Cent im Jahr"));
    addField(QStringLiteral("Kosten im Effektivzins (€):"), costs,
             QStringLiteral("Euro und Cent"));
    // The name of "Einmalige Sondertilgung im" says what it holds.
    nameField(oneOffRepaymentMonth, QStringLiteral("Einmalige Sondertilgung im Monat"));
    layout->addRow(effect);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(apply, QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    QPushButton* reset = buttons->addButton(QStringLiteral("Zurücksetzen"),
                                            QDialogButtonBox::ResetRole);
    apply->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this,
            [this] { Show(ProposedAdjustment(this->parameters, this->firstRate), true); });
    layout->addRow(buttons);
    // The effect takes as many lines as it needs, and the dialog grows and
    // shrinks with them instead of cutting any off.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The screen reader reads the fields as the dialog opens; the effect is
    // said after a change.
    Show(current, false);
    const auto changed = [this] { ShowEffect(true); };
    for (QSpinBox* field : {yearlyRepayment, yearlyRepaymentMonth, firstRepaymentYear,
                            lastRepaymentYear, oneOffRepayment})
        connect(field, &QSpinBox::valueChanged, this, changed);
    for (DecimalField* field : {repaymentRight, followUpInterest, followUpPayment, costs})
        connect(field, &QDoubleSpinBox::valueChanged, this, changed);
    connect(oneOffRepaymentMonth, &QDateEdit::dateChanged, this, changed);
    yearlyRepayment->setFocus();
}

void PlanAdjustmentDialog::Show(const PlanAdjustment& adjustment, bool announce)
{
    // One effect for the whole set of fields, not one per field.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(yearlyRepayment),   QSignalBlocker(yearlyRepaymentMonth),
        QSignalBlocker(firstRepaymentYear), QSignalBlocker(lastRepaymentYear),
        QSignalBlocker(oneOffRepayment),   QSignalBlocker(oneOffRepaymentMonth),
        QSignalBlocker(repaymentRight),    QSignalBlocker(followUpInterest),
        QSignalBlocker(followUpPayment),   QSignalBlocker(costs)};
    yearlyRepayment->setValue(static_cast<int>(adjustment.yearlyRepayment));
    yearlyRepaymentMonth->setValue(adjustment.yearlyRepaymentMonth);
    firstRepaymentYear->setValue(adjustment.firstRepaymentYear);
    lastRepaymentYear->setValue(adjustment.lastRepaymentYear);
    oneOffRepayment->setValue(static_cast<int>(adjustment.oneOffRepayment));
    oneOffRepaymentMonth->setDate(
        QDate(adjustment.oneOffRepaymentMonth.year, adjustment.oneOffRepaymentMonth.month, 1));
    repaymentRight->setValue(adjustment.repaymentRightHundredths / 100.0);
    followUpInterest->setValue(adjustment.followUpInterestPercent);
    followUpPayment->setValue(adjustment.followUpYearlyPayment);
    costs->setValue(static_cast<double>(adjustment.costCents) / 100.0);
    ShowEffect(announce);
}

PlanAdjustment PlanAdjustmentDialog::Adjustment() const
{
    PlanAdjustment adjustment;
    adjustment.yearlyRepayment = static_cast<float>(yearlyRepayment->value());
    adjustment.yearlyRepaymentMonth = yearlyRepaymentMonth->value();
    adjustment.firstRepaymentYear = firstRepaymentYear->value();
    adjustment.lastRepaymentYear = lastRepaymentYear->value();
    adjustment.oneOffRepayment = static_cast<float>(oneOffRepayment->value());
    const QDate oneOff = oneOffRepaymentMonth->date();
    adjustment.oneOffRepaymentMonth = {oneOff.year(), oneOff.month()};
    adjustment.repaymentRightHundredths = static_cast<std::int32_t>(Hundredths(*repaymentRight));
    // As the main window turns its slider's hundredths into the interest.
    adjustment.followUpInterestPercent
        = static_cast<float>(static_cast<double>(Hundredths(*followUpInterest)) / 100.0);
    // The main window's payment to the bit while the field shows it, so
    // that nothing adjusted leaves the plan as it was.
    adjustment.followUpYearlyPayment = followUpPayment->value() == mainPaymentShown
        ? parameters.yearlyPayment
        : static_cast<float>(followUpPayment->value());
    adjustment.costCents = Hundredths(*costs);
    return adjustment;
}

void PlanAdjustmentDialog::ShowEffect(bool announce)
{
    const PlanAdjustment adjustment = Adjustment();
    const AdjustmentEffect result = EffectOfAdjustment(parameters, firstRate, adjustment);
    const AdjustmentTexts texts = MakeAdjustmentTexts(result);
    QStringList lines;
    for (const std::string* text : {&texts.unadjusted, &texts.adjusted,
                                    &texts.debtAtFixedInterestEnd, &texts.effectiveRate,
                                    &texts.repaymentRight}) {
        if (!text->empty())
            lines.append(QString::fromStdString(*text));
    }
    // What is said: a point read as the comma first, as the field's tip
    // says it, then the effect in words.
    QStringList spoken;
    for (const DecimalField* field : {repaymentRight, followUpInterest, followUpPayment, costs}) {
        if (const QString note = field->ReadingNote(); !note.isEmpty())
            spoken.append(note);
    }
    spoken.append(QString::fromStdString(texts.spoken));

    const bool yearsInOrder = adjustment.lastRepaymentYear >= adjustment.firstRepaymentYear;
    const QString refused = QStringLiteral("Übernehmen nicht möglich, ");
    refusal.clear();
    if (!yearsInOrder) {
        lines.append(QStringLiteral("„bis Jahr“ liegt vor „von Jahr“."));
        spoken.append(QStringLiteral("bis Jahr liegt vor von Jahr"));
        refusal = refused + spoken.back();
    } else if (!result.adjusted.paidOff) {
        refusal = refused
            + QStringLiteral("die Rate ist zu gering, der Kredit kann so nicht getilgt werden");
    } else if (result.effectiveRate.outcome == EffectiveRateOutcome::CostsRefused) {
        refusal = refused + QStringLiteral("die Kosten müssen unter dem Kredit liegen");
    }
    effect->setText(lines.join(QLatin1Char('\n')));
    // Said once typing rests, as the main window says its results, in
    // words a voice reads without naming colons and brackets.
    if (announce)
        announcer->AnnounceWhenResting(spoken.join(QStringLiteral(". ")));
    apply->setEnabled(refusal.isEmpty());
    // Why it is off, at the button itself.
    apply->setToolTip(refusal);
    apply->setAccessibleDescription(refusal);
}

void PlanAdjustmentDialog::keyPressEvent(QKeyEvent* event)
{
    const bool applying = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers() == Qt::NoModifier;
    // The field had Return first and refused what it held: the user hears
    // and sees that before anything is applied.
    if (applying && toldDuringThisEvent)
        return;
    if (applying && !refusal.isEmpty()) {
        Tell(focusWidget() ? *focusWidget() : static_cast<QWidget&>(*apply), refusal);
        return;
    }
    QDialog::keyPressEvent(event);
}

PlanAdjustmentDialog::~PlanAdjustmentDialog()
{
    // Hidden while it is still this dialog: the focus leaving a field makes
    // the field tidy up its text and tell, which must not reach a dialog
    // half torn down; nobody is there to hear it any more.
    telling = false;
    hide();
}

bool PlanAdjustmentDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        monthKeyText = static_cast<QKeyEvent*>(event)->text();
        toldDuringThisEvent = false;
    }
    return QDialog::eventFilter(watched, event);
}

void PlanAdjustmentDialog::Tell(QWidget& field, const QString& text)
{
    if (!telling)
        return;
    ShowTipAtField(field, text);
    announcer->AnnounceNow(text);
    // Until the event that led to it is handled.
    toldDuringThisEvent = true;
    QTimer::singleShot(0, this, [this] { toldDuringThisEvent = false; });
}

std::function<void(QWidget&, const QString&)> PlanAdjustmentDialog::Telling()
{
    return [this](QWidget& field, const QString& text) { Tell(field, text); };
}

} // namespace tilgomat
