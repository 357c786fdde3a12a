// "Plan anpassen", headless: the proposed values, German number forms typed
// into its fields, the effect after every change, and what it refuses.
#include "loan/LoanParameters.h"
#include "loan/PlanAdjustment.h"
#include "planexport/PlanAdjustmentDialog.h"
#include "support/KnownLoans.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include <bit>
#include <cstdint>

using namespace tilgomat;

namespace {

const LoanParameters startUp = ParseLoanInputs(startUpInputs);
const CalendarMonth july2027{2027, 7};

struct DialogFixture {
    PlanAdjustmentDialog dialog;

    explicit DialogFixture(const LoanParameters& parameters = startUp)
        : dialog(parameters, july2027, ProposedAdjustment(parameters, july2027), nullptr)
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

    QWidget* Field(const QString& name) const
    {
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (widget->accessibleName() == name)
                return widget;
        }
        return nullptr;
    }

    // Types over the field as a user does who reaches it with Tab: a
    // number field is then selected whole, a month field from its month.
    void Type(const QString& name, const QString& text) const
    {
        auto* field = qobject_cast<QAbstractSpinBox*>(Field(name));
        QVERIFY2(field, qPrintable(name));
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, text);
    }

    double Value(const QString& name) const
    {
        QWidget* field = Field(name);
        if (auto* whole = qobject_cast<QSpinBox*>(field))
            return whole->value();
        if (auto* decimal = qobject_cast<QDoubleSpinBox*>(field))
            return decimal->value();
        return -1;
    }

    QString Shown(const QString& name) const
    {
        QWidget* field = Field(name);
        if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(field))
            return spinBox->text();
        return {};
    }

    QLabel* EffectLabel() const
    {
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->text().startsWith("Ohne Anpassung"))
                return label;
        }
        return nullptr;
    }

    QStringList EffectLines() const
    {
        QLabel* label = EffectLabel();
        return label ? label->text().split('\n') : QStringList();
    }

    QPushButton* Button(const QString& text) const
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }
};

const QString yearly = "Sondertilgung im Jahr (€)";
const QString month = "jeweils im Monat";
const QString from = "von Jahr";
const QString to = "bis Jahr";
const QString oneOff = "Einmalige Sondertilgung (€)";
const QString oneOffMonth = "Einmalige Sondertilgung im";
const QString right = "Sondertilgungsrecht (% des Kredits im Jahr)";
const QString followUpInterest = "Zins nach der Zinsfestschreibung (%)";
const QString followUpPayment = "Rate nach der Zinsfestschreibung (€ im Jahr)";
const QString costs = "Kosten im Effektivzins (€)";

bool SameAdjustment(const PlanAdjustment& first, const PlanAdjustment& second)
{
    return std::bit_cast<std::uint32_t>(first.yearlyRepayment)
            == std::bit_cast<std::uint32_t>(second.yearlyRepayment)
        && first.yearlyRepaymentMonth == second.yearlyRepaymentMonth
        && first.firstRepaymentYear == second.firstRepaymentYear
        && first.lastRepaymentYear == second.lastRepaymentYear
        && std::bit_cast<std::uint32_t>(first.oneOffRepayment)
            == std::bit_cast<std::uint32_t>(second.oneOffRepayment)
        && first.oneOffRepaymentMonth == second.oneOffRepaymentMonth
        && first.repaymentRightHundredths == second.repaymentRightHundredths
        && std::bit_cast<std::uint32_t>(first.followUpInterestPercent)
            == std::bit_cast<std::uint32_t>(second.followUpInterestPercent)
        && std::bit_cast<std::uint32_t>(first.followUpYearlyPayment)
            == std::bit_cast<std::uint32_t>(second.followUpYearlyPayment)
        && first.costCents == second.costCents;
}

} // namespace

