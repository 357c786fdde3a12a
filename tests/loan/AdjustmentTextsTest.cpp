// What the adjustment dialog shows and says of an adjustment's effect.
#include "loan/AdjustmentEffect.h"
#include "loan/AdjustmentTexts.h"
#include "loan/LoanParameters.h"
#include "loan/PlanAdjustment.h"
#include "support/KnownLoans.h"

#include <QtTest/QTest>

#include <string>

using namespace tilgomat;

namespace {

// Shared by every row. All expected texts below assume these inputs and the first rate in 07.2027.
const LoanParameters startUp = ParseLoanInputs(startUpInputs);
const CalendarMonth july2027{2027, 7};

// Maps a row's text name to a pointer to that member of `AdjustmentTexts`, so that one test
// function can check any text. An unknown name returns `nullptr`, which `text()` turns into a
// failure.
std::string AdjustmentTexts::*TextNamed(const QByteArray& name)
{
    if (name == "unadjusted") return &AdjustmentTexts::unadjusted;
    if (name == "adjusted") return &AdjustmentTexts::adjusted;
    if (name == "debtAtFixedInterestEnd") return &AdjustmentTexts::debtAtFixedInterestEnd;
    if (name == "effectiveRate") return &AdjustmentTexts::effectiveRate;
    if (name == "repaymentRight") return &AdjustmentTexts::repaymentRight;
    if (name == "applied") return &AdjustmentTexts::applied;
    if (name == "spoken") return &AdjustmentTexts::spoken;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(tilgomat::PlanAdjustment)

class AdjustmentTextsTest : public QObject {
    Q_OBJECT

private slots:
    void text_data()
    {
        QTest::addColumn<PlanAdjustment>("adjustment");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");

        const PlanAdjustment proposed = ProposedAdjustment(startUp, july2027);
        PlanAdjustment example = ExampleAdjustment();   // with 650 € of costs
        example.costCents = 65000;
        // The sums match those in `AdjustedPlanTest`, written with a thousands point and a decimal
        // comma.
        QTest::newRow("example: without")
            << example << QByteArray("unadjusted")
            << QString("Ohne Anpassung: letzte Rate 05.2042, Zinsen gesamt 24.294,53 €");
        // 45 months is 179 − 134, and 7.316,81 € is 24.294,53 − 16.977,72.
        QTest::newRow("example: with")
            << example << QByteArray("adjusted")
            << QString("Mit Anpassung: letzte Rate 08.2038, Zinsen gesamt 16.977,72 € (45 Monate "
                       "früher, 7.316,81 € weniger Zinsen)");
        QTest::newRow("example: debt at the fixed interest's end")
            << example << QByteArray("debtAtFixedInterestEnd")
            << QString("Restschuld am Ende der Zinsfestschreibung (06.2037): 6.785,87 €");
        QTest::newRow("example: rate") << example << QByteArray("effectiveRate")
                                       << QString("Effektiver Jahreszins (PAngV): 4,75 %");
        QTest::newRow("example: right")
            << example << QByteArray("repaymentRight")
            << QString("Über dem Sondertilgungsrecht von 3.250,00 € im Jahr: 2030 (6.000,00 €)");
        QTest::newRow("example: applied")
            << example << QByteArray("applied")
            << QString("Plan angepasst, letzte Rate 08.2038, Zinsen gesamt 16.977,72 €");
        // The spoken text joins the parts with full stops and commas, and writes "Prozent" and
        // "nach PAngV" in place of the signs.
        QTest::newRow("example: said, without colons, brackets or a percent sign")
            << example << QByteArray("spoken")
            << QString("Ohne Anpassung, letzte Rate 05.2042, Zinsen gesamt 24.294,53 €. Mit "
                       "Anpassung, letzte Rate 08.2038, Zinsen gesamt 16.977,72 €, 45 Monate "
                       "früher, 7.316,81 € weniger Zinsen. Restschuld am Ende der "
                       "Zinsfestschreibung im 06.2037, 6.785,87 €. Effektiver Jahreszins nach "
                       "PAngV 4,75 Prozent. Über dem Sondertilgungsrecht von 3.250,00 € im Jahr "
                       "liegt 2030 mit 6.000,00 €");

        // Equal months and equal interest are worded as such, not as 0 months earlier.
        QTest::newRow("nothing adjusted: with")
            << proposed << QByteArray("adjusted")
            << QString("Mit Anpassung: letzte Rate 05.2042, Zinsen gesamt 24.294,53 € (im selben "
                       "Monat, gleiche Zinsen)");
        QTest::newRow("nothing adjusted: right")
            << proposed << QByteArray("repaymentRight")
            << QString("Innerhalb des Sondertilgungsrechts von 3.250,00 € im Jahr");

        PlanAdjustment oneMonth = proposed;
        oneMonth.oneOffRepayment = 300;
        oneMonth.oneOffRepaymentMonth = {2040, 1};
        // One month earlier is written in the singular. The saving is 24.294,53 − 24.261,52 =
        // 33,01 €.
        QTest::newRow("one month earlier")
            << oneMonth << QByteArray("adjusted")
            << QString("Mit Anpassung: letzte Rate 04.2042, Zinsen gesamt 24.261,52 € (1 Monat "
                       "früher, 33,01 € weniger Zinsen)");

        PlanAdjustment dearer = proposed;
        dearer.followUpInterestPercent = 6;
        // A longer plan is reported as "später" and "mehr": 3 months later, and 25.532,54 −
        // 24.294,53 = 1.238,01 € more interest.
        QTest::newRow("dearer follow-up")
            << dearer << QByteArray("adjusted")
            << QString("Mit Anpassung: letzte Rate 08.2042, Zinsen gesamt 25.532,54 € (3 Monate "
                       "später, 1.238,01 € mehr Zinsen)");
        // The follow-up rate does not change the effective rate; without costs it stays at 4,59 %,
        // while the example's 650 € of costs give 4,75 %.
        QTest::newRow("dearer follow-up: the legal rate stays")
            << dearer << QByteArray("effectiveRate")
            << QString("Effektiver Jahreszins (PAngV): 4,59 %");

        PlanAdjustment unpaid = proposed;
        unpaid.followUpYearlyPayment = 1000;
        // With only 1.000 € a year after the fixed interest, the payment stays below the interest,
        // and the adjusted text states that instead of a last rate.
        QTest::newRow("cannot be paid off")
            << unpaid << QByteArray("adjusted")
            << QString("Mit Anpassung: Die Rate ist zu gering, der Kredit kann so nicht getilgt "
                       "werden");
        QTest::newRow("cannot be paid off: said")
            << unpaid << QByteArray("spoken")
            << QString("Ohne Anpassung, letzte Rate 05.2042, Zinsen gesamt 24.294,53 €. Mit "
                       "Anpassung, die Rate ist zu gering, der Kredit kann so nicht getilgt "
                       "werden. Restschuld am Ende der Zinsfestschreibung im 06.2037, "
                       "26.255,51 €. Effektiver Jahreszins nach PAngV 4,59 Prozent. Innerhalb des "
                       "Sondertilgungsrechts von 3.250,00 € im Jahr");
        // The debt is still known, because the plan runs normally until the fixed interest ends.
        QTest::newRow("cannot be paid off: debt at the fixed interest's end")
            << unpaid << QByteArray("debtAtFixedInterestEnd")
            << QString("Restschuld am Ende der Zinsfestschreibung (06.2037): 26.255,51 €");

        PlanAdjustment overTwice = proposed;
        overTwice.yearlyRepayment = 3251;
        overTwice.yearlyRepaymentMonth = 3;
        overTwice.firstRepaymentYear = 2028;
        overTwice.lastRepaymentYear = 2029;
        // 6500000 cents equal the 65.000 € credit. The effective-rate row shows that costs equal
        // to the credit are rejected, not only costs above it.
        overTwice.costCents = 6500000;
        QTest::newRow("two years over the right")
            << overTwice << QByteArray("repaymentRight")
            << QString("Über dem Sondertilgungsrecht von 3.250,00 € im Jahr: 2028 (3.251,00 €), "
                       "2029 (3.251,00 €)");
        QTest::newRow("costs of the credit")
            << overTwice << QByteArray("effectiveRate")
            << QString("Effektiver Jahreszins (PAngV): Die Kosten müssen unter dem Kredit liegen");
        // With two years over the right, the spoken text uses the plural "liegen" and lists each
        // year "mit" its amount.
        QTest::newRow("two years over the right, costs of the credit: said")
            << overTwice << QByteArray("spoken")
            << QString("Ohne Anpassung, letzte Rate 05.2042, Zinsen gesamt 24.294,53 €. Mit "
                       "Anpassung, letzte Rate 06.2040, Zinsen gesamt 19.287,21 €, 23 Monate früher, "
                       "5.007,32 € weniger Zinsen. Restschuld am Ende der Zinsfestschreibung im "
                       "06.2037, 16.620,75 €. Effektiver Jahreszins nach PAngV, die Kosten müssen "
                       "unter dem Kredit liegen. Über dem Sondertilgungsrecht von 3.250,00 € im "
                       "Jahr liegen 2028 mit 3.251,00 €, 2029 mit 3.251,00 €");
    }

    // Computes the effect for the row's adjustment each time, then reads only the member the row
    // names.
    void text()
    {
        QFETCH(PlanAdjustment, adjustment);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);

        const auto member = TextNamed(text);
        QVERIFY2(member != nullptr, "no such text");
        const AdjustmentTexts texts
            = MakeAdjustmentTexts(EffectOfAdjustment(startUp, july2027, adjustment));
        QCOMPARE(QString::fromStdString(texts.*member), expected);
    }
};

QTEST_APPLESS_MAIN(AdjustmentTextsTest)
#include "AdjustmentTextsTest.moc"
