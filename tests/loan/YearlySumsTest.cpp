// The plan's sums per calendar year, in whole cents of the figures as the
// list shows them.
#include "loan/AdjustedPlan.h"
#include "loan/CalendarMonth.h"
#include "loan/LoanParameters.h"
#include "loan/NumberText.h"
#include "loan/Schedule.h"
#include "loan/YearlySums.h"
#include "support/KnownLoans.h"

#include <QtTest/QTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace tilgomat;

namespace {

constexpr std::int64_t largestCents = std::numeric_limits<std::int64_t>::max();
constexpr float floatInfinity = std::numeric_limits<float>::infinity();

// A monthly payment of 583.33333 that is no whole number of cents, paid off
// in the middle of a year.
const LoanInputs brokenPaymentInputs{"50000", "7000", 300, 5};

Schedule PlanOf(const LoanInputs& inputs)
{
    Schedule plan;
    BuildSchedule(ParseLoanInputs(inputs), ScheduleMode::Plan, plan);
    return plan;
}

PlanSums SumsOf(const Schedule& plan, CalendarMonth firstRate)
{
    return SumPerCalendarYear(plan.size(), firstRate, [&plan](std::size_t index) { return plan[index]; });
}

// A listed figure read the way a person adding up the list reads it: the
// digits without the point.
std::int64_t ListedCents(float amount)
{
    return QByteArray::fromStdString(FormatReal(amount, 2)).replace('.', "").toLongLong();
}

// The example of an adjusted plan.
AdjustedPlan ExampleAdjustedPlan()
{
    AdjustedPlan plan;
    BuildAdjustedPlan(ParseLoanInputs(startUpInputs), exampleFirstRate, ExampleAdjustment(), plan);
    return plan;
}

} // namespace

Q_DECLARE_METATYPE(tilgomat::LoanInputs)
Q_DECLARE_METATYPE(tilgomat::Cents)

