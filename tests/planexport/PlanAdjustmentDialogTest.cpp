// "Plan anpassen", headless: the proposed values, German number forms typed
// into its fields, the effect after every change, and what it refuses.
#include "accessibility/AccessibleControls.h"
#include "loan/LoanParameters.h"
#include "loan/PlanAdjustment.h"
#include "planexport/PlanAdjustmentDialog.h"
#include "planexport/AdjustmentFields.h"
#include "support/Announced.h"
#include "support/KnownLoans.h"
#include "support/NameReadFor.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolTip>
#include <QtTest/QTest>

#include <bit>
#include <cstdint>

using namespace tilgomat;

namespace {

// Every fixture uses this loan unless a test passes its own, and the expected effect texts below,
// such as last rate 05.2042 and interest 24.294,53 €, hold only for it.
const LoanParameters startUp = ParseLoanInputs(startUpInputs);
// The dialog's first-rate month: the proposed "von Jahr" 2027 and one-off month 07.2027 come from
// it.
const CalendarMonth july2027{2027, 7};

// Builds one dialog per test function or data row, so each row starts from the proposed values
// with no typing or tooltip left over from another row.
struct DialogFixture {
    PlanAdjustmentDialog dialog;

    // The same month goes in twice, on its own and inside the proposal, so tests can compare
    // Adjustment() with a fresh ProposedAdjustment(parameters, july2027).
    explicit DialogFixture(const LoanParameters& parameters = startUp)
        : dialog(parameters, july2027, ProposedAdjustment(parameters, july2027), nullptr)
    {
        // Focus reasons and keyboard events only act as for a user in a shown, active window; a
        // QVERIFY failing here records the failure and returns from the constructor.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }

    // Looks a field up by the accessible name a screen reader speaks, so each lookup also checks
    // that name exactly; the first match is returned, or null when no child has it.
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
        // QDateEdit derives from QAbstractSpinBox, so month fields can be typed into as well; an
        // unknown name marks the test failed and leaves Type without typing.
        auto* field = qobject_cast<QAbstractSpinBox*>(Field(name));
        QVERIFY2(field, qPrintable(name));
        // With Tab as the reason a spin box selects its text, so the keys replace the proposed
        // value instead of being added to it.
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, text);
    }

    // Reads the committed value, not the text; -1 marks a widget that is neither an integer nor a
    // decimal spin box, such as a month or date field.
    double Value(const QString& name) const
    {
        QWidget* field = Field(name);
        if (auto* whole = qobject_cast<QSpinBox*>(field))
            return whole->value();
        if (auto* decimal = qobject_cast<QDoubleSpinBox*>(field))
            return decimal->value();
        return -1;
    }

    // The text as displayed, with German grouping and fixed decimals such as "6.000,00"; empty for
    // a widget that is no spin box.
    QString Shown(const QString& name) const
    {
        QWidget* field = Field(name);
        if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(field))
            return spinBox->text();
        return {};
    }

    // The effect label is recognised by its first line, whichever label starts with "Ohne
    // Anpassung"; if none does, EffectLines is empty.
    QLabel* EffectLabel() const
    {
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->text().startsWith("Ohne Anpassung"))
                return label;
        }
        return nullptr;
    }

    // value(i) on this list gives an empty string for a missing line, so a comparison fails
    // instead of reading past the end.
    QStringList EffectLines() const
    {
        QLabel* label = EffectLabel();
        return label ? label->text().split('\n') : QStringList();
    }

    // Buttons are matched by their visible text; null when no button has it.
    QPushButton* Button(const QString& text) const
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }
};

