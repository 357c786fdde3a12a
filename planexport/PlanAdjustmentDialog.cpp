#include "planexport/PlanAdjustmentDialog.h"

#include "accessibility/Announcer.h"
#include "loan/AdjustmentEffect.h"
#include "loan/AdjustmentTexts.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>
#include <optional>

namespace tilgomat {

namespace {

const QLocale german(QLocale::German, QLocale::Germany);

// The highest amount a field takes: beyond every credit a bank lends.
constexpr double largestAmount = 999999999999.99;

void ShowGerman(QAbstractSpinBox& field, bool grouped)
{
    field.setLocale(german);
    field.setGroupSeparatorShown(grouped);
}

QSpinBox* WholeEuros(QWidget* parent)
{
    auto* field = new QSpinBox(parent);
    ShowGerman(*field, true);
    // Held as a float, whose whole numbers up to here turn back into the
    // field's int without overflow.
    field->setRange(0, 999999999);
    field->setAccessibleDescription(QStringLiteral("ganze Euro"));
    return field;
}

QSpinBox* Year(QWidget* parent)
{
    auto* field = new QSpinBox(parent);
    ShowGerman(*field, false);
    field->setRange(1900, 9999);
    field->setAccessibleDescription(QStringLiteral("Kalenderjahr"));
    return field;
}

QDoubleSpinBox* Decimal(QWidget* parent, double lowest, double highest, const QString& unit)
{
    auto* field = new QDoubleSpinBox(parent);
    ShowGerman(*field, true);
    field->setDecimals(2);
    field->setRange(lowest, highest);
    field->setAccessibleDescription(unit);
    return field;
}

// The months by their German names, Januar to Dezember, one after the other
// round the year. A spin box, unlike a combo box, is read by its own name
// (its label) and its value (the month) on every desktop.
class MonthField final : public QSpinBox {
public:
    explicit MonthField(QWidget* parent) : QSpinBox(parent)
    {
        setRange(1, 12);
        setWrapping(true);
        setAccessibleDescription(QStringLiteral("Monat"));
    }

protected:
    QString textFromValue(int value) const override { return german.standaloneMonthName(value); }

    int valueFromText(const QString& text) const override
    {
        return MonthMatching(text).value_or(value());
    }

    // A month's name, the start of one, or its number.
    QValidator::State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return QValidator::Intermediate;
        if (const std::optional<int> month = MonthMatching(input))
            return textFromValue(*month).compare(input, Qt::CaseInsensitive) == 0
                    || input.front().isDigit()
                ? QValidator::Acceptable
                : QValidator::Intermediate;
        return QValidator::Invalid;
    }

    void fixup(QString& input) const override
    {
        if (const std::optional<int> month = MonthMatching(input))
            input = textFromValue(*month);
    }

private:
    static std::optional<int> MonthMatching(const QString& text)
    {
        bool isNumber = false;
        const int number = text.toInt(&isNumber);
        if (isNumber)
            return number >= 1 && number <= 12 ? std::optional(number) : std::nullopt;
        for (int month = 1; month <= 12; ++month) {
            if (!text.isEmpty() && german.standaloneMonthName(month).startsWith(text, Qt::CaseInsensitive))
                return month;
        }
        return std::nullopt;
    }
};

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
      yearlyRepayment(WholeEuros(this)),
      yearlyRepaymentMonth(new MonthField(this)),
      firstRepaymentYear(Year(this)),
      lastRepaymentYear(Year(this)),
      oneOffRepayment(WholeEuros(this)),
      oneOffRepaymentMonth(new QDateEdit(this)),
      repaymentRight(Decimal(this, 0, 100, QStringLiteral("Prozent"))),
      followUpInterest(Decimal(this, 0.1, 15, QStringLiteral("Prozent"))),
      followUpPayment(Decimal(this, 0, largestAmount, QStringLiteral("Euro und Cent"))),
      costs(Decimal(this, 0, largestAmount, QStringLiteral("Euro und Cent"))),
      effect(new QLabel(this)),
      apply(new QPushButton(QStringLiteral("Übernehmen"), this))
{
    setWindowTitle(QStringLiteral("Plan anpassen"));
    oneOffRepaymentMonth->setDisplayFormat(QStringLiteral("MM.yyyy"));
    oneOffRepaymentMonth->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 1));
    oneOffRepaymentMonth->setAccessibleDescription(QStringLiteral("Monat und Jahr, MM.JJJJ"));
    // A follow-up payment above the fields' range still shows as it is.
    followUpPayment->setMaximum(std::fmax(largestAmount, parameters.yearlyPayment));
    followUpPayment->setValue(parameters.yearlyPayment);
    mainPaymentShown = followUpPayment->value();
    effect->setWordWrap(true);
    effect->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto* layout = new QFormLayout(this);
    const auto addField = [this, layout](const QString& label, QWidget* field) {
        layout->addRow(label, field);
        // Read as its label says, the colon left out.
        field->setAccessibleName(QString(label).remove(QLatin1Char(':')));
    };
    addField(QStringLiteral("Sondertilgung im Jahr (€):"), yearlyRepayment);
    addField(QStringLiteral("jeweils im Monat:"), yearlyRepaymentMonth);
    addField(QStringLiteral("von Jahr:"), firstRepaymentYear);
    addField(QStringLiteral("bis Jahr:"), lastRepaymentYear);
    addField(QStringLiteral("Einmalige Sondertilgung (€):"), oneOffRepayment);
    addField(QStringLiteral("Einmalige Sondertilgung im:"), oneOffRepaymentMonth);
    addField(QStringLiteral("Sondertilgungsrecht (% des Kredits im Jahr):"), repaymentRight);
    addField(QStringLiteral("Zins nach der Zinsfestschreibung (%):"), followUpInterest);
    addField(QStringLiteral("Rate nach der Zinsfestschreibung (€ im Jahr):"), followUpPayment);
    addField(QStringLiteral("Kosten im Effektivzins (€):"), costs);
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
    for (QDoubleSpinBox* field : {repaymentRight, followUpInterest, followUpPayment, costs})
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
    const bool yearsInOrder = adjustment.lastRepaymentYear >= adjustment.firstRepaymentYear;
    if (!yearsInOrder)
        lines.append(QStringLiteral("„bis Jahr“ liegt vor „von Jahr“."));
    effect->setText(lines.join(QLatin1Char('\n')));
    // Said once typing rests, as the main window says its results, in
    // words a voice reads without naming colons and brackets.
    if (announce)
        announcer->AnnounceWhenResting(
            QString::fromStdString(texts.spoken)
            + (yearsInOrder ? QString() : QStringLiteral(". bis Jahr liegt vor von Jahr")));
    apply->setEnabled(yearsInOrder && result.adjusted.paidOff
                      && result.effectiveRate.outcome != EffectiveRateOutcome::CostsRefused);
}

} // namespace tilgomat
