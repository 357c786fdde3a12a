// What a screen reader says about the results and the chart, from real
// inputs: the figures must be those the window shows, with their meaning.
#include "loan/ChartGeometry.h"
#include "loan/LoanParameters.h"
#include "loan/ResultTexts.h"
#include "loan/Schedule.h"
#include "loan/SpokenTexts.h"

#include <QtTest/QTest>

#include <limits>
#include <string>
#include <vector>

using namespace tilgomat;

namespace {

// Holds the three results that Read builds in order from one set of inputs, so a test can pass the
// parsed parameters and the texts made from them to the spoken-text functions together.
struct Reading {
    LoanParameters parameters;
    Schedule summary;
    ResultTexts texts;
};

// Each step uses the result of the one before it: the parsed parameters feed the Summary schedule,
// and both feed the result texts. The interest position is the slider value in hundredths of a
// percent, so 450 is spoken as "4,50 Prozent" in the slider rows below.
Reading Read(const char* credit, const char* yearlyPayment, int interestPosition, int years)
{
    Reading reading;
    reading.parameters = ParseLoanInputs({credit, yearlyPayment, interestPosition, years});
    // The schedule is filled through its output argument, so it must be built before
    // MakeResultTexts reads it.
    BuildSchedule(reading.parameters, ScheduleMode::Summary, reading.summary);
    reading.texts = MakeResultTexts(reading.parameters, reading.summary);
    return reading;
}

// The remaining debts of 10 years at 4.50 % on the start-up credit.
std::vector<float> ScheduledDebts(const char* yearlyPayment)
{
    // Only the yearly payment varies. 6000 gives a falling curve, while 1200 gives a rising one
    // because the monthly interest is larger than the payment.
    return RemainingDebts(Read("65000", yearlyPayment, 450, 10).summary);
}

// Every character one pixel wide: the description does not depend on fonts.
int OnePixelEach(std::string_view text)
{
    // The width is the byte count of the text, so the chart layout and its description do not
    // depend on any font.
    return static_cast<int>(text.size());
}

ChartLayout ChartOf(const std::vector<float>& remainingDebts)
{
    // The same measure is passed for both text arguments, so the layout depends only on the debts
    // and the label lengths.
    return LayOutDebtChart(remainingDebts, OnePixelEach, OnePixelEach);
}

QByteArray Bytes(const std::string& text)
{
    // The expected values are QByteArray literals, and QCOMPARE prints both byte arrays when they
    // differ.
    return QByteArray::fromStdString(text);
}

} // namespace

class SpokenTextsTest : public QObject {
    Q_OBJECT

private slots:
    // The interest position is fixed at 450 in the test body, so each row supplies only the
    // credit, the yearly payment, the years and the expected speech.
    void resultsAfterAChange_data()
    {
        QTest::addColumn<QByteArray>("credit");
        QTest::addColumn<QByteArray>("yearlyPayment");
        QTest::addColumn<int>("years");
        QTest::addColumn<QByteArray>("spoken");
        QTest::newRow("start-up inputs")
            << QByteArray("65000") << QByteArray("6000") << 10
            << QByteArray("Restschuld nach 10 Jahren 26.255,51 €, Rate 500 € im Monat, "
                          "gezahlt 60.000,00 €, Zinsanteil 21.255,50 €");
        // The worked figures add up: 65000 − 61860.78 = 3139.22 of principal, and 6000 − 3139.22 =
        // 2860.78 of interest in the one year paid.
        QTest::newRow("one year") << QByteArray("65000") << QByteArray("6000") << 1
                                  << QByteArray("Restschuld nach 1 Jahr 61.860,78 €, Rate 500 € "
                                                "im Monat, gezahlt 6.000,00 €, Zinsanteil "
                                                "2.860,78 €");
        // The credit and the payment are ten times the start-up values. The monthly rate of 5.000
        // is spoken with a thousands dot.
        QTest::newRow("rate in thousands")
            << QByteArray("650000") << QByteArray("60000") << 10
            << QByteArray("Restschuld nach 10 Jahren 262.554,94 €, Rate 5.000 € im Monat, "
                          "gezahlt 600.000,00 €, Zinsanteil 212.554,95 €");
        // Paid off within two months or nothing to pay off: the balance
        // fields and the chart keep the figures of earlier inputs, and only
        // the rate changes on screen. Speech says so, and why; the credit it
        // names tells "25" from "250" typed.
        QTest::newRow("paid off in month 2")
            << QByteArray("65000") << QByteArray("480000") << 10
            << QByteArray("Ergebnisse unverändert, der Kredit von 65.000,00 € ist nach 2 Monaten "
                          "getilgt, Rate 40.000 € im Monat");
        // At 500 € a month, 900 € takes a second month to pay off.
        QTest::newRow("credit 900") << QByteArray("900") << QByteArray("6000") << 10
                                    << QByteArray("Ergebnisse unverändert, der Kredit von 900,00 € "
                                                  "ist nach 2 Monaten getilgt, Rate 500 € im Monat");
        // Less than one monthly rate is paid off in the first month, and the singular "Monat" is
        // used.
        QTest::newRow("credit 250") << QByteArray("250") << QByteArray("6000") << 10
                                    << QByteArray("Ergebnisse unverändert, der Kredit von 250,00 € "
                                                  "ist nach 1 Monat getilgt, Rate 500 € im Monat");
        // An empty credit and a negative one both lead to the same "ohne Kredit" wording, and only
        // the rate is spoken as current.
        QTest::newRow("empty credit") << QByteArray("") << QByteArray("6000") << 10
                                      << QByteArray("Ergebnisse unverändert, ohne Kredit gibt es "
                                                    "nichts zu tilgen, Rate 500 € im Monat");
        QTest::newRow("credit below zero")
            << QByteArray("-5") << QByteArray("6000") << 10
            << QByteArray("Ergebnisse unverändert, ohne Kredit gibt es nichts zu tilgen, Rate "
                          "500 € im Monat");
    }

