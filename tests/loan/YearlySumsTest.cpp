// The plan's sums per year, in whole cents of the figures as the list
// shows them.
#include "loan/LoanParameters.h"
#include "loan/NumberText.h"
#include "loan/Schedule.h"
#include "loan/YearlySums.h"

#include <QtTest/QTest>

#include <cstdint>
#include <limits>

using namespace tilgomat;

namespace {

constexpr std::int64_t largestCents = std::numeric_limits<std::int64_t>::max();
constexpr float floatInfinity = std::numeric_limits<float>::infinity();

Schedule PlanOf(const LoanInputs& inputs)
{
    Schedule plan;
    BuildSchedule(ParseLoanInputs(inputs), ScheduleMode::Plan, plan);
    return plan;
}

// A listed figure read the way a person adding up the list reads it: the
// digits without the point.
std::int64_t ListedCents(float amount)
{
    return QByteArray::fromStdString(FormatReal(amount, 2)).replace('.', "").toLongLong();
}

} // namespace

Q_DECLARE_METATYPE(tilgomat::LoanInputs)
Q_DECLARE_METATYPE(tilgomat::Cents)

class YearlySumsTest : public QObject {
    Q_OBJECT

private slots:
    // Every year holds twelve months but the last, which holds what is
    // left; each sum equals the listed rows added up.
    void sumsPerYear_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("years");
        QTest::newRow("start-up: 14 years and 11 months") << LoanInputs{"65000", "6000", 450, 10}
                                                          << 179 << 15;
        QTest::newRow("paid off in month 21") << LoanInputs{"10000", "6000", 450, 10} << 21 << 2;
        QTest::newRow("exactly two years") << LoanInputs{"11010", "6000", 450, 2} << 24 << 2;
        QTest::newRow("one month") << LoanInputs{"500", "6002.4", 450, 10} << 1 << 1;
        QTest::newRow("no month") << LoanInputs{"0", "6000", 450, 10} << 0 << 0;
    }

    void sumsPerYear()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(int, months);
        QFETCH(int, years);
        const Schedule plan = PlanOf(inputs);
        QCOMPARE(int(plan.size()), months);

        const std::vector<YearSums> sums = SumPerYear(plan);

        QCOMPARE(int(sums.size()), years);
        std::int64_t totalPayment = 0;
        for (std::size_t index = 0; index < sums.size(); ++index) {
            const YearSums& year = sums[index];
            QCOMPARE(year.year, std::int32_t(index + 1));
            const int first = 12 * int(index) + 1;
            QCOMPARE(year.lastMonth, std::min(first + 11, months));
            std::int64_t payment = 0, principal = 0, interest = 0;
            for (int month = first; month <= year.lastMonth; ++month) {
                payment += ListedCents(plan[month - 1].payment);
                principal += ListedCents(plan[month - 1].principal);
                interest += ListedCents(plan[month - 1].interest);
            }
            QCOMPARE(year.payment, Cents(payment));
            QCOMPARE(year.principal, Cents(principal));
            QCOMPARE(year.interest, Cents(interest));
            QCOMPARE(year.remainingDebt, plan[year.lastMonth - 1].remainingDebt);
            totalPayment += payment;
        }
        const PlanTotals totals = SumOfYears(sums);
        QCOMPARE(totals.payment, Cents(totalPayment));
        if (months > 0)
            QCOMPARE(sums.back().remainingDebt, 0.0f);
    }

    // The figures a borrower checks against the main window and the bank.
    void startUpYears()
    {
        const std::vector<YearSums> sums = SumPerYear(PlanOf({"65000", "6000", 450, 10}));
        QCOMPARE(sums[0].payment, Cents(600000));
        // The main window's Restschuld after 10 years: 26255.51.
        QCOMPARE(FormatReal(sums[9].remainingDebt, 2), std::string("26255.51"));
        QCOMPARE(sums[14].lastMonth, 179);
        // Zins Ges. of month 179 reads 24294.53, summed in floats; the
        // listed interest adds up to 4 cents less.
        QCOMPARE(SumOfYears(sums).interest, Cents(2429449));
    }

    void centsAsShown_data()
    {
        QTest::addColumn<float>("amount");
        QTest::addColumn<Cents>("expected");
        QTest::newRow("zero") << 0.0f << Cents(0);
        QTest::newRow("start-up interest") << 243.75f << Cents(24375);
        QTest::newRow("tie shown as printf rounds it") << 0.125f << Cents(12);
        QTest::newRow("negative") << -43.75f << Cents(-4375);
        QTest::newRow("negative, shown as -0.00") << -0.001f << Cents(0);
        QTest::newRow("float above the cent") << 1.005f << Cents(100);
        QTest::newRow("16 digits, as the float holds them") << 9e15f << Cents(899999981581107200);
        QTest::newRow("20 digits: beyond 64 bits") << 1e20f << Cents();
        QTest::newRow("inf") << floatInfinity << Cents();
        QTest::newRow("-inf") << -floatInfinity << Cents();
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << Cents();
    }

    void centsAsShown()
    {
        QFETCH(float, amount);
        QFETCH(Cents, expected);
        QCOMPARE(CentsAsShown(amount), expected);
    }

    void addingStaysWithin64Bits()
    {
        QCOMPARE(AddCents(Cents(largestCents - 1), Cents(1)), Cents(largestCents));
        QCOMPARE(AddCents(Cents(largestCents), Cents(1)), Cents());
        QCOMPARE(AddCents(Cents(-largestCents), Cents(-1)), Cents());
        QCOMPARE(AddCents(Cents(-5), Cents(3)), Cents(-2));
        QCOMPARE(AddCents(Cents(), Cents(3)), Cents());

        // A credit beyond 64 bits of cents gives no sum, and no wrong one.
        const std::vector<YearSums> sums = SumPerYear(PlanOf({"99999999999999999999", "1e21", 450, 10}));
        QCOMPARE(sums.size(), std::size_t(1));
        QCOMPARE(sums[0].payment, Cents());
        QCOMPARE(SumOfYears(sums).payment, Cents());
        QCOMPARE(sums[0].remainingDebt, 0.0f);
    }

    void centsText_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("zero") << qint64(0) << QByteArray("0.00");
        QTest::newRow("one cent") << qint64(1) << QByteArray("0.01");
        QTest::newRow("negative") << qint64(-4375) << QByteArray("-43.75");
        QTest::newRow("largest") << qint64(largestCents) << QByteArray("92233720368547758.07");
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min()
                                  << QByteArray("-92233720368547758.08");
    }

    void centsText()
    {
        QFETCH(qint64, cents);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(CentsText(cents)), expected);
    }
};

QTEST_APPLESS_MAIN(YearlySumsTest)
#include "YearlySumsTest.moc"