class PlanAdjustmentDialogTest : public QObject {
    Q_OBJECT

private slots:
    void proposedValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("yearly") << yearly << "0";
        QTest::newRow("month") << month << "Dezember";
        QTest::newRow("from") << from << "2027";
        QTest::newRow("to: the fixed interest's last year") << to << "2037";
        QTest::newRow("one-off") << oneOff << "0";
        QTest::newRow("one-off month: the first rate's") << oneOffMonth << "07.2027";
        QTest::newRow("right") << right << "5,00";
        QTest::newRow("follow-up interest") << followUpInterest << "4,50";
        QTest::newRow("follow-up payment") << followUpPayment << "6.000,00";
        QTest::newRow("costs") << costs << "0,00";
    }

    void proposedValues()
    {
        QFETCH(QString, field);
        QFETCH(QString, shown);
        DialogFixture fixture;
        QCOMPARE(fixture.dialog.windowTitle(), QString("Plan anpassen"));
        QCOMPARE(fixture.Shown(field), shown);
        QVERIFY(SameAdjustment(fixture.dialog.Adjustment(), ProposedAdjustment(startUp, july2027)));
        QCOMPARE(fixture.EffectLines().value(1),
                 QString("Mit Anpassung: letzte Rate 05.2042, Zinsen gesamt 24.294,53 € (im selben "
                         "Monat, gleiche Zinsen)"));
        QVERIFY(fixture.Button("Übernehmen")->isEnabled());
    }

    // A yearly payment that is no whole number of cents stays the main
    // window's to the bit while its field is left alone.
    void unchangedPaymentStaysTheMainWindows()
    {
        const LoanParameters parameters = ParseLoanInputs({"65000", "6000.123", 450, 10});
        DialogFixture fixture(parameters);
        QCOMPARE(fixture.Shown(followUpPayment), QString("6.000,12"));
        QVERIFY(SameAdjustment(fixture.dialog.Adjustment(),
                               ProposedAdjustment(parameters, july2027)));
    }

    // The example typed in, with the effect after the last key, and
    // Return applies it.
    void typedExample()
    {
        DialogFixture fixture;
        fixture.Type(yearly, "1.000");
        fixture.Type(to, "2036");
        fixture.Type(oneOff, "5000");
        fixture.Type(oneOffMonth, "06.2030");
        fixture.Type(costs, "650");
        QCOMPARE(fixture.EffectLines(),
                 (QStringList{"Ohne Anpassung: letzte Rate 05.2042, Zinsen gesamt 24.294,53 €",
                              "Mit Anpassung: letzte Rate 08.2038, Zinsen gesamt 16.977,72 € (45 "
                              "Monate früher, 7.316,81 € weniger Zinsen)",
                              "Restschuld am Ende der Zinsfestschreibung (06.2037): 6.785,87 €",
                              "Effektiver Jahreszins (PAngV): 4,75 %",
                              "Über dem Sondertilgungsrecht von 3.250,00 € im Jahr: 2030 "
                              "(6.000,00 €)"}));
        // The dialog grows with the effect's lines and cuts none off.
        QCoreApplication::processEvents();
        QLabel* effect = fixture.EffectLabel();
        QVERIFY(effect->height() >= effect->heightForWidth(effect->width()));
        QTest::keyClick(fixture.Field(costs), Qt::Key_Return);
        QCOMPARE(fixture.dialog.result(), int(QDialog::Accepted));
        const PlanAdjustment adjustment = fixture.dialog.Adjustment();
        QCOMPARE(adjustment.yearlyRepayment, 1000.0f);
        QCOMPARE(adjustment.lastRepaymentYear, 2036);
        QCOMPARE(adjustment.oneOffRepayment, 5000.0f);
        QCOMPARE(adjustment.oneOffRepaymentMonth, (CalendarMonth{2030, 6}));
        QCOMPARE(adjustment.costCents, 65000);
    }

    void germanNumberForms_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::newRow("whole euros, grouped") << yearly << "12.500" << 12500.0;
        QTest::newRow("whole euros, ungrouped") << yearly << "12500" << 12500.0;
        QTest::newRow("euros and cents, grouped") << followUpPayment << "7.200,50" << 7200.5;
        QTest::newRow("euros and cents, ungrouped") << followUpPayment << "7200,5" << 7200.5;
        QTest::newRow("percent") << followUpInterest << "6,25" << 6.25;
        QTest::newRow("right") << right << "3,33" << 3.33;
        QTest::newRow("a point is no decimal point") << costs << "650.5" << 6505.0;
    }

    void germanNumberForms()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, value);
        DialogFixture fixture;
        fixture.Type(field, typed);
        QCOMPARE(fixture.Value(field), value);
    }

    // The month of the yearly repayment is picked by its name, or by its
    // number, and stepped with the arrow keys.
    void monthByName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("monthNumber");
        QTest::newRow("name") << "Juni" << 0 << "Juni" << 6;
        QTest::newRow("start of a name") << "sep" << 0 << "September" << 9;
        QTest::newRow("number") << "6" << 0 << "Juni" << 6;
        QTest::newRow("up from December") << "" << int(Qt::Key_Up) << "Januar" << 1;
        QTest::newRow("down") << "" << int(Qt::Key_Down) << "November" << 11;
    }

    void monthByName()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, shown);
        QFETCH(int, monthNumber);
        DialogFixture fixture;
        if (!typed.isEmpty())
            fixture.Type(month, typed);
        if (key != 0)
            QTest::keyClick(fixture.Field(month), Qt::Key(key));
        QTest::keyClick(fixture.Field(month), Qt::Key_Tab);
        QCOMPARE(fixture.Shown(month), shown);
        QCOMPARE(fixture.dialog.Adjustment().yearlyRepaymentMonth, monthNumber);
    }

    // What cannot be applied says why, and "Übernehmen" is off.
    void refused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("bis before von") << to << "2026" << "„bis Jahr“ liegt vor „von Jahr“.";
        QTest::newRow("costs of the credit")
            << costs << "65.000" << "Effektiver Jahreszins (PAngV): Die Kosten müssen unter dem "
                                    "Kredit liegen";
        QTest::newRow("a follow-up payment below the interest")
            << followUpPayment << "1.000"
            << "Mit Anpassung: Die Rate ist zu gering, der Kredit kann so nicht getilgt werden";
    }

    void refused()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        DialogFixture fixture;
        fixture.Type(field, typed);
        QVERIFY2(fixture.EffectLines().contains(line), qPrintable(fixture.EffectLines().join('\n')));
        QVERIFY(!fixture.Button("Übernehmen")->isEnabled());
        QTest::keyClick(fixture.Field(field), Qt::Key_Return);
        QVERIFY(fixture.dialog.isVisible());
    }

    void resetGivesTheProposedValues()
    {
        DialogFixture fixture;
        fixture.Type(yearly, "1000");
        fixture.Type(followUpInterest, "6");
        fixture.Button("Zurücksetzen")->click();
        QVERIFY(SameAdjustment(fixture.dialog.Adjustment(), ProposedAdjustment(startUp, july2027)));
        QCOMPARE(fixture.Shown(yearly), QString("0"));
        QCOMPARE(fixture.EffectLines().value(1),
                 QString("Mit Anpassung: letzte Rate 05.2042, Zinsen gesamt 24.294,53 € (im selben "
                         "Monat, gleiche Zinsen)"));
    }

    void escapeCancels()
    {
        DialogFixture fixture;
        fixture.Type(yearly, "1000");
        QTest::keyClick(fixture.Field(yearly), Qt::Key_Escape);
        QCOMPARE(fixture.dialog.result(), int(QDialog::Rejected));
        QVERIFY(!fixture.dialog.isVisible());
    }

    // Each field is read by its label, and its unit follows.
    void fieldsAreNamedByTheirLabels()
    {
        DialogFixture fixture;
        auto* layout = qobject_cast<QFormLayout*>(fixture.dialog.layout());
        QVERIFY(layout);
        int fields = 0;
        for (int row = 0; row < layout->rowCount(); ++row) {
            QLayoutItem* labelItem = layout->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* fieldItem = layout->itemAt(row, QFormLayout::FieldRole);
            if (!labelItem || !fieldItem)
                continue;
            const auto* label = qobject_cast<QLabel*>(labelItem->widget());
            QWidget* field = fieldItem->widget();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(name.startsWith(QString(label->text()).remove(':')), qPrintable(name));
            QVERIFY2(!field->accessibleDescription().isEmpty(), qPrintable(name));
            ++fields;
        }
        QCOMPARE(fields, 10);
    }
};

QTEST_MAIN(PlanAdjustmentDialogTest)
#include "PlanAdjustmentDialogTest.moc"