    // The constData buffers come from the fetched byte arrays, which stay alive for the whole call
    // to Read.
    void resultsAfterAChange()
    {
        QFETCH(QByteArray, credit);
        QFETCH(QByteArray, yearlyPayment);
        QFETCH(int, years);
        QFETCH(QByteArray, spoken);
        const Reading reading = Read(credit.constData(), yearlyPayment.constData(), 450, years);
        // SpokenResults receives the parameters and the texts, but not the schedule.
        QCOMPARE(Bytes(SpokenResults(reading.parameters, reading.texts)), spoken);
    }

    void filledInValues()
    {
        // 8214.63 a year clears the credit in exactly 10 years. 8214.63 / 12 = 684.55, which is
        // spoken in whole euros as 685.
        const Reading payment = Read("65000", "8214.63", 450, 10);
        // The typed text is passed beside the parsed parameters, and the spoken figure is
        // regrouped as 8.214,63.
        QCOMPARE(Bytes(SpokenRequiredPayment("8214.63", payment.parameters, payment.texts)),
                 QByteArray("Rate 8.214,63 € im Jahr, 685 € im Monat, Restschuld nach 10 Jahren "
                            "0,00 €"));
        // 47470.89 is the largest credit that 6000 a year pays off in 10 years, so the remaining
        // debt is spoken as 0,00 €.
        const Reading credit = Read("47470.89", "6000", 450, 10);
        QCOMPARE(Bytes(SpokenMaximumCredit("47470.89", credit.parameters, credit.texts)),
                 QByteArray("Kredit 47.470,89 €, Restschuld nach 10 Jahren 0,00 €"));
        // Nothing to pay off: the window keeps the earlier results.
        const Reading noCredit = Read("0", "0.00", 450, 10);
        // With a zero credit, the filled-in rate is still spoken first, and the unchanged-results
        // notice follows it.
        QCOMPARE(Bytes(SpokenRequiredPayment("0.00", noCredit.parameters, noCredit.texts)),
                 QByteArray("Rate 0,00 € im Jahr, 0 € im Monat, Ergebnisse unverändert, ohne "
                            "Kredit gibt es nichts zu tilgen"));
        QCOMPARE(Bytes(SpokenMaximumCredit("0.00", noCredit.parameters, noCredit.texts)),
                 QByteArray("Kredit 0,00 €, Ergebnisse unverändert, ohne Kredit gibt es nichts "
                            "zu tilgen"));
    }

    // A figure kept from earlier inputs is never heard as current.
    void earlierResultMarked()
    {
        // The figure is kept verbatim, and the note that it belongs to earlier inputs is appended
        // after it.
        QCOMPARE(Bytes(SpokenAsEarlierResult("26.255,51 €")),
                 QByteArray("26.255,51 €, unverändert, gilt für frühere Eingaben"));
    }

