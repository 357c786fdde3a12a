// The effective yearly rate of the price regulations: the payments to the
// cent at l/12 years against the payout a month before the first of them.
#include "loan/EffectiveRate.h"
#include "loan/LoanParameters.h"
#include "loan/Schedule.h"
#include "support/KnownLoans.h"

#include <QtTest/QTest>

#include <initializer_list>

using namespace tilgomat;

namespace {

struct Plan {
    Schedule months;
    bool paidOff;
};

Plan PlanOf(const LoanInputs& inputs)
{
    Plan plan;
    plan.paidOff = BuildSchedule(ParseLoanInputs(inputs), ScheduleMode::Plan, plan.months);
    return plan;
}

// A plan that only names its credit and its payments, as a bank's example
// does: count payments of the same amount, then the further ones.
Plan Payments(float credit, int count, float payment, std::initializer_list<float> further)
{
    Plan plan{Schedule(static_cast<std::size_t>(count), ScheduleEntry{}), true};
    for (ScheduleEntry& month : plan.months)
        month.payment = payment;
    for (const float amount : further)
        plan.months.push_back(ScheduleEntry{0, amount, 0, 0, 0, 0, 0});
    plan.months.front().debtAtStart = credit;
    return plan;
}

} // namespace

Q_DECLARE_METATYPE(Plan)
Q_DECLARE_METATYPE(tilgomat::EffectiveRateOutcome)

class EffectiveRateTest : public QObject {
    Q_OBJECT

private slots:
    void rate_data()
    {
        QTest::addColumn<Plan>("plan");
        QTest::addColumn<qint64>("costCents");
        QTest::addColumn<EffectiveRateOutcome>("outcome");
        QTest::addColumn<qint64>("hundredths");

        const auto found = EffectiveRateOutcome::Found;
        const Plan startUp = PlanOf(startUpInputs);
        QTest::newRow("start-up, no costs") << startUp << qint64{0} << found << qint64{459};
        QTest::newRow("start-up, 650 € costs") << startUp << qint64{65000} << found << qint64{475};
        // The Federal Court of Justice's example: 10.100 € with 1 % costs
        // included, 83 rates of 150 € and a last one of 147,87 €.
        QTest::newRow("court's example") << Payments(10100, 83, 150, {147.87f}) << qint64{10000}
                                         << found << qint64{702};
        QTest::newRow("longest plan, 0.10 %") << PlanOf(longestInputs)
                                              << qint64{0} << found << qint64{10};
        // One payment a year after the payout: 1.045,05 € for 1.000 € is
        // 4.505 % exactly, which Newton's root puts a hair below the half.
        QTest::newRow("half a hundredth rounds up") << Payments(1000, 11, 0, {1045.05f})
                                                    << qint64{0} << found << qint64{451};
        QTest::newRow("6.125 % rounds up") << Payments(1000, 11, 0, {1061.25f}) << qint64{0}
                                           << found << qint64{613};
        QTest::newRow("a cent below the half rounds down") << Payments(1000, 11, 0, {1045.04f})
                                                           << qint64{0} << found << qint64{450};
        QTest::newRow("payments of the payout: 0 %") << Payments(1200, 12, 100, {}) << qint64{0}
                                                     << found << qint64{0};
        QTest::newRow("less paid back than paid out")
            << Payments(1200, 12, 90, {}) << qint64{0} << found << qint64{-1744};

        const auto refused = EffectiveRateOutcome::CostsRefused;
        QTest::newRow("costs of the credit") << startUp << qint64{6500000} << refused << qint64{0};
        QTest::newRow("costs above the credit") << startUp << qint64{6500001} << refused << qint64{0};
        QTest::newRow("negative costs") << startUp << qint64{-1} << refused << qint64{0};
        QTest::newRow("not paid off") << PlanOf({"65000", "2400", 450, 10}) << qint64{0}
                                      << EffectiveRateOutcome::NotPaidOff << qint64{0};
        QTest::newRow("no months") << PlanOf({"0", "6000", 450, 10}) << qint64{0}
                                   << EffectiveRateOutcome::NotPaidOff << qint64{0};
        // A cent paid out for 500 € a month: beyond any rate in hundredths.
        QTest::newRow("a rate beyond measure") << startUp << qint64{6499999}
                                               << EffectiveRateOutcome::NoRate << qint64{0};
    }

    void rate()
    {
        QFETCH(Plan, plan);
        QFETCH(qint64, costCents);
        QFETCH(EffectiveRateOutcome, outcome);
        QFETCH(qint64, hundredths);

        const EffectiveRate rate = EffectiveYearlyRate(plan.months, plan.paidOff, costCents);
        QCOMPARE(rate.outcome, outcome);
        if (outcome == EffectiveRateOutcome::Found)
            QCOMPARE(rate.hundredths, hundredths);
    }
};

QTEST_APPLESS_MAIN(EffectiveRateTest)
#include "EffectiveRateTest.moc"
