// The texts the main window shows: the captions beside the sliders, the
// monthly payment and the balance after the fixed-interest years.
#include "loan/LoanParameters.h"
#include "loan/ResultTexts.h"
#include "loan/Schedule.h"

#include <QtTest/QTest>

#include <string>

using namespace tilgomat;

namespace {

// The texts for one reading of the inputs, from the summary schedule built
// from that same reading, as the main window makes them.
ResultTexts TextsFor(const LoanInputs& inputs, Schedule& summary)
{
    // One set of parsed parameters feeds both the build and the texts, so the texts describe
    // exactly the schedule left in summary.
    const LoanParameters parameters = ParseLoanInputs(inputs);
    // The summary is filled through the caller's reference, so tests can check its length as well;
    // the build's return value is not used here.
    BuildSchedule(parameters, ScheduleMode::Summary, summary);
    return MakeResultTexts(parameters, summary);
}

// The three balance fields in the order of the window's rows: remaining debt,
// interest and paid so far; empty when the fields keep their previous texts.
QByteArray BalanceFields(const ResultTexts& texts)
{
    // With no balance, the three window fields keep their texts and the helper returns an empty
    // QByteArray.
    if (!texts.balance)
        return {};
    // The three texts are joined with single spaces, so one table cell compares all of them at
    // once.
    return QByteArray::fromStdString(texts.balance->remainingDebt + " "
                                     + texts.balance->interestToDate + " "
                                     + texts.balance->paidToDate);
}

} // namespace

// Each slot runs once per row of its _data table, building fresh parameters from texts and slider
// positions.
class ResultTextsTest : public QObject {
    Q_OBJECT

private slots:
    void parameterCaptions_data();
    void parameterCaptions();
    void monthlyPayment_data();
    void monthlyPayment();
    void balanceFields_data();
    void balanceFields();
};

void ResultTextsTest::parameterCaptions_data()
{
    QTest::addColumn<int>("interestPosition");
    QTest::addColumn<int>("years");
    QTest::addColumn<QString>("interest");
    QTest::addColumn<QString>("fixedYears");
    QTest::addColumn<QString>("balanceFrame");

    // The rows show the interest position is read in hundredths of a percent: 450 gives 4.50% and
    // 1500 gives 15.00%.
    QTest::newRow("start-up") << 450 << 10 << "Nominal Zins: 4.50%" << "Zinsfestschr. 10 Jahre"
                              << "Bilanz nach: 10 Jahren";
    QTest::newRow("interest one step up") << 451 << 10 << "Nominal Zins: 4.51%"
                                          << "Zinsfestschr. 10 Jahre" << "Bilanz nach: 10 Jahren";
    // 4.55000019073486328125 is stored; the caption rounds it back.
    QTest::newRow("stored above the step") << 455 << 10 << "Nominal Zins: 4.55%"
                                           << "Zinsfestschr. 10 Jahre" << "Bilanz nach: 10 Jahren";
    // One year keeps the plural wording "1 Jahre" and "1 Jahren".
    QTest::newRow("lowest") << 10 << 1 << "Nominal Zins: 0.10%" << "Zinsfestschr. 1 Jahre"
                            << "Bilanz nach: 1 Jahren";
    QTest::newRow("highest") << 1500 << 50 << "Nominal Zins: 15.00%" << "Zinsfestschr. 50 Jahre"
                             << "Bilanz nach: 50 Jahren";
}

void ResultTextsTest::parameterCaptions()
{
    QFETCH(int, interestPosition);
    QFETCH(int, years);
    QFETCH(QString, interest);
    QFETCH(QString, fixedYears);
    QFETCH(QString, balanceFrame);

    // Credit and payment stay at 65000 and 6000; only the interest position and years vary between
    // rows.
    const ParameterCaptions captions
        = MakeParameterCaptions(ParseLoanInputs({"65000", "6000", interestPosition, years}));
    QCOMPARE(QString::fromStdString(captions.interest), interest);
    QCOMPARE(QString::fromStdString(captions.fixedYears), fixedYears);
    QCOMPARE(QString::fromStdString(captions.balanceFrame), balanceFrame);
}