    // The interest text is the position divided by 100 with two decimals: 451 gives 4,51, 10 gives
    // 0,10 and 1500 gives 15,00. One year takes the singular "Jahr".
    void slidersNamedWithTheirValues_data()
    {
        QTest::addColumn<int>("interestPosition");
        QTest::addColumn<int>("years");
        QTest::addColumn<QByteArray>("interest");
        QTest::addColumn<QByteArray>("fixedYears");
        QTest::newRow("start-up") << 450 << 10 << QByteArray("Nominal Zins 4,50 Prozent")
                                  << QByteArray("Zinsfestschreibung 10 Jahre");
        QTest::newRow("one step on") << 451 << 11 << QByteArray("Nominal Zins 4,51 Prozent")
                                     << QByteArray("Zinsfestschreibung 11 Jahre");
        QTest::newRow("lowest") << 10 << 1 << QByteArray("Nominal Zins 0,10 Prozent")
                                << QByteArray("Zinsfestschreibung 1 Jahr");
        QTest::newRow("highest") << 1500 << 50 << QByteArray("Nominal Zins 15,00 Prozent")
                                 << QByteArray("Zinsfestschreibung 50 Jahre");
    }

    void slidersNamedWithTheirValues()
    {
        QFETCH(int, interestPosition);
        QFETCH(int, years);
        QFETCH(QByteArray, interest);
        QFETCH(QByteArray, fixedYears);
        // The slider names come from the parameters alone, so the credit and the payment stay
        // fixed.
        const SpokenParameterNames names
            = MakeSpokenParameterNames(Read("65000", "6000", interestPosition, years).parameters);
        QCOMPARE(Bytes(names.interest), interest);
        QCOMPARE(Bytes(names.fixedYears), fixedYears);
    }

    void monthlyRateInWords_data()
    {
        QTest::addColumn<QByteArray>("yearlyPayment");
        QTest::addColumn<QByteArray>("spoken");
        QTest::newRow("start-up") << QByteArray("6000") << QByteArray("500 € im Monat");
        // 6018 / 12 = 501.5 lies exactly between two euros, and it is spoken as the even
        // neighbour, 502.
        QTest::newRow("a tie, to even") << QByteArray("6018") << QByteArray("502 € im Monat");
        QTest::newRow("thousands grouped") << QByteArray("60000") << QByteArray("5.000 € im Monat");
        // A negative payment is still spoken: −12000 / 12 = −1000, with the sign and the thousands
        // grouping.
        QTest::newRow("below zero") << QByteArray("-12000") << QByteArray("-1.000 € im Monat");
    }

    void monthlyRateInWords()
    {
        QFETCH(QByteArray, yearlyPayment);
        QFETCH(QByteArray, spoken);
        QCOMPARE(Bytes(SpokenMonthlyPayment(Read("65000", yearlyPayment.constData(), 450, 10).parameters)),
                 spoken);
    }

    void balanceNamesCarryTheFrame()
    {
        // Each balance field name starts with the period it covers, taken from the fixed-interest
        // years.
        const SpokenBalanceNames names = MakeSpokenBalanceNames(Read("65000", "6000", 450, 10).parameters);
        QCOMPARE(Bytes(names.remainingDebt), QByteArray("Bilanz nach 10 Jahren, Restschuld in Euro"));
        QCOMPARE(Bytes(names.paidToDate), QByteArray("Bilanz nach 10 Jahren, Gezahlter Betrag in Euro"));
        QCOMPARE(Bytes(names.interestToDate), QByteArray("Bilanz nach 10 Jahren, Zinsanteil in Euro"));
        // A single year takes the singular form "Jahr".
        QCOMPARE(Bytes(MakeSpokenBalanceNames(Read("65000", "6000", 450, 1).parameters).remainingDebt),
                 QByteArray("Bilanz nach 1 Jahr, Restschuld in Euro"));
    }

    // In the dative, the plural takes an extra "n" ("10 Jahren", "2 Monaten"), while the singular
    // is the same in both cases. Zero takes the plural form.
    void countsInWords_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<TimeUnit>("unit");
        QTest::addColumn<GrammaticalCase>("grammaticalCase");
        QTest::addColumn<QByteArray>("expected");