class YearlySumsTest : public QObject {
    Q_OBJECT

private slots:
    // Calendar years from the first rate's month, the first and the last
    // partial; every year adds up, and the years add up to the totals.
    void sumsPerCalendarYear_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<int>("firstRateMonth");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("firstYearMonths");
        QTest::addColumn<int>("lastYear");
        QTest::newRow("start-up from 01.2027") << startUpInputs << 1 << 179 << 12 << 2041;
        QTest::newRow("start-up from 07.2027: 07.2027 to 05.2042") << startUpInputs << 7 << 179 << 6 << 2042;
        QTest::newRow("start-up from 12.2027") << startUpInputs << 12 << 179 << 1 << 2042;
        QTest::newRow("payment not in whole cents, ends mid-year") << brokenPaymentInputs << 1 << 97 << 12
                                                                    << 2035;
        QTest::newRow("paid off in month 21") << LoanInputs{"10000", "6000", 450, 10} << 1 << 21 << 12
                                              << 2028;
        QTest::newRow("one month") << LoanInputs{"500", "6002.4", 450, 10} << 7 << 1 << 1 << 2027;
        QTest::newRow("no month") << LoanInputs{"0", "6000", 450, 10} << 1 << 0 << 0 << 0;
    }

    void sumsPerCalendarYear()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(int, firstRateMonth);
        QFETCH(int, months);
        QFETCH(int, firstYearMonths);
        QFETCH(int, lastYear);
        const Schedule plan = PlanOf(inputs);
        QCOMPARE(int(plan.size()), months);

        const PlanSums sums = SumsOf(plan, CalendarMonth{2027, firstRateMonth});

        if (months == 0) {
            QVERIFY(sums.years.empty());
            QCOMPARE(sums.totals.payment, Cents(0));
            return;
        }
        QCOMPARE(sums.years.front().year, 2027);
        QCOMPARE(sums.years.front().MonthCount(), firstYearMonths);
        QCOMPARE(sums.years.back().year, lastYear);
        std::int64_t debtBefore = ListedCents(plan.front().debtAtStart);
        std::int64_t interestBefore = 0;
        std::int64_t payments = 0, principals = 0, interests = 0;
        int nextMonth = 1;
        for (std::size_t index = 0; index < sums.years.size(); ++index) {
            const YearSums& year = sums.years[index];
            QCOMPARE(year.year, std::int32_t(2027 + index));
            QCOMPARE(year.firstMonth, nextMonth);
            if (index > 0 && index + 1 < sums.years.size())
                QCOMPARE(year.MonthCount(), 12);
            const ScheduleEntry& last = plan[std::size_t(year.lastMonth - 1)];
            QCOMPARE(year.remainingDebt, last.remainingDebt);
            QCOMPARE(year.sums.principal, Cents(debtBefore - ListedCents(last.remainingDebt)));
            QCOMPARE(year.sums.interest, Cents(ListedCents(last.interestToDate) - interestBefore));
            QCOMPARE(year.sums.payment, Cents(*year.sums.principal + *year.sums.interest));
            debtBefore = ListedCents(last.remainingDebt);
            interestBefore = ListedCents(last.interestToDate);
            payments += *year.sums.payment;
            principals += *year.sums.principal;
            interests += *year.sums.interest;
            nextMonth = year.lastMonth + 1;
        }
        QCOMPARE(nextMonth, months + 1);
        QCOMPARE(sums.totals.payment, Cents(payments));
        QCOMPARE(sums.totals.principal, Cents(principals));
        QCOMPARE(sums.totals.interest, Cents(interests));
        QCOMPARE(sums.totals.principal, Cents(ListedCents(plan.front().debtAtStart)));
        QCOMPARE(sums.totals.interest, Cents(ListedCents(plan.back().interestToDate)));
    }

    // The figures a borrower checks against the main window and the bank.
    void startUpFigures()
    {
        const Schedule plan = PlanOf(startUpInputs);
        const PlanSums sums = SumsOf(plan, CalendarMonth{2027, 1});
        QCOMPARE(sums.totals.principal, Cents(6500000));
        QCOMPARE(sums.totals.interest, Cents(2429453));
        QCOMPARE(sums.years[0].sums.payment, Cents(600000));
        // The ten fixed years' interest is the main window's Zinsanteil,
        // 21255.50, and year 2036 ends with its Restschuld, 26255.51.
        std::int64_t fixedYearsInterest = 0;
        for (std::size_t year = 0; year < 10; ++year)
            fixedYearsInterest += *sums.years[year].sums.interest;
        QCOMPARE(fixedYearsInterest, std::int64_t(2125550));
        const PlanSums withFixedInterest = SumPerCalendarYear(
            plan.size(), CalendarMonth{2027, 1}, [&plan](std::size_t index) { return plan[index]; }, {}, 120);
        QCOMPARE(withFixedInterest.fixedInterest->sums.interest, Cents(2125550));
        QCOMPARE(sums.years[9].year, 2036);
        QCOMPARE(FormatReal(sums.years[9].remainingDebt, 2), std::string("26255.51"));
        // Twelve payments of 500.00 in 2030, yet the listed Restschuld fell
        // from 55143.07 to 51551.02 and "Zins Ges." rose from 8143.06 to
        // 10551.02: 3592.05 + 2407.96 = 6000.01.
        QCOMPARE(sums.years[3].year, 2030);
        QCOMPARE(FormatReal(plan[35].remainingDebt, 2), std::string("55143.07"));
        QCOMPARE(FormatReal(plan[47].remainingDebt, 2), std::string("51551.02"));
        QCOMPARE(FormatReal(plan[35].interestToDate, 2), std::string("8143.06"));
        QCOMPARE(FormatReal(plan[47].interestToDate, 2), std::string("10551.02"));
        QCOMPARE(sums.years[3].sums.payment, Cents(600001));
    }

    // Special repayments summed per year as listed; Tilgung includes them,
    // so every year still adds up and the Tilgung adds up to the credit.
    void specialRepaymentsPerYear()
    {
        const AdjustedPlan plan = ExampleAdjustedPlan();
        const Schedule& months = plan.months;
        QCOMPARE(months.size(), std::size_t(134));   // 07.2027 to 08.2038
        QCOMPARE(FormatReal(months.back().interestToDate, 2), std::string("16977.72"));
        const PlanSums sums = SumPerCalendarYear(
            months.size(), CalendarMonth{2027, 7}, [&months](std::size_t index) { return months[index]; },
            plan.specialRepayments, 120);
        QCOMPARE(sums.years.size(), std::size_t(12));
        std::int64_t debtBefore = 6500000;
        for (const YearSums& year : sums.years) {
            const Cents expected = year.year == 2030 ? 600000 : year.year <= 2036 ? 100000 : 0;
            QCOMPARE(year.sums.specialRepayment, expected);
            QCOMPARE(year.sums.principal, Cents(debtBefore - ListedCents(year.remainingDebt)));
            QCOMPARE(year.sums.payment, Cents(*year.sums.principal + *year.sums.interest));
            debtBefore = ListedCents(year.remainingDebt);
        }
        QCOMPARE(sums.totals.specialRepayment, Cents(1500000));
        QCOMPARE(sums.totals.principal, Cents(6500000));
        QCOMPARE(sums.totals.interest, Cents(1697772));
        // All of them fall within the fixed interest, 07.2027 to 06.2037.
        QVERIFY(sums.fixedInterest);
        QCOMPARE(sums.fixedInterest->lastMonth, 120);
        QCOMPARE(sums.fixedInterest->sums.specialRepayment, Cents(1500000));
        QCOMPARE(sums.fixedInterest->remainingDebt, months[119].remainingDebt);
    }

    // The months of the fixed interest summed up as a year is: its Zins is
    // the main window's Zinsanteil, its Restschuld the one where the fixed
    // interest ends, not at the end of that calendar year. A plan paid off
    // before sums up all its months and leaves nothing.
    void fixedInterestSums_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<int>("firstRateMonth");
        QTest::addColumn<int>("lastMonth");
        QTest::addColumn<QByteArray>("remainingDebt");
        QTest::addColumn<QByteArray>("debtAtYearEnd");   // of the year in which it ends
        QTest::newRow("start-up from 01.2027") << startUpInputs << 1 << 120 << QByteArray("26255.51")
                                               << QByteArray("26255.51");
        QTest::newRow("240000 at 3.85 %, 15 years, from 03.2027")
            << LoanInputs{"240000", "14400", 385, 15} << 3 << 180 << QByteArray("135468.78")
            << QByteArray("127703.61");
        QTest::newRow("paid off in month 21 of 120") << LoanInputs{"10000", "6000", 450, 10} << 1 << 21
                                                     << QByteArray("0.00") << QByteArray("0.00");
    }

    void fixedInterestSums()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(int, firstRateMonth);
        QFETCH(int, lastMonth);
        QFETCH(QByteArray, remainingDebt);
        QFETCH(QByteArray, debtAtYearEnd);
        const Schedule plan = PlanOf(inputs);
        const PlanSums sums = SumPerCalendarYear(
            plan.size(), CalendarMonth{2027, firstRateMonth}, [&plan](std::size_t index) { return plan[index]; },
            {}, std::int64_t{ParseLoanInputs(inputs).fixedYears} * 12);
        QVERIFY(sums.fixedInterest);
        const FixedInterestSums& fixed = *sums.fixedInterest;
        QCOMPARE(fixed.lastMonth, lastMonth);
        QCOMPARE(QByteArray::fromStdString(FormatReal(fixed.remainingDebt, 2)), remainingDebt);
        const ScheduleEntry& last = plan[std::size_t(lastMonth - 1)];
        QCOMPARE(fixed.sums.interest, Cents(ListedCents(last.interestToDate)));
        QCOMPARE(fixed.sums.principal, Cents(ListedCents(plan.front().debtAtStart) - ListedCents(last.remainingDebt)));
        QCOMPARE(fixed.sums.payment, Cents(*fixed.sums.principal + *fixed.sums.interest));
        QCOMPARE(fixed.sums.specialRepayment, Cents(0));
        const auto endingYear = std::find_if(sums.years.begin(), sums.years.end(), [&](const YearSums& year) {
            return year.firstMonth <= lastMonth && lastMonth <= year.lastMonth;
        });
        QCOMPARE(QByteArray::fromStdString(FormatReal(endingYear->remainingDebt, 2)), debtAtYearEnd);
    }

    // Kept on purpose: a year's Zahlung is what the listed debt fell by
    // plus what the listed "Zins Ges." rose by. Those running figures are
    // 32-bit floats, rounded each month where they are stored and to the
    // cent where they are listed, so the Zahlung may differ by cents from
    // the listed payments added up: with payments of exactly 500.00 too,
    // and more where the payment itself is no whole number of cents.
    void yearlyPaymentMayDifferFromTheListedPaymentsByCents_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::newRow("start-up, every payment 500.00") << startUpInputs;
        QTest::newRow("payment not in whole cents") << brokenPaymentInputs;
    }

    void yearlyPaymentMayDifferFromTheListedPaymentsByCents()
    {
        QFETCH(LoanInputs, inputs);
        const Schedule plan = PlanOf(inputs);
        const PlanSums sums = SumsOf(plan, CalendarMonth{2027, 1});
        int yearsThatDiffer = 0;
        for (const YearSums& year : sums.years) {
            std::int64_t listedPayments = 0;
            for (int month = year.firstMonth; month <= year.lastMonth; ++month)
                listedPayments += ListedCents(plan[std::size_t(month - 1)].payment);
            const std::int64_t difference = std::llabs(*year.sums.payment - listedPayments);
            QVERIFY2(difference <= year.MonthCount(), qPrintable(QString::number(year.year)));
            yearsThatDiffer += difference != 0;
        }
        QVERIFY(yearsThatDiffer > 0);
    }

    // Every figure of a plan, its cents exactly as the list's text shows them.
    void centsAgreeWithTheListedText()
    {
        for (const LoanInputs& inputs : {startUpInputs, brokenPaymentInputs,
                                         longestInputs}) {
            for (const ScheduleEntry& month : PlanOf(inputs)) {
                for (const float amount : {month.debtAtStart, month.payment, month.principal, month.interest,
                                           month.interestToDate, month.remainingDebt}) {
                    if (CentsAsShown(amount) != Cents(ListedCents(amount)))
                        QFAIL(FormatReal(amount, 2).c_str());
                }
            }
        }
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
        QCOMPARE(SubtractCents(Cents(-largestCents), Cents(1)), Cents());
        QCOMPARE(SubtractCents(Cents(0), Cents(std::numeric_limits<std::int64_t>::min())), Cents());
        QCOMPARE(SubtractCents(Cents(5), Cents()), Cents());
        QCOMPARE(SubtractCents(Cents(5), Cents(7)), Cents(-2));

        // A credit beyond 64 bits of cents gives no sum, and no wrong one.
        const Schedule plan = PlanOf({"99999999999999999999", "1e21", 450, 10});
        const PlanSums sums = SumsOf(plan, CalendarMonth{2027, 1});
        QCOMPARE(sums.years.size(), std::size_t(1));
        QCOMPARE(sums.years[0].sums.payment, Cents());
        QCOMPARE(sums.totals.payment, Cents());
        QCOMPARE(sums.years[0].remainingDebt, 0.0f);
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
