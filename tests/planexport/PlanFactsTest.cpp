// What heads every document of the plan: the loan's facts as a bank states
// them, the adjustment where there is one, and the effective yearly rate.
#include <QtTest/QTest>

#include "ExportFixture.h"
#include "planexport/PlanFacts.h"

using namespace exportfixture;

// Registering PlanSummary with Qt's meta-type system lets QTest::addColumn and QFETCH carry whole
// summaries from facts_data to facts.
Q_DECLARE_METATYPE(tilgomat::PlanSummary)

class PlanFactsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a summary with the exact loan lines and adjustment lines FactsOf must
    // produce. They are compared as whole lists, so order and count both matter.
    void facts_data()
    {
        QTest::addColumn<PlanSummary>("summary");
        QTest::addColumn<QStringList>("loan");
        QTest::addColumn<QStringList>("adjustment");
        // These three opening loan lines are shared by every row built from startUpInputs. Each
        // row appends its own term line and the example note.
        const QStringList startUpFacts{"Sollzins 4,50 % p. a.", "Monatliche Rate 500,00 €",
                                       "Anfängliche Tilgung 4,73 %"};
        const QString example = "Unverbindliche Beispielrechnung";
        const QString rate = "Effektiver Jahreszins (PAngV): 4,59 %, Kosten 0,00 €";
        QTest::newRow("start-up from 07.2027")
            << SummaryOf(startUpInputs, 7)
            << startUpFacts + QStringList{"Laufzeit 179 Monate, letzte Rate 05.2042", example}
            << QStringList{rate};
        QTest::newRow("the adjusted example")
            << AdjustedExampleSummary()
            << startUpFacts + QStringList{"Laufzeit 134 Monate, letzte Rate 08.2038", example}
            << QStringList{"Sondertilgung 1.000,00 € jährlich im Dezember 2027–2036; "
                           "einmalig 5.000,00 € im 06.2030",
                           rate};
        // Starts from the adjusted example and switches the yearly repayment off, which leaves
        // only the one-off 5.000,00 € in 06.2030. It then adds a follow-up rate and costs of 65000
        // cents, shown as 650,00 €. The term grows to 156 months and the effective rate rises to
        // 4,75 %.
        PlanSummary followUp = AdjustedExampleSummary();
        followUp.adjustment.yearlyRepayment = 0;
        followUp.adjustment.followUpInterestPercent = 6;
        followUp.adjustment.followUpYearlyPayment = 7200;
        followUp.adjustment.costCents = 65000;
        QTest::newRow("one-off, follow-up rate and costs")
            << followUp << startUpFacts + QStringList{"Laufzeit 156 Monate, letzte Rate 06.2040", example}
            << QStringList{"Sondertilgung einmalig 5.000,00 € im 06.2030",
                           "Nach der Zinsfestschreibung: 6,00 %, 7.200,00 € im Jahr",
                           "Effektiver Jahreszins (PAngV): 4,75 %, Kosten 650,00 €"};
        // First and last repayment year are both 2030 with month 3, so the line names März 2030
        // alone rather than a range of years.
        PlanSummary oneYear = SummaryOf(startUpInputs, 7);
        oneYear.adjustment.yearlyRepayment = 2000;
        oneYear.adjustment.yearlyRepaymentMonth = 3;
        oneYear.adjustment.firstRepaymentYear = 2030;
        oneYear.adjustment.lastRepaymentYear = 2030;
        QTest::newRow("yearly in one year only")
            << oneYear << startUpFacts + QStringList{"Laufzeit 172 Monate, letzte Rate 10.2041", example}
            << QStringList{"Sondertilgung 2.000,00 € jährlich im März 2030", rate};
        // 501,88 € a month after 500,00 € paid out.
        QTest::newRow("one month")
            << SummaryOf(oneMonthInputs, 12)
            << QStringList{"Sollzins 4,50 % p. a.", "Monatliche Rate 500,20 €", "Anfängliche Tilgung 1.195,98 %",
                           "Laufzeit 1 Monat, letzte Rate 12.2027", example}
            << QStringList{"Effektiver Jahreszins (PAngV): 4,61 %, Kosten 0,00 €"};
        // No credit: no initial repayment and no last rate.
        QTest::newRow("no credit")
            << SummaryOf(LoanInputs{"0", "6000", 450, 10})
            << QStringList{"Sollzins 4,50 % p. a.", "Monatliche Rate 500,00 €", "Laufzeit 0 Monate", example}
            << QStringList{"Effektiver Jahreszins (PAngV): nicht bestimmbar, Kosten 0,00 €"};
    }

    void facts()
    {
        QFETCH(PlanSummary, summary);
        QFETCH(QStringList, loan);
        QFETCH(QStringList, adjustment);
        // The month count comes from the adjusted plan built from the same summary, so the term
        // line is checked against the months that plan lists.
        const PlanFacts facts = FactsOf(summary, std::int64_t(AdjustedPlanOf(summary).months.size()));
        QCOMPARE(facts.loan, loan);
        QCOMPARE(facts.adjustment, adjustment);
    }
};

QTEST_APPLESS_MAIN(PlanFactsTest)
#include "PlanFactsTest.moc"