// The fields by their accessible names.
const QString yearly = "Sondertilgung im Jahr in Euro";
// Each name must equal a field's accessible name exactly, since Field compares with ==.
const QString month = "jeweils im Monat";
const QString from = "von Jahr";
const QString to = "bis Jahr";
const QString oneOff = "Einmalige Sondertilgung in Euro";
const QString oneOffMonth = "Einmalige Sondertilgung im Monat";
const QString right = "Sondertilgungsrecht in Prozent des Kredits im Jahr";
const QString followUpInterest = "Zins nach der Zinsfestschreibung in Prozent";
const QString followUpPayment = "Rate nach der Zinsfestschreibung in Euro im Jahr";
const QString costs = "Kosten im Effektivzins in Euro";

// What a voice would read aloud instead of passing over it.
const QRegularExpression readAloud(QStringLiteral("[:()/%\\-–„“]"));

// The four float members are compared by their 32 bits rather than with ==, so an unrounded value
// such as 6000.123 must come through untouched, and 0.0 and -0.0 would count as different; the
// other members compare as plain values.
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

// Each private slot is a test; a slot ending in _data feeds rows to the slot of the same name,
// which reads them with QFETCH by column name and type.
class PlanAdjustmentDialogTest : public QObject {
    Q_OBJECT

private slots:
    // As in the program, so the dialog's announcements reach the tree.
    void initTestCase() { InstallAccessibleControls(); }

    // Without hiding it, a tooltip from one row would still be QToolTip::text() in the next one
    // and could satisfy its check.
    void cleanup() { QToolTip::hideText(); }