// The twelfth is rounded to whole euros, ties to even, straight from double.
void ResultTextsTest::monthlyPayment_data()
{
    QTest::addColumn<QByteArray>("credit");
    QTest::addColumn<QByteArray>("yearlyPayment");
    QTest::addColumn<QString>("label");

    // 6000 / 12 = 500.
    QTest::newRow("start-up") << QByteArray("65000") << QByteArray("6000") << "(=500 €/Monat)";
    // 6006 / 12 = 500.5, a tie that goes to the even 500.
    QTest::newRow("500.5 to even") << QByteArray("65000") << QByteArray("6006")
                                   << "(=500 €/Monat)";
    // 6018 / 12 = 501.5, a tie that goes to the even 502.
    QTest::newRow("501.5 to even") << QByteArray("65000") << QByteArray("6018")
                                   << "(=502 €/Monat)";
    QTest::newRow("negative") << QByteArray("65000") << QByteArray("-1200") << "(=-100 €/Monat)";
    QTest::newRow("paid in two months") << QByteArray("65000") << QByteArray("480000")
                                        << "(=40000 €/Monat)";
    // -1 / 12 is about -0.083, which rounds to 0 with no minus sign.
    QTest::newRow("tiny negative, no minus zero") << QByteArray("65000") << QByteArray("-1")
                                                  << "(=0 €/Monat)";
    // 1e12 parses to the float 999999995904, and a twelfth of that is 83333332992, beyond int32.
    QTest::newRow("beyond 32 bits") << QByteArray("65000") << QByteArray("1e12")
                                    << "(=83333332992 €/Monat)";
    // 1e39 parses to float infinity, and the label shows "inf".
    QTest::newRow("infinite") << QByteArray("65000") << QByteArray("1e39") << "(=inf €/Monat)";
    QTest::newRow("minus infinite") << QByteArray("65000") << QByteArray("-1e39")
                                    << "(=-inf €/Monat)";
    // Without a single month the label is still rewritten.
    QTest::newRow("no month") << QByteArray("0") << QByteArray("6018") << "(=502 €/Monat)";
}

void ResultTextsTest::monthlyPayment()
{
    QFETCH(QByteArray, credit);
    QFETCH(QByteArray, yearlyPayment);
    QFETCH(QString, label);

    Schedule summary;
    // The interest position (450) and the years (10) are fixed, so only the two amounts vary
    // between rows.
    const ResultTexts texts
        = TextsFor({credit.toStdString(), yearlyPayment.toStdString(), 450, 10}, summary);
    QCOMPARE(QString::fromStdString(texts.monthlyPayment), label);
}

// A summary of two months or fewer leaves the balance fields and the chart as
// they were; three months are the fewest that update them.
void ResultTextsTest::balanceFields_data()
{
    QTest::addColumn<QByteArray>("credit");
    QTest::addColumn<QByteArray>("yearlyPayment");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<QByteArray>("fields");

    // These are the cents of month 120 of the start-up summary: 26255.513671875, 21255.498046875
    // and 60000.
    QTest::newRow("start-up") << QByteArray("65000") << QByteArray("6000") << 10 << 120
                              << QByteArray("26255.51 21255.50 60000.00");
    QTest::newRow("one year") << QByteArray("65000") << QByteArray("6000") << 1 << 12
                              << QByteArray("61860.78 2860.78 6000.00");
    // 1200 a year is 100 a month, below the first month's 243.75 interest, so the debt grows past
    // the credit.
    QTest::newRow("growing debt") << QByteArray("65000") << QByteArray("1200") << 10 << 120
                                  << QByteArray("86734.67 33734.72 12000.00");
    // -3 a year is -0.25 a month. Paid to date shows 0.00, not -0.00.
    QTest::newRow("payment -3: paid 0.00, no minus zero")
        << QByteArray("65000") << QByteArray("-3") << 10 << 120
        << QByteArray("101892.38 36862.35 0.00");
    // 400 a month pays off 1000 in three months, the fewest that still update the fields.
    QTest::newRow("three months update") << QByteArray("1000") << QByteArray("4800") << 10 << 3
                                         << QByteArray("0.00 6.79 1007.00");
    // 40000 a month pays off 65000 within two months.
    QTest::newRow("two months keep") << QByteArray("65000") << QByteArray("480000") << 10 << 2
                                     << QByteArray();
    // 65000 a month pays the principal in month 1, but the interest left over needs a second
    // month.
    QTest::newRow("payment equals credit: two months keep")
        << QByteArray("65000") << QByteArray("780000") << 10 << 2 << QByteArray();
    QTest::newRow("one month keeps") << QByteArray("65000") << QByteArray("1000000") << 10 << 1
                                     << QByteArray();
    // An empty or zero credit builds no month at all.
    QTest::newRow("empty credit keeps") << QByteArray("") << QByteArray("6000") << 10 << 0
                                        << QByteArray();
    QTest::newRow("zero credit keeps") << QByteArray("0") << QByteArray("6000") << 10 << 0
                                       << QByteArray();
}

void ResultTextsTest::balanceFields()
{
    QFETCH(QByteArray, credit);
    QFETCH(QByteArray, yearlyPayment);
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(QByteArray, fields);

    Schedule summary;
    const ResultTexts texts
        = TextsFor({credit.toStdString(), yearlyPayment.toStdString(), 450, years}, summary);
    // The month count is checked first, so each fields expectation is tied to how long the summary
    // was.
    QCOMPARE(std::ssize(summary), months);
    QCOMPARE(BalanceFields(texts), fields);
}

QTEST_APPLESS_MAIN(ResultTextsTest)
#include "ResultTextsTest.moc"
