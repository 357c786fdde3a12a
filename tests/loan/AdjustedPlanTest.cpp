// The plan as a borrower adjusts it: special repayments, the rate after the
// fixed interest, the right to repay specially, and the comparison the
// adjustment dialog shows.
#include "ExactFloat.h"
#include "loan/AdjustedPlan.h"
#include "loan/AdjustmentEffect.h"
#include "loan/CalendarMonth.h"
#include "loan/LoanParameters.h"
#include "loan/NumberText.h"
#include "loan/PlanAdjustment.h"
#include "loan/RepaymentRight.h"
#include "loan/Schedule.h"
#include "support/KnownLoans.h"

#include <QtTest/QTest>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

using namespace tilgomat;

namespace {

const LoanParameters startUp = ParseLoanInputs(startUpInputs);
// The month of the first rate. `outcome` turns a month count into the last rate's month with
// `MonthsLater(july2027, months - 1)`. For example, 179 months gives 178 months later: 14 years
// and 10 months after 07.2027, which is 05.2042.
const CalendarMonth july2027{2027, 7};

// The adjustment the dialog starts from for `startUp`. `proposedIsThePlainPlan` requires that,
// with it, the adjusted plan equals the plain plan bit for bit.
PlanAdjustment Proposed()
{
    return ProposedAdjustment(startUp, july2027);
}

// Takes the base adjustment by value and overwrites only the four yearly fields. A caller can
// therefore pass another helper's result to combine changes, as in `FollowUp(4.5f, 1000,
// Yearly(...))`. When `from` lies after `to`, nothing is booked, and the plan stays the unadjusted
// one.
PlanAdjustment Yearly(float amount, std::int32_t month, std::int32_t from, std::int32_t to,
                      PlanAdjustment adjustment = Proposed())
{
    adjustment.yearlyRepayment = amount;
    adjustment.yearlyRepaymentMonth = month;
    adjustment.firstRepaymentYear = from;
    adjustment.lastRepaymentYear = to;
    return adjustment;
}

// Same pattern as `Yearly`, for the single repayment. A month before the first rate (06.2027)
// books nothing, and the plan stays at 179 months.
PlanAdjustment OneOff(float amount, CalendarMonth month, PlanAdjustment adjustment = Proposed())
{
    adjustment.oneOffRepayment = amount;
    adjustment.oneOffRepaymentMonth = month;
    return adjustment;
}

// Sets the rate and yearly payment that apply after the fixed interest. With `FollowUp(6, 7200)`,
// month 121 pays 7200 / 12 = 600.
PlanAdjustment FollowUp(float interestPercent, float yearlyPayment,
                        PlanAdjustment adjustment = Proposed())
{
    adjustment.followUpInterestPercent = interestPercent;
    adjustment.followUpYearlyPayment = yearlyPayment;
    return adjustment;
}

// Has no default base, so it always wraps another helper. Hundredths of a percent: 500 is 5 %, 333
// is 3,33 %.
PlanAdjustment Right(std::int32_t hundredths, PlanAdjustment adjustment)
{
    adjustment.repaymentRightHundredths = hundredths;
    return adjustment;
}

// Compares the raw bit patterns of seven 32-bit words, so `std::bit_cast` only compiles while
// `ScheduleEntry` is exactly 28 bytes. Unlike `==` on floats, 0.0 and -0.0 count as different,
// which makes "bit for bit" literal.
bool SameBits(const ScheduleEntry& first, const ScheduleEntry& second)
{
    return std::bit_cast<std::array<std::uint32_t, 7>>(first)
        == std::bit_cast<std::array<std::uint32_t, 7>>(second);
}

// The seven figures expected for one month. `bookedMonth` compares each one by name with
// `COMPARE_EXACT_FLOAT`, so the literals below are written with every digit of their float value.
struct Row {
    float debtAtStart, payment, principal, interest, interestToDate, remainingDebt, paidToDate;
};

} // namespace

// Custom types need these declarations, at global scope, before `QTest::addColumn` can hold them
// in a data row.
Q_DECLARE_METATYPE(tilgomat::LoanInputs)
Q_DECLARE_METATYPE(tilgomat::PlanAdjustment)
Q_DECLARE_METATYPE(Row)