    // The texts the fields show for the proposal, not their values, so formatting such as grouping
    // and two decimals is checked too.
    void proposedValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("yearly") << yearly << "0";
        QTest::newRow("month") << month << "Dezember";
        // The year of july2027, the first rate's month.
        QTest::newRow("from") << from << "2027";
        QTest::newRow("to: the fixed interest's last year") << to << "2037";
        QTest::newRow("one-off") << oneOff << "0";
        QTest::newRow("one-off month: the first rate's") << oneOffMonth << "07.2027";
        QTest::newRow("right") << right << "5,00";
        QTest::newRow("follow-up interest") << followUpInterest << "4,50";
        // Grouped with a point and given cents, unlike the whole-euro fields that show a plain
        // "0".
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
        // The proposal, left alone, must come back unchanged to the bit, and its effect line must
        // report no change.
        QVERIFY(SameAdjustment(fixture.dialog.Adjustment(), ProposedAdjustment(startUp, july2027)));
        // value(1) is the second effect line, the one with the adjustment.
        QCOMPARE(fixture.EffectLines().value(1),
                 QString("Mit Anpassung: letzte Rate 05.2042, Zinsen gesamt 24.294,53 € (im selben "
                         "Monat, gleiche Zinsen)"));
        // With nothing refused, applying is allowed.
        QVERIFY(fixture.Button("Übernehmen")->isEnabled());
    }

    // A yearly payment that is no whole number of cents stays the main
    // window's to the bit while its field is left alone.
    void unchangedPaymentStaysTheMainWindows()
    {
        // The yearly payment "6000.123" carries a fraction of a cent, which the field can only
        // show rounded.
        const LoanParameters parameters = ParseLoanInputs({"65000", "6000.123", 450, 10});
        DialogFixture fixture(parameters);
        // Rounded to two decimals for display.
        QCOMPARE(fixture.Shown(followUpPayment), QString("6.000,12"));
        // Yet the adjustment still holds the unrounded value, because the field was never edited;
        // a value read back from the field would be 6000.12 and fail the bitwise comparison.
        QVERIFY(SameAdjustment(fixture.dialog.Adjustment(),
                               ProposedAdjustment(parameters, july2027)));
    }

    // The example typed in, with the effect after the last key, and
    // Return applies it.
    void typedExample()
    {
        DialogFixture fixture;
        // A point before exactly three digits groups thousands, so this gives 1000, not 1.
        fixture.Type(yearly, "1.000");
        fixture.Type(to, "2036");
        fixture.Type(oneOff, "5000");
        // Digits and the point typed straight through, month first as in the displayed "MM.yyyy".
        fixture.Type(oneOffMonth, "06.2030");
        // 650 € of costs, stored as 65000 cents.
        fixture.Type(costs, "650");
        // Worked numbers: 05.2042 to 08.2038 is 45 months, 24.294,53 € minus 16.977,72 € is
        // 7.316,81 €, the right of 3.250,00 € is 5,00 % of 65.000 €, and in 2030 the 1.000 €
        // yearly plus the 5.000 € one-off make the 6.000,00 € above it.
        QCOMPARE(fixture.EffectLines(),
                 (QStringList{"Ohne Anpassung: letzte Rate 05.2042, Zinsen gesamt 24.294,53 €",
                              "Mit Anpassung: letzte Rate 08.2038, Zinsen gesamt 16.977,72 € (45 "
                              "Monate früher, 7.316,81 € weniger Zinsen)",
                              "Restschuld am Ende der Zinsfestschreibung (06.2037): 6.785,87 €",
                              "Effektiver Jahreszins (PAngV): 4,75 %",
                              "Über dem Sondertilgungsrecht von 3.250,00 € im Jahr: 2030 "
                              "(6.000,00 €)"}));
        // Said once the typing rests, without the punctuation a voice
        // reads aloud.
        QTRY_COMPARE_WITH_TIMEOUT(
            Announced(fixture.dialog),
            QString("Ohne Anpassung, letzte Rate 05.2042, Zinsen gesamt 24.294,53 €. Mit Anpassung, "
                    "letzte Rate 08.2038, Zinsen gesamt 16.977,72 €, 45 Monate früher, 7.316,81 € "
                    "weniger Zinsen. Restschuld am Ende der Zinsfestschreibung im 06.2037, "
                    "6.785,87 €. Effektiver Jahreszins nach PAngV 4,75 Prozent. Über dem "
                    "Sondertilgungsrecht von 3.250,00 € im Jahr liegt 2030 mit 6.000,00 €"),
            3000);
        // The dialog grows with the effect's lines and cuts none off.
        QCoreApplication::processEvents();
        // Once events are processed, the label must be at least as tall as its text needs at its
        // current width, or lines would be cut off.
        QLabel* effect = fixture.EffectLabel();
        QVERIFY(effect->height() >= effect->heightForWidth(effect->width()));
        // Return in a field triggers the default button, which accepts the dialog.
        QTest::keyClick(fixture.Field(costs), Qt::Key_Return);
        QCOMPARE(fixture.dialog.result(), int(QDialog::Accepted));
        const PlanAdjustment adjustment = fixture.dialog.Adjustment();
        // Exact float comparisons are fine here, since 1000 and 5000 are whole numbers a float
        // holds exactly.
        QCOMPARE(adjustment.yearlyRepayment, 1000.0f);
        QCOMPARE(adjustment.lastRepaymentYear, 2036);
        QCOMPARE(adjustment.oneOffRepayment, 5000.0f);
        QCOMPARE(adjustment.oneOffRepaymentMonth, (CalendarMonth{2030, 6}));
        // 650 € typed, stored as 650 × 100 = 65000 cents.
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
        // Three digits follow the point, so it groups: 1000.
        QTest::newRow("a point before three digits groups") << costs << "1.000" << 1000.0;
        // One digit follows the point, so it stands for the comma: 650,5.
        QTest::newRow("any other point is the comma") << costs << "650.5" << 650.5;
        // Two digits after the point, so 6.25 reads as 6,25 in a decimal field.
        QTest::newRow("percent with a point") << followUpInterest << "6.25" << 6.25;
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

    // How a text is read, points above all: one before exactly three
    // digits groups thousands, any other one is a slip for the comma where
    // the field takes decimals.
    void readingOfPoints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("pointAsComma");
        // Validator states as int, to go into a data column and be compared with the int of
        // reading.state.
        const int ok = QValidator::Acceptable;
        const int typing = QValidator::Intermediate;
        const int refused = QValidator::Invalid;
        QTest::newRow("thousands") << "1.000" << 2 << ok << 1000.0 << false;
        QTest::newRow("millions, whole") << "1.000.000" << 0 << ok << 1e6 << false;
        QTest::newRow("grouped with cents") << "7.200,50" << 2 << ok << 7200.5 << false;
        QTest::newRow("comma") << "7200,5" << 2 << ok << 7200.5 << false;
        QTest::newRow("comma alone first") << ",5" << 2 << ok << 0.5 << false;
        // The point comes before one or two digits, so it is read as the comma and pointAsComma is
        // set.
        QTest::newRow("point before one digit") << "650.5" << 2 << ok << 650.5 << true;
        QTest::newRow("point before two digits") << "12.50" << 2 << ok << 12.5 << true;
        // Groups first, then a point before one digit: 1.000 grouped, then ",5", giving 1000.5.
        QTest::newRow("point after groups") << "1.000.5" << 2 << ok << 1000.5 << true;
        // Neither reading fits: four digits cannot stand before a thousands group, and three
        // digits are too many decimals.
        QTest::newRow("four digits, then three") << "7200.500" << 2 << refused << 0.0 << false;
        // A leading 0 does not start a group, and three decimals are too many, so it is refused.
        QTest::newRow("0, then three") << "0.500" << 2 << refused << 0.0 << false;
        // Still being typed: a group may follow.
        QTest::newRow("point at the end") << "1." << 2 << typing << 0.0 << false;
        // Whole euros only: one digit after the point may still grow to a group.
        QTest::newRow("whole: a group being typed") << "1.5" << 0 << typing << 0.0 << false;
        // Four digits after the point form no group, and whole euros take no decimals.
        QTest::newRow("whole: four digits") << "1.5000" << 0 << refused << 0.0 << false;
        QTest::newRow("whole: comma") << "12,5" << 0 << refused << 0.0 << false;
        QTest::newRow("point and comma") << "1.5,0" << 2 << refused << 0.0 << false;
        // Each group after a point needs exactly three digits; "00" is short.
        QTest::newRow("short group inside") << "1.00.000" << 0 << refused << 0.0 << false;
        QTest::newRow("letter") << "12a" << 2 << refused << 0.0 << false;
        QTest::newRow("three decimals") << "1,234" << 2 << refused << 0.0 << false;
    }

    void readingOfPoints()
    {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QFETCH(int, state);
        QFETCH(double, value);
        QFETCH(bool, pointAsComma);
        // Calls the reader directly, without a field, with the number of decimals as the field
        // would pass it.
        const GermanReading reading = ReadGermanNumber(text, decimals);
        QCOMPARE(int(reading.state), state);
        if (state == QValidator::Acceptable) {
            QCOMPARE(reading.value, value);
            QCOMPARE(reading.pointAsComma, pointAsComma);
        } else {
            // Every reading that is not acceptable carries a refusal text, except "1.", the only
            // row that is typing and has nothing to say yet; "1.5" in whole euros must still give
            // one.
            QVERIFY(!reading.refusal.isEmpty() || text == "1.");
        }
    }

    // A point read as the comma is shown at the field and said first.
    void pointReadAsCommaIsTippedAndSaid_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("shownAfter");
        // The tip repeats the value as read, with its unit, and says the point was taken as the
        // comma.
        QTest::newRow("costs") << costs << "650.5" << "650,50 €, der Punkt gilt als Komma"
                               << "650,50";
        QTest::newRow("follow-up payment") << followUpPayment << "7200.5"
                                           << "7.200,50 € im Jahr, der Punkt gilt als Komma"
                                           << "7.200,50";
        QTest::newRow("percent") << followUpInterest << "6.25"
                                 << "6,25 Prozent, der Punkt gilt als Komma" << "6,25";
    }

    void pointReadAsCommaIsTippedAndSaid()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        QFETCH(QString, shownAfter);
        DialogFixture fixture;
        fixture.Type(field, typed);
        // The tooltip appears at once, while typing.
        QCOMPARE(QToolTip::text(), tip);
        QVERIFY(QToolTip::isVisible());
        // The announcement waits for the typing to rest and then gives the tip first, followed by
        // the effect.
        QTRY_VERIFY_WITH_TIMEOUT(Announced(fixture.dialog).startsWith(tip + ". Ohne Anpassung, "),
                                 3000);
        // Leaving the field reformats the text into German form.
        QTest::keyClick(fixture.Field(field), Qt::Key_Tab);
        QCOMPARE(fixture.Shown(field), shownAfter);
    }

    // A key the field refuses is not lost silently: a tip at the field
    // and the screen reader say why, and the field keeps what it had.
    void refusedKeyIsTippedAndSaid_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("shown");
        // The refused key is dropped and the digits before it stay.
        QTest::newRow("letter in euros") << yearly << "1a" << "Nur Ziffern möglich" << "1";
        QTest::newRow("comma in whole euros") << oneOff << "5," << "Nur ganze Euro möglich" << "5";
        // Ten nines typed: the tenth is refused, and nine remain.
        QTest::newRow("beyond the whole euros")
            << yearly << "9999999999" << "Höchstens 999.999.999 €" << "999999999";
        // "10" is kept, since 101 is above 100.
        QTest::newRow("beyond 100 percent") << right << "101" << "Höchstens 100,00 Prozent"
                                            << "10";
        // "16" is beyond 15,00, so only the "1" is kept.
        QTest::newRow("beyond the interest") << followUpInterest << "16"
                                             << "Von 0,10 bis 15,00 Prozent" << "1";
        QTest::newRow("three decimals") << costs << "1,234"
                                        << "Höchstens zwei Stellen nach dem Komma" << "1,23";
        // The point is refused in a year, and the "0" after it is still taken.
        QTest::newRow("point in a year") << from << "2.0" << "Nur Ziffern möglich" << "20";
        QTest::newRow("year beyond 9999") << to << "20301" << "Ein Jahr von 1900 bis 9999"
                                          << "2030";
        // The proposed December stays.
        QTest::newRow("no month") << month << "x"
                                  << "Nur ein Monatsname oder eine Zahl von 1 bis 12 möglich"
                                  << "Dezember";
        QTest::newRow("letter in a month") << oneOffMonth << "a"
                                           << "Nur Monat und Jahr möglich, wie 06.2030"
                                           << "07.2027";
    }

    void refusedKeyIsTippedAndSaid()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        QFETCH(QString, shown);
        DialogFixture fixture;
        fixture.Type(field, typed);
        QCOMPARE(QToolTip::text(), tip);
        QVERIFY(QToolTip::isVisible());
        // The refusal is announced alone, without the effect appended.
        QCOMPARE(Announced(fixture.dialog), tip);
        QCOMPARE(fixture.Shown(field), shown);
    }

    // A text that cannot be taken when the field is left: the field shows
    // the last value it could take and says which.
    void unfinishedTextKeepsThePreviousValue_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("shown");
        // 0 is below the lowest 0,10 %, so leaving the field restores the proposed 4,50.
        QTest::newRow("below the interest")
            << followUpInterest << "0" << "Von 0,10 bis 15,00 Prozent, es bleibt bei 4,50 Prozent"
            << "4,50";
        // The field took the 12 € typed before the point.
        QTest::newRow("cents in whole euros")
            << yearly << "12.5" << "Nur ganze Euro möglich, es bleibt bei 12 €" << "12";
        // A two-digit year is below 1900, so 2027 stays.
        QTest::newRow("a year too short")
            << from << "20" << "Ein Jahr von 1900 bis 9999, es bleibt bei 2027" << "2027";
        // An empty text names the kept value too.
        QTest::newRow("nothing") << costs << "" << "Kein Wert eingegeben, es bleibt bei 0,00 €"
                                 << "0,00";
    }

    void unfinishedTextKeepsThePreviousValue()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        QFETCH(QString, shown);
        DialogFixture fixture;
        fixture.Type(field, typed);
        // Typing nothing leaves the text selected, and Delete clears it.
        if (typed.isEmpty())
            QTest::keyClick(fixture.Field(field), Qt::Key_Delete);
        // Tab leaves the field, and that is when the text that cannot be taken is judged.
        QTest::keyClick(fixture.Field(field), Qt::Key_Tab);
        QCOMPARE(fixture.Shown(field), shown);
        QCOMPARE(QToolTip::text(), tip);
        QCOMPARE(Announced(fixture.dialog), tip);
        // The same text again, left with Return: said again, and the dialog
        // stays open to let it be heard.
        QToolTip::hideText();
        // Type selects the field's text again, so the same keys go over the restored value.
        fixture.Type(field, typed);
        if (typed.isEmpty())
            QTest::keyClick(fixture.Field(field), Qt::Key_Delete);
        // The first Return does not accept; it restores the value, shows the tip, and keeps the
        // dialog open.
        QTest::keyClick(fixture.Field(field), Qt::Key_Return);
        QCOMPARE(QToolTip::text(), tip);
        QVERIFY(fixture.dialog.isVisible());
        // Handles pending events before the second Return.
        QCoreApplication::processEvents();
        // Now the field holds a value it can take, so Return accepts.
        QTest::keyClick(fixture.Field(field), Qt::Key_Return);
        QCOMPARE(fixture.dialog.result(), int(QDialog::Accepted));
    }

    // Ctrl+A and a month typed over it read from the month, as in the first
    // rate's dialog.
    void oneOffMonthTypedOverASelection()
    {
        DialogFixture fixture;
        QWidget* field = fixture.Field(oneOffMonth);
        field->setFocus();
        // Moving the cursor into the year section checks that select-all still sends the typing to
        // the month first.
        QTest::keyClick(field, Qt::Key_Right);
        QTest::keySequence(field, QKeySequence::SelectAll);
        // After select-all the typing starts from the month, so "06.2030" gives June 2030.
        QTest::keyClicks(field, "06.2030");
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(fixture.dialog.Adjustment().oneOffRepaymentMonth, (CalendarMonth{2030, 6}));
    }

    // The month of the yearly repayment is picked by its name, or by its
    // number, and stepped with the arrow keys.
    void monthByName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("monthNumber");
        // Zero as the key means no arrow key.
        QTest::newRow("name") << "Juni" << 0 << "Juni" << 6;
        QTest::newRow("start of a name") << "sep" << 0 << "September" << 9;
        QTest::newRow("number") << "6" << 0 << "Juni" << 6;
        // December is the proposed month, so Up wraps to January.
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
        // An empty text means only the arrow key is pressed.
        if (!typed.isEmpty())
            fixture.Type(month, typed);
        if (key != 0)
            QTest::keyClick(fixture.Field(month), Qt::Key(key));
        // Tab commits the month before it is read.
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
        QTest::addColumn<QString>("reason");
        // 2026 comes before the proposed "von Jahr" of 2027.
        QTest::newRow("bis before von") << to << "2026" << "„bis Jahr“ liegt vor „von Jahr“."
                                        << "bis Jahr liegt vor von Jahr";
        // Costs equal to the 65.000 € credit are refused, since they must lie below it.
        QTest::newRow("costs of the credit")
            << costs << "65.000"
            << "Effektiver Jahreszins (PAngV): Die Kosten müssen unter dem Kredit liegen"
            << "die Kosten müssen unter dem Kredit liegen";
        // 1.000 € a year is too little for the loan to be paid off.
        QTest::newRow("a follow-up payment below the interest")
            << followUpPayment << "1.000"
            << "Mit Anpassung: Die Rate ist zu gering, der Kredit kann so nicht getilgt werden"
            << "die Rate ist zu gering, der Kredit kann so nicht getilgt werden";
    }

    void refused()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        QFETCH(QString, reason);
        DialogFixture fixture;
        fixture.Type(field, typed);
        // The whole effect is printed on failure, to show which line differs.
        QVERIFY2(fixture.EffectLines().contains(line), qPrintable(fixture.EffectLines().join('\n')));
        QPushButton* apply = fixture.Button("Übernehmen");
        QVERIFY(!apply->isEnabled());
        // The same refusal text is used for the button's tooltip, its accessible description and
        // the announcement at Return.
        const QString refusal = "Übernehmen nicht möglich, " + reason;
        QCOMPARE(apply->toolTip(), refusal);
        QCOMPARE(QAccessible::queryAccessibleInterface(apply)->text(QAccessible::Description),
                 refusal);
        // Said with the effect once the typing rests, and again at Return.
        QTRY_VERIFY_WITH_TIMEOUT(Announced(fixture.dialog).contains(reason), 3000);
        // Return with the button off keeps the dialog open and says the refusal instead.
        QTest::keyClick(fixture.Field(field), Qt::Key_Return);
        QVERIFY(fixture.dialog.isVisible());
        QCOMPARE(Announced(fixture.dialog), refusal);
        QCOMPARE(QToolTip::text(), refusal);
    }

    void resetGivesTheProposedValues()
    {
        DialogFixture fixture;
        fixture.Type(yearly, "1000");
        fixture.Type(followUpInterest, "6");
        // Reset sets every field back, including the effect shown.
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
        // Escape rejects even with a change typed, and hides the dialog.
        QTest::keyClick(fixture.Field(yearly), Qt::Key_Escape);
        QCOMPARE(fixture.dialog.result(), int(QDialog::Rejected));
        QVERIFY(!fixture.dialog.isVisible());
    }

    // Each field is read by its label, its unit in words where the label
    // has it in brackets, and with nothing a voice reads aloud: the name
    // of the caption, which a screen reader reads, as well as its own.
    void fieldsAreNamedByTheirLabels()
    {
        DialogFixture fixture;
        // The fields must be rows of a form layout on the dialog itself.
        auto* layout = qobject_cast<QFormLayout*>(fixture.dialog.layout());
        QVERIFY(layout);
        int fields = 0;
        for (int row = 0; row < layout->rowCount(); ++row) {
            QLayoutItem* labelItem = layout->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* fieldItem = layout->itemAt(row, QFormLayout::FieldRole);
            // Rows without both a label and a field, such as those spanning the width, are
            // skipped.
            if (!labelItem || !fieldItem)
                continue;
            const auto* label = qobject_cast<QLabel*>(labelItem->widget());
            QWidget* field = fieldItem->widget();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
            const QString name = accessible->text(QAccessible::Name);
            // The caption is the label text before the first colon or bracket; the name must start
            // with it.
            const QString caption = label->text().section(QRegularExpression("[:(]"), 0, 0);
            QVERIFY2(name.startsWith(caption.trimmed()), qPrintable(name));
            QVERIFY2(!name.contains(readAloud), qPrintable(name));
            // NameReadFor must agree with the accessible interface's name.
            QCOMPARE(NameReadFor(*field), name);
            // Units given in brackets on the label must end the name as words, euros per year
            // checked before plain euros.
            if (label->text().contains("(€ im Jahr)"))
                QVERIFY2(name.endsWith(" in Euro im Jahr"), qPrintable(name));
            else if (label->text().contains("(€)"))
                QVERIFY2(name.endsWith(" in Euro"), qPrintable(name));
            else if (label->text().contains("(%"))
                QVERIFY2(name.contains(" in Prozent"), qPrintable(name));
            // Every field also needs a description.
            QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), qPrintable(name));
            ++fields;
        }
        // All ten named fields must be rows with a label.
        QCOMPARE(fields, 10);
    }
};

// QTEST_MAIN makes the QApplication that the widgets need before any slot runs.
QTEST_MAIN(PlanAdjustmentDialogTest)
#include "PlanAdjustmentDialogTest.moc"