        const auto nominative = GrammaticalCase::Nominative;
        const auto dative = GrammaticalCase::Dative;
        QTest::newRow("1 year") << qint64{1} << TimeUnit::Year << nominative << QByteArray("1 Jahr");
        QTest::newRow("11 years") << qint64{11} << TimeUnit::Year << nominative << QByteArray("11 Jahre");
        QTest::newRow("after 1 year") << qint64{1} << TimeUnit::Year << dative << QByteArray("1 Jahr");
        QTest::newRow("after 10 years") << qint64{10} << TimeUnit::Year << dative << QByteArray("10 Jahren");
        QTest::newRow("1 month") << qint64{1} << TimeUnit::Month << nominative << QByteArray("1 Monat");
        QTest::newRow("0 months") << qint64{0} << TimeUnit::Month << nominative << QByteArray("0 Monate");
        // Counts are written without the thousands dot used for euro amounts.
        QTest::newRow("longest plan") << qint64{93849} << TimeUnit::Month << nominative
                                      << QByteArray("93849 Monate");
        QTest::newRow("after 2 months") << qint64{2} << TimeUnit::Month << dative << QByteArray("2 Monaten");
    }

    void countsInWords()
    {
        QFETCH(qint64, count);
        QFETCH(TimeUnit, unit);
        QFETCH(GrammaticalCase, grammaticalCase);
        QFETCH(QByteArray, expected);
        QCOMPARE(Bytes(CountInWords(count, unit, grammaticalCase)), expected);
    }

    void chartInWords_data()
    {
        // Debt lists are given directly, so the chart description is tested apart from any
        // schedule.
        QTest::addColumn<std::vector<float>>("remainingDebts");
        QTest::addColumn<QByteArray>("description");
        // The labels of the first and the last point: "64744" and "26256".
        QTest::newRow("start-up inputs")
            << ScheduledDebts("6000")
            << QByteArray("Restschuld fällt in 120 Monaten von 64.744 € auf 26.256 €");
        // Monthly interest is 65000 × 4.5 % / 12 = 243.75, but only 100 is paid, so the first
        // point is 65000 + 243.75 − 100 = 65143.75, labelled 65.144. With 6000, the first point is
        // 64743.75, labelled 64.744.
        QTest::newRow("payment below the interest")
            << ScheduledDebts("1200")
            << QByteArray("Restschuld steigt in 120 Monaten von 65.144 € auf 86.735 €");
        QTest::newRow("millions, paid off")
            << std::vector<float>{2345678.0f, 1000000.0f, 0.0f}
            << QByteArray("Restschuld fällt in 3 Monaten von 2.345.678 € auf 0 €");
        // The direction follows the labels: 1000.4 is labelled 1.000.
        QTest::newRow("one more digit") << std::vector<float>{999.0f, 1000.0f, 1000.4f}
                                        << QByteArray("Restschuld steigt in 3 Monaten von 999 € auf 1.000 €");
        // The raw values fall, but all three labels read 500, so the debt is described as staying
        // level.
        QTest::newRow("unchanged labels") << std::vector<float>{500.2f, 500.1f, 499.9f}
                                          << QByteArray("Restschuld bleibt in 3 Monaten bei 500 €");
        // A last value below zero is spoken as "unter 0 €" rather than as a negative amount.
        QTest::newRow("below zero") << std::vector<float>{100.0f, 50.0f, -10.0f}
                                    << QByteArray("Restschuld fällt in 3 Monaten von 100 € auf unter 0 €");
        // When no value can be drawn, only the axis is left, and the description says that the
        // debt cannot be shown.
        QTest::newRow("axis only")
            << std::vector<float>{std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::infinity()}
            << QByteArray("Restschuld Verlauf ohne Kurve, die Restschuld lässt sich nicht "
                          "darstellen");
    }

    void chartInWords()
    {
        QFETCH(std::vector<float>, remainingDebts);
        QFETCH(QByteArray, description);
        // The text is built from the laid-out chart, so the figures spoken are those its labels
        // show.
        QCOMPARE(Bytes(DescribeDebtChart(ChartOf(remainingDebts))), description);
    }
};

// The slots run without creating an application object. The included .moc file supplies the
// meta-object code for the Q_OBJECT class defined in this .cpp file.
QTEST_APPLESS_MAIN(SpokenTextsTest)
#include "SpokenTextsTest.moc"