class AdjustedPlanTest : public QObject {
    Q_OBJECT

private slots:
    // Nothing adjusted, the plan is the plain plan bit for bit, and it
    // fails where the plain plan fails.
    void proposedIsThePlainPlan_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::newRow("start-up") << startUpInputs;
        // 10.000 € repaid at 500 € a month ends well inside the 10 years of fixed interest.
        QTest::newRow("paid off before the fixed interest ends") << LoanInputs{"10000", "6000", 450, 10};
        // The monthly rate is 500,20 €, but the last month owes the 500 € debt plus 500 × 4,5 % /
        // 12 = 1,875 € of interest, so the final payment exceeds the monthly one.
        QTest::newRow("final payment above the monthly") << LoanInputs{"500", "6002.4", 450, 10};
        // The first month's interest, 65000 × 4,5 % / 12 = 243,75 €, exceeds the 200 € rate, so
        // the plain plan fails, and the adjusted plan must fail the same way.
        QTest::newRow("payment below the interest") << LoanInputs{"65000", "2400", 450, 10};
        QTest::newRow("no credit") << LoanInputs{"0", "6000", 450, 10};
        QTest::newRow("longest plan") << longestInputs;
        QTest::newRow("15 %, 50 years") << LoanInputs{"240000", "40000", 1500, 50};
    }

    // Both plans are built from the same parameters in `Plan` mode. The adjusted builder must
    // return the same paid-off flag, the same number of months and identical months, and book no
    // special repayment.
    void proposedIsThePlainPlan()
    {
        QFETCH(LoanInputs, inputs);
        const LoanParameters parameters = ParseLoanInputs(inputs);
        Schedule plain;
        const bool plainPaidOff = BuildSchedule(parameters, ScheduleMode::Plan, plain);
        AdjustedPlan adjusted;
        QCOMPARE(BuildAdjustedPlan(parameters, july2027, ProposedAdjustment(parameters, july2027),
                                   adjusted),
                 plainPaidOff);
        QCOMPARE(adjusted.months.size(), plain.size());
        for (std::size_t index = 0; index < plain.size(); ++index) {
            // Reports months counted from 1, as the table shows them.
            if (!SameBits(adjusted.months[index], plain[index]))
                QFAIL(qPrintable(QString("month %1 differs").arg(index + 1)));
        }
        QVERIFY(adjusted.specialRepayments.empty());
    }

    void outcome_data()
    {
        // The sums are checked as `FormatReal` text with two decimals, and the last rate as
        // "MM.YYYY" text. A float sum is thus tested to the cent after rounding, not bit for bit.
        QTest::addColumn<PlanAdjustment>("adjustment");
        QTest::addColumn<bool>("paidOff");
        QTest::addColumn<int>("months");
        QTest::addColumn<QByteArray>("lastRate");
        QTest::addColumn<QByteArray>("interest");   // the last "Zins Ges."
        QTest::addColumn<QByteArray>("paid");       // the last "Gezahlter Betrag"
        QTest::addColumn<int>("specialRepayments");

        // The unadjusted baseline: the rows with nothing booked must reproduce exactly these
        // figures.
        QTest::newRow("nothing adjusted") << Proposed() << true << 179 << QByteArray("05.2042")
                                          << QByteArray("24294.53") << QByteArray("89295.00") << 0;
        // Ten Decembers of 1.000 € shorten the plan by 30 months, to 149.
        QTest::newRow("yearly, December 2027-2036")
            << Yearly(1000, 12, 2027, 2036) << true << 149 << QByteArray("11.2039")
            << QByteArray("19408.66") << QByteArray("84409.00") << 10;
        QTest::newRow("one-off 06.2030") << OneOff(5000, {2030, 6}) << true << 163
                                         << QByteArray("01.2041") << QByteArray("21014.14")
                                         << QByteArray("86014.00") << 1;
        // The issue expected 06.2038 and 17.003,05 €; every month computed
        // by hand in double precision also gives 08.2038 and 16.977,71 €.
        QTest::newRow("yearly and one-off") << ExampleAdjustment() << true << 134 << QByteArray("08.2038")
                                            << QByteArray("16977.72") << QByteArray("81978.00")
                                            << 11;
        // The same ten repayments made in July end in the same month as December ones. They still
        // save about 266 € more interest, because the debt falls five months earlier each year.
        QTest::newRow("yearly in July, the first rate's month")
            << Yearly(1000, 7, 2027, 2036) << true << 149 << QByteArray("11.2039")
            << QByteArray("19142.85") << QByteArray("84143.00") << 10;
        QTest::newRow("bis before von: no yearly repayment")
            << Yearly(1000, 12, 2036, 2027) << true << 179 << QByteArray("05.2042")
            << QByteArray("24294.53") << QByteArray("89295.00") << 0;
        QTest::newRow("one-off before the first rate") << OneOff(5000, {2027, 6}) << true << 179
                                                       << QByteArray("05.2042")
                                                       << QByteArray("24294.53")
                                                       << QByteArray("89295.00") << 0;
        // A dearer follow-up rate with a larger rate still pays off, in 170 months.
        QTest::newRow("follow-up 6 %, 7200 a year")
            << FollowUp(6, 7200) << true << 170 << QByteArray("08.2041") << QByteArray("24704.64")
            << QByteArray("89705.00") << 0;
        // The one-off exceeds the remaining debt, so only the debt is booked and 06.2030 (month
        // 36) is the last rate.
        QTest::newRow("final repayment capped at the debt")
            << OneOff(100000, {2030, 6}) << true << 36 << QByteArray("06.2030")
            << QByteArray("8143.06") << QByteArray("73143.00") << 1;
        // Booking stops once the debt is gone: three Decembers (2027 to 2029) are booked out of
        // the 73 asked for.
        QTest::newRow("yearly beyond the debt, paid off by the third")
            << Yearly(20000, 12, 2027, 2099) << true << 30 << QByteArray("12.2029")
            << QByteArray("4080.89") << QByteArray("69081.00") << 3;
        // 83.33 a month against 98.46 of interest: month 121 raises the debt.
        QTest::newRow("follow-up payment below the interest")
            << FollowUp(4.5f, 1000) << false << 121 << QByteArray("07.2037")
            << QByteArray("21353.96") << QByteArray("60083.00") << 0;
        // The July repayment lowers the debt in 07.2037, but 08.2037 raises
        // it: the plan stops there.
        QTest::newRow("special repayments do not rescue a payment below the interest")
            << FollowUp(4.5f, 1000, Yearly(3000, 7, 2037, 2099)) << false << 122
            << QByteArray("08.2037") << QByteArray("21441.22") << QByteArray("63166.00") << 1;
    }

    // Rebuilds the plan for each row and checks the result flag, the length and the last month's
    // totals. Only a paid-off plan must end at exactly zero debt; a failing plan ends in the month
    // whose debt rose.
    void outcome()
    {
        QFETCH(PlanAdjustment, adjustment);
        QFETCH(bool, paidOff);
        QFETCH(int, months);
        QFETCH(QByteArray, lastRate);
        QFETCH(QByteArray, interest);
        QFETCH(QByteArray, paid);
        QFETCH(int, specialRepayments);

        AdjustedPlan plan;
        QCOMPARE(BuildAdjustedPlan(startUp, july2027, adjustment, plan), paidOff);
        QCOMPARE(std::ssize(plan.months), months);
        // Example: 149 months gives `MonthsLater(july2027, 148)`, 12 years and 4 months on, which
        // is 11.2039.
        QCOMPARE(QByteArray::fromStdString(MonthText(MonthsLater(july2027, months - 1))), lastRate);
        QCOMPARE(QByteArray::fromStdString(FormatReal(plan.months.back().interestToDate, 2)), interest);
        QCOMPARE(QByteArray::fromStdString(FormatReal(plan.months.back().paidToDate, 2)), paid);
        QCOMPARE(std::ssize(plan.specialRepayments), specialRepayments);
        if (paidOff)
            QCOMPARE(plan.months.back().remainingDebt, 0.0f);
    }

    // A month with a special repayment, bit for bit: Zins and Zins Ges. as
    // without it, Zahlung and Tilgung grown by it, the debt lowered by it.
    void bookedMonth_data()
    {
        QTest::addColumn<PlanAdjustment>("adjustment");
        QTest::addColumn<int>("month");
        QTest::addColumn<float>("specialRepayment");   // 0: none booked in the month
        QTest::addColumn<Row>("row");

        // Months are counted from 1 (1 is 07.2027). The row expects the figures of the plan
        // without any booking in that month.
        QTest::newRow("12.2027, before: as the plain plan")
            << ExampleAdjustment() << 5 << 0.0f
            << Row{63969.21875f, 500, 260.11541748046875f, 239.8845672607421875f, 1209.1044921875f,
                   63709.1015625f, 2500};
        // Payment 500 + 1000 = 1500. Principal 260,11 (the normal share) + 1000 = 1261,09.
        // Interest is unchanged. The debt is 63709,10 − 1261,09 = 62448,01, and paid to date is
        // 2500 + 1500 = 4000.
        QTest::newRow("12.2027, 1.000 €")
            << ExampleAdjustment() << 6 << 1000.0f
            << Row{63709.1015625f, 1500, 1261.0908203125f, 238.9091339111328125f,
                   1448.013671875f, 62448.01171875f, 4000};
        // The next month's interest follows the lowered debt: 62448,01 × 4,5 % / 12 = 234,18.
        QTest::newRow("01.2028, interest on the lowered debt")
            << ExampleAdjustment() << 7 << 0.0f
            << Row{62448.01171875f, 500, 265.8199462890625f, 234.1800384521484375f,
                   1682.1937255859375f, 62182.19140625f, 4500};
        QTest::newRow("06.2030, the one-off")
            << ExampleAdjustment() << 36 << 5000.0f
            << Row{52235.9453125f, 5500, 5304.115234375f, 195.884796142578125f, 7931.822265625f,
                   46931.83203125f, 26000};
        // The capped amount is the debt left after the normal principal: 55435,18 − (500 − 207,88)
        // = 55143,07 is booked. The payment is then debt plus interest, 55435,18 + 207,88 =
        // 55643,07, and the remaining debt is 0.
        QTest::newRow("06.2030, capped at the debt")
            << OneOff(100000, {2030, 6}) << 36 << 55143.06640625f
            << Row{55435.18359375f, 55643.06640625f, 55435.18359375f, 207.8819427490234375f,
                   8143.064453125f, 0, 73143};
        // Still at 4,5 %: 26655,55 × 4,5 % / 12 = 99,96 of interest.
        QTest::newRow("06.2037, the fixed interest's last month")
            << FollowUp(6, 7200) << 120 << 0.0f
            << Row{26655.5546875f, 500, 400.04168701171875f, 99.9583282470703125f,
                   21255.498046875f, 26255.513671875f, 60000};
        // The follow-up takes over in month 121: the payment is 7200 / 12 = 600, and the interest
        // is 26255,51 × 6 % / 12 = 131,28.
        QTest::newRow("07.2037, the follow-up rate's first month")
            << FollowUp(6, 7200) << 121 << 0.0f
            << Row{26255.513671875f, 600, 468.722412109375f, 131.2775726318359375f,
                   21386.775390625f, 25786.791015625f, 60600};
    }

    // The builder's result is ignored; only the month's figures matter. The `QVERIFY` keeps the
    // index inside the plan before it is used.
    void bookedMonth()
    {
        QFETCH(PlanAdjustment, adjustment);
        QFETCH(int, month);
        QFETCH(float, specialRepayment);
        QFETCH(Row, row);

        AdjustedPlan plan;
        BuildAdjustedPlan(startUp, july2027, adjustment, plan);
        QVERIFY(month <= std::ssize(plan.months));
        const ScheduleEntry& entry = plan.months[static_cast<std::size_t>(month - 1)];
        COMPARE_EXACT_FLOAT(entry.debtAtStart, row.debtAtStart);
        COMPARE_EXACT_FLOAT(entry.payment, row.payment);
        COMPARE_EXACT_FLOAT(entry.principal, row.principal);
        COMPARE_EXACT_FLOAT(entry.interest, row.interest);
        COMPARE_EXACT_FLOAT(entry.interestToDate, row.interestToDate);
        COMPARE_EXACT_FLOAT(entry.remainingDebt, row.remainingDebt);
        COMPARE_EXACT_FLOAT(entry.paidToDate, row.paidToDate);

        // Special repayments record a month index counted from 0, hence `month - 1`. A month with
        // none leaves `booked` at 0, matching the rows that expect 0.
        float booked = 0;
        for (const SpecialRepayment& repayment : plan.specialRepayments) {
            if (repayment.month == static_cast<std::size_t>(month - 1))
                booked = repayment.amount;
        }
        COMPARE_EXACT_FLOAT(booked, specialRepayment);
    }

    // Each calendar year of the fixed interest (07.2027 to 06.2037) against
    // the right, 5 % of 65.000 € = 3.250,00 € unless said otherwise.
    void repaymentRight_data()
    {
        QTest::addColumn<PlanAdjustment>("adjustment");
        // The right and the excess per year in whole cents. The two lists run in parallel and in
        // year order.
        QTest::addColumn<qint64>("rightCents");
        QTest::addColumn<QList<int>>("yearsOver");
        QTest::addColumn<QList<qint64>>("centsOver");

        QTest::newRow("nothing adjusted") << Proposed() << qint64{325000} << QList<int>{}
                                          << QList<qint64>{};
        // In 2030 the December 1.000 € and the June 5.000 € one-off add up to 6.000 € in one
        // calendar year.
        QTest::newRow("2030: yearly and one-off together")
            << ExampleAdjustment() << qint64{325000} << QList<int>{2030} << QList<qint64>{600000};
        // Equal to the right is not over it: only amounts above 325000 cents are listed.
        QTest::newRow("exactly the right") << Yearly(3250, 12, 2027, 2036) << qint64{325000}
                                           << QList<int>{} << QList<qint64>{};
        QTest::newRow("a euro over, every year")
            << Yearly(3251, 3, 2028, 2030) << qint64{325000} << QList<int>{2028, 2029, 2030}
            << QList<qint64>{325100, 325100, 325100};
        QTest::newRow("the fixed interest's last month counts")
            << OneOff(4000, {2037, 6}) << qint64{325000} << QList<int>{2037} << QList<qint64>{400000};
        QTest::newRow("after the fixed interest, no right to check")
            << OneOff(4000, {2037, 7}) << qint64{325000} << QList<int>{} << QList<qint64>{};
        // With a 0 % right, even 1 € (100 cents) is over.
        QTest::newRow("a right of 0 %") << Right(0, OneOff(1, {2028, 1})) << qint64{0}
                                        << QList<int>{2028} << QList<qint64>{100};
        // 3,33 % of 65.000 € = 2.164,50 €, so a single 2.165 € is 50 cents over.
        QTest::newRow("a right of 3,33 %: 2.164,50 €")
            << Right(333, Yearly(2165, 1, 2028, 2028)) << qint64{216450} << QList<int>{2028}
            << QList<qint64>{216500};
        // Only what the plan books counts: 20.000 € a year pays the loan off
        // with 14.080,88 € in 2029, and the years after repay nothing.
        QTest::newRow("only what is booked")
            << Right(2500, Yearly(20000, 12, 2027, 2036)) << qint64{1625000}
            << QList<int>{2027, 2028} << QList<qint64>{2000000, 2000000};
    }

    // Checks the right against the plan just built, so only amounts the plan actually booked
    // count. Years and cents are copied into lists so that the order is compared as well.
    void repaymentRight()
    {
        QFETCH(PlanAdjustment, adjustment);
        QFETCH(qint64, rightCents);
        QFETCH(QList<int>, yearsOver);
        QFETCH(QList<qint64>, centsOver);

        AdjustedPlan plan;
        BuildAdjustedPlan(startUp, july2027, adjustment, plan);
        const RepaymentRightCheck check = CheckRepaymentRight(startUp, july2027, adjustment, plan);
        QVERIFY(check.right.has_value());
        QCOMPARE(*check.right, rightCents);
        QList<int> years;
        QList<qint64> cents;
        for (const YearOverRight& year : check.yearsOver) {
            years.append(year.year);
            cents.append(year.cents);
        }
        QCOMPARE(years, yearsOver);
        QCOMPARE(cents, centsOver);
    }

    // The right is a share of the credit as the documents list it, half a
    // cent up, not of the float behind it: 100.000,30 € is 100000.296875.
    void repaymentRightOfTheListedCredit_data()
    {
        QTest::addColumn<QString>("credit");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<qint64>("rightCents");
        // 5 % of the listed 100.000,30 € is 5.000,015 €, which rounds half up to 5.000,02 €. Taken
        // from the float 100000.296875, it would round to 5.000,01 €.
        QTest::newRow("5 % of 100.000,30 €") << "100000.30" << 500 << qint64{500002};
        // Half of one cent is 0,005 €, which rounds up to 1 cent.
        QTest::newRow("half a cent up") << "0.01" << 5000 << qint64{1};
        // Floats near a million lie 0,0625 apart, so "1000000.05" is stored as 1000000.0625 and
        // listed as 1.000.000,06 €. 100 % of that is 100000006 cents.
        QTest::newRow("100 % of 1.000.000,05 €, listed 1.000.000,06 €")
            << "1000000.05" << 10000 << qint64{100000006};
    }

    // Only the credit text and the share change. An empty plan is passed because these rows check
    // the right itself, not any year over it.
    void repaymentRightOfTheListedCredit()
    {
        QFETCH(QString, credit);
        QFETCH(int, hundredths);
        QFETCH(qint64, rightCents);
        LoanInputs inputs = startUpInputs;
        inputs.creditText = credit.toStdString();
        const LoanParameters parameters = ParseLoanInputs(inputs);
        PlanAdjustment adjustment = ProposedAdjustment(parameters, july2027);
        adjustment.repaymentRightHundredths = hundredths;
        const RepaymentRightCheck check
            = CheckRepaymentRight(parameters, july2027, adjustment, AdjustedPlan{});
        QCOMPARE(check.right, std::optional<std::int64_t>{rightCents});
    }

    // The figures the dialog shows for the example, with 650 € of costs.
    void effectOfTheExampleAdjustment()
    {
        // 65000 cents are 650 € of costs, which feed the effective rate.
        PlanAdjustment adjustment = ExampleAdjustment();
        adjustment.costCents = 65000;
        // Builds both the unadjusted and the adjusted plan itself. 45 months earlier is 179 − 134,
        // and 731681 cents saved is 2429453 − 1697772. 475 hundredths is an effective rate of 4,75
        // %.
        const AdjustmentEffect effect = EffectOfAdjustment(startUp, july2027, adjustment);

        QVERIFY(effect.unadjusted.paidOff);
        QCOMPARE(effect.unadjusted.months, 179);
        QCOMPARE(MonthText(effect.unadjusted.lastRate), std::string("05.2042"));
        QCOMPARE(effect.unadjusted.interest, Cents{2429453});
        QVERIFY(effect.adjusted.paidOff);
        QCOMPARE(effect.adjusted.months, 134);
        QCOMPARE(MonthText(effect.adjusted.lastRate), std::string("08.2038"));
        QCOMPARE(effect.adjusted.interest, Cents{1697772});
        QCOMPARE(effect.monthsEarlier, 45);
        QCOMPARE(effect.interestSaved, Cents{731681});
        QCOMPARE(MonthText(effect.fixedInterestEnd), std::string("06.2037"));
        QVERIFY(effect.debtAtFixedInterestEnd.has_value());
        QCOMPARE(FormatReal(*effect.debtAtFixedInterestEnd, 2), std::string("6785.87"));
        QCOMPARE(effect.effectiveRate.outcome, EffectiveRateOutcome::Found);
        QCOMPARE(effect.effectiveRate.hundredths, 475);
        QCOMPARE(effect.repaymentRight.yearsOver.size(), std::size_t{1});
        QCOMPARE(effect.repaymentRight.yearsOver[0].year, 2030);
    }

    // The Restschuld at the fixed interest's end where the plan does not
    // reach it: 0 when paid off before, none when it stops unpaid before.
    void debtAtFixedInterestEnd_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<PlanAdjustment>("adjustment");
        QTest::addColumn<bool>("known");
        QTest::addColumn<float>("debt");

        // Paid off before 06.2037, so the debt at the fixed interest's end is known and 0.
        QTest::newRow("paid off in 06.2030") << startUpInputs << OneOff(100000, {2030, 6}) << true
                                             << 0.0f;
        // 243,75 € of interest against a 200 € rate stops the plan in its first month, so no debt
        // at 06.2037 can be given.
        QTest::newRow("plan stops in month 1")
            << LoanInputs{"65000", "2400", 450, 10}
            << ProposedAdjustment(ParseLoanInputs({"65000", "2400", 450, 10}), july2027) << false
            << 0.0f;
        // The plan runs unchanged until 06.2037, so month 120's remaining debt is the same
        // 26.255,51 € as in the 6 % follow-up row above.
        QTest::newRow("plan stops after the fixed interest") << startUpInputs << FollowUp(4.5f, 1000)
                                                             << true << 26255.513671875f;
    }

    void debtAtFixedInterestEnd()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(PlanAdjustment, adjustment);
        QFETCH(bool, known);
        QFETCH(float, debt);

        const AdjustmentEffect effect
            = EffectOfAdjustment(ParseLoanInputs(inputs), july2027, adjustment);
        QCOMPARE(effect.debtAtFixedInterestEnd.has_value(), known);
        if (known)
            COMPARE_EXACT_FLOAT(*effect.debtAtFixedInterestEnd, debt);
    }
};

// The tests need no `QApplication`. The moc file must be included because the test class with
// `Q_OBJECT` lives in this .cpp.
QTEST_APPLESS_MAIN(AdjustedPlanTest)
#include "AdjustedPlanTest.moc"
