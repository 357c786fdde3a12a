// The month-by-month build, bit for bit, and the schedule's cursor.
#include "ExactFloat.h"
#include "FakeLoanInputs.h"
#include "Schedule.h"

#include <QtTest/QTest>

#include <string>

namespace {

LoanInputs Inputs(const QByteArray& credit, const QByteArray& annualRate)
{
    LoanInputs inputs = InitialLoanInputs();
    inputs.creditText = credit.toStdString();
    inputs.annualRateText = annualRate.toStdString();
    return inputs;
}

float ScheduleEntry::*FieldNamed(const QByteArray& name)
{
    if (name == "debtAtStart") return &ScheduleEntry::debtAtStart;
    if (name == "payment") return &ScheduleEntry::payment;
    if (name == "principal") return &ScheduleEntry::principal;
    if (name == "interest") return &ScheduleEntry::interest;
    if (name == "interestToDate") return &ScheduleEntry::interestToDate;
    if (name == "remainingDebt") return &ScheduleEntry::remainingDebt;
    if (name == "paidToDate") return &ScheduleEntry::paidToDate;
    return nullptr;
}

} // namespace

class ScheduleTest : public QObject {
    Q_OBJECT

private slots:
    void workedExample_data();
    void workedExample();
    void outcome_data();
    void outcome();
    void entryValue_data();
    void entryValue();
    void slowestFallingPlan_data();
    void slowestFallingPlan();
    void cursorAfterBuild_data();
    void cursorAfterBuild();
    void emptyScheduleHasNoCurrentEntry();
    void addEntryInsertsAfterCurrent();
    void rebuildReusesStorage();
};

void ScheduleTest::workedExample_data()
{
    QTest::addColumn<bool>("planMode");
    QTest::addColumn<int>("month");
    QTest::addColumn<float>("debtAtStart");
    QTest::addColumn<float>("interest");
    QTest::addColumn<float>("payment");
    QTest::addColumn<float>("principal");
    QTest::addColumn<float>("remainingDebt");
    QTest::addColumn<float>("interestToDate");
    QTest::addColumn<float>("paidToDate");

    for (const bool planMode : {false, true}) {
        const char* mode = planMode ? "plan" : "summary";
        QTest::addRow("%s, month 1", mode)
            << planMode << 1 << 65000.0f << 243.75f << 500.0f << 256.25f << 64743.75f << 243.75f
            << 500.0f;
        QTest::addRow("%s, month 2", mode)
            << planMode << 2 << 64743.75f << 242.7890625f << 500.0f << 257.2109375f
            << 64486.5390625f << 486.5390625f << 1000.0f;
        QTest::addRow("%s, month 120", mode)
            << planMode << 120 << 26655.5546875f << 99.9583282470703125f << 500.0f
            << 400.04168701171875f << 26255.513671875f << 21255.498046875f << 60000.0f;
    }
    QTest::newRow("plan, month 179")
        << true << 179 << 293.440185546875f << 1.1004006862640380859375f
        << 294.54058837890625f << 293.440185546875f << 0.0f << 24294.525390625f << 89295.0f;
}

void ScheduleTest::workedExample()
{
    QFETCH(bool, planMode);
    QFETCH(int, month);
    QFETCH(float, debtAtStart);
    QFETCH(float, interest);
    QFETCH(float, payment);
    QFETCH(float, principal);
    QFETCH(float, remainingDebt);
    QFETCH(float, interestToDate);
    QFETCH(float, paidToDate);

    UseFakeLoanInputs(InitialLoanInputs());
    QVERIFY(BuildSchedule(planMode));
    QCOMPARE(schedule.monthCount, planMode ? 179 : 120);
    const ScheduleEntry& entry = schedule.Entry(month - 1);
    COMPARE_EXACT_FLOAT(entry.debtAtStart, debtAtStart);
    COMPARE_EXACT_FLOAT(entry.interest, interest);
    COMPARE_EXACT_FLOAT(entry.payment, payment);
    COMPARE_EXACT_FLOAT(entry.principal, principal);
    COMPARE_EXACT_FLOAT(entry.remainingDebt, remainingDebt);
    COMPARE_EXACT_FLOAT(entry.interestToDate, interestToDate);
    COMPARE_EXACT_FLOAT(entry.paidToDate, paidToDate);
}

void ScheduleTest::outcome_data()
{
    QTest::addColumn<QByteArray>("credit");
    QTest::addColumn<QByteArray>("annualRate");
    QTest::addColumn<bool>("planMode");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("months");

    QTest::newRow("500: payment equals the debt") << QByteArray("500") << QByteArray("6000")
                                                  << false << true << 2;
    QTest::newRow("500: payment exceeds the debt") << QByteArray("500") << QByteArray("6002.4")
                                                   << false << true << 1;
    QTest::newRow("10000: paid off early") << QByteArray("10000") << QByteArray("6000") << false
                                           << true << 21;
    QTest::newRow("payment below interest, summary") << QByteArray("65000") << QByteArray("2400")
                                                     << false << true << 120;
    QTest::newRow("payment below interest, plan") << QByteArray("65000") << QByteArray("2400")
                                                  << true << false << 1;
    QTest::newRow("negative payment, plan") << QByteArray("65000") << QByteArray("-1200") << true
                                            << false << 1;
    QTest::newRow("credit 0, summary") << QByteArray("0") << QByteArray("6000") << false << true
                                       << 0;
    QTest::newRow("credit 0, plan") << QByteArray("0") << QByteArray("6000") << true << true << 0;
    QTest::newRow("credit empty, plan") << QByteArray("") << QByteArray("6000") << true << true
                                        << 0;
    QTest::newRow("negative credit, plan") << QByteArray("-5") << QByteArray("6000") << true
                                           << true << 0;
    // Plans whose debt never falls stop at once instead of running for ever.
    QTest::newRow("payment equals interest") << QByteArray("65000") << QByteArray("2925") << true
                                             << false << 1;
    QTest::newRow("payment above interest by under half a float step")
        << QByteArray("65000") << QByteArray("2925.01") << true << false << 1;
    QTest::newRow("infinite credit") << QByteArray("1e39") << QByteArray("6000") << true << false
                                     << 1;
    QTest::newRow("infinite credit and payment, NaN debt")
        << QByteArray("1e39") << QByteArray("1e39") << true << false << 1;
    QTest::newRow("infinite credit, summary") << QByteArray("1e39") << QByteArray("6000") << false
                                              << true << 120;
    QTest::newRow("infinite payment, plan") << QByteArray("65000") << QByteArray("1e39") << true
                                            << true << 1;
}

void ScheduleTest::outcome()
{
    QFETCH(QByteArray, credit);
    QFETCH(QByteArray, annualRate);
    QFETCH(bool, planMode);
    QFETCH(bool, result);
    QFETCH(int, months);

    UseFakeLoanInputs(Inputs(credit, annualRate));
    QCOMPARE(BuildSchedule(planMode), result);
    QCOMPARE(schedule.monthCount, months);
    QCOMPARE(schedule.EntryCount(), months);
}

void ScheduleTest::entryValue_data()
{
    QTest::addColumn<QByteArray>("credit");
    QTest::addColumn<QByteArray>("annualRate");
    QTest::addColumn<bool>("planMode");
    QTest::addColumn<int>("month");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<float>("expected");

    auto row = [](const char* name, const char* credit, const char* annualRate, bool planMode,
                  int month, const char* field, float expected) {
        QTest::newRow(name) << QByteArray(credit) << QByteArray(annualRate) << planMode << month
                            << QByteArray(field) << expected;
    };
    row("500 with 6000: month 1 leaves the interest", "500", "6000", false, 1, "remainingDebt",
        1.875f);
    row("500 with 6000: final payment", "500", "6000", false, 2, "payment",
        1.8820312023162841796875f);
    row("500 with 6000: paid to date", "500", "6000", false, 2, "paidToDate", 502.0f);
    row("500 with 6002.4: final payment above the monthly", "500", "6002.4", false, 1, "payment",
        501.875f);
    row("500 with 6002.4: principal", "500", "6002.4", false, 1, "principal", 500.0f);
    row("500 with 6002.4: paid to date", "500", "6002.4", false, 1, "paidToDate", 502.0f);
    row("500 with 6002.4: paid off", "500", "6002.4", false, 1, "remainingDebt", 0.0f);
    row("10000: paid off", "10000", "6000", false, 21, "remainingDebt", 0.0f);
    row("10000: final payment", "10000", "6000", false, 21, "payment", 414.482879638671875f);
    row("10000: paid to date", "10000", "6000", false, 21, "paidToDate", 10414.0f);
    row("6006: payment", "65000", "6006", false, 3, "payment", 500.5f);
    row("6006: paid to date month 1, tie to even", "65000", "6006", false, 1, "paidToDate", 500.0f);
    row("6006: paid to date month 2", "65000", "6006", false, 2, "paidToDate", 1000.0f);
    row("6006: paid to date month 3", "65000", "6006", false, 3, "paidToDate", 1500.0f);
    row("2400 summary: negative principal", "65000", "2400", false, 1, "principal", -43.75f);
    row("2400 summary: debt grown", "65000", "2400", false, 120, "remainingDebt", 71614.890625f);
    row("2400 plan: debt above the credit kept", "65000", "2400", true, 1, "remainingDebt",
        65043.75f);
    // Paid to date passes 2147483647 in month 22 and stays exact: 1e8 a month.
    row("paid to date beyond 32 bits", "1e10", "1.2e9", false, 120, "paidToDate", 1.2e10f);
}

void ScheduleTest::entryValue()
{
    QFETCH(QByteArray, credit);
    QFETCH(QByteArray, annualRate);
    QFETCH(bool, planMode);
    QFETCH(int, month);
    QFETCH(QByteArray, field);
    QFETCH(float, expected);

    UseFakeLoanInputs(Inputs(credit, annualRate));
    BuildSchedule(planMode);
    const auto member = FieldNamed(field);
    QVERIFY2(member != nullptr, "no such field");
    QVERIFY(month <= schedule.EntryCount());
    COMPARE_EXACT_FLOAT(schedule.Entry(month - 1).*member, expected);
}

// At 0.10 % a monthly payment half a euro above the first interest on a credit
// just below 2^24 lowers the debt by one float step a month at first: the
// longest plan we found, which must still end, and one float step less of
// payment, which leaves the debt where it was and must stop at once.
void ScheduleTest::slowestFallingPlan_data()
{
    QTest::addColumn<QByteArray>("annualRate");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("months");

    QTest::newRow("longest plan") << QByteArray("16783.21") << true << 93849;
    QTest::newRow("one step less") << QByteArray("16783.209") << false << 1;
}

void ScheduleTest::slowestFallingPlan()
{
    QFETCH(QByteArray, annualRate);
    QFETCH(bool, result);
    QFETCH(int, months);

    UseFakeLoanInputs({"16777211", annualRate.toStdString(), 10, 10});
    QCOMPARE(BuildSchedule(true), result);
    QCOMPARE(schedule.monthCount, months);
}

void ScheduleTest::cursorAfterBuild_data()
{
    QTest::addColumn<QByteArray>("credit");
    QTest::addColumn<bool>("planMode");

    QTest::newRow("summary") << QByteArray("65000") << false;
    QTest::newRow("plan") << QByteArray("65000") << true;
    QTest::newRow("paid off early") << QByteArray("10000") << false;
    QTest::newRow("no month") << QByteArray("0") << true;
}

void ScheduleTest::cursorAfterBuild()
{
    QFETCH(QByteArray, credit);
    QFETCH(bool, planMode);

    UseFakeLoanInputs(Inputs(credit, "6000"));
    BuildSchedule(planMode);
    QCOMPARE(schedule.CurrentIndex(), schedule.monthCount - 1);

    schedule.ResetCursor();
    int visited = 0;
    while (const ScheduleEntry* entry = schedule.NextEntry()) {
        QCOMPARE(schedule.CurrentIndex(), visited);
        QCOMPARE(entry, &schedule.Entry(visited));
        ++visited;
    }
    QCOMPARE(visited, schedule.monthCount);
    QCOMPARE(schedule.CurrentIndex(), schedule.monthCount - 1);
}

void ScheduleTest::emptyScheduleHasNoCurrentEntry()
{
    UseFakeLoanInputs(Inputs("", "6000"));
    QVERIFY(BuildSchedule(false));
    QCOMPARE(schedule.EntryCount(), 0);
    schedule.SelectFirst();
    QCOMPARE(schedule.CurrentIndex(), -1);
    schedule.SelectLast();
    QCOMPARE(schedule.CurrentIndex(), -1);
    QVERIFY(schedule.NextEntry() == nullptr);
    QCOMPARE(schedule.CurrentIndex(), -1);
}

void ScheduleTest::addEntryInsertsAfterCurrent()
{
    Schedule months;
    for (const float tag : {1.0f, 2.0f, 3.0f})
        months.AddEntry().debtAtStart = tag;
    months.SelectFirst();
    ScheduleEntry& inserted = months.AddEntry();
    QCOMPARE(months.CurrentIndex(), 1);
    COMPARE_EXACT_FLOAT(inserted.debtAtStart, 0.0f);
    COMPARE_EXACT_FLOAT(inserted.paidToDate, 0.0f);
    inserted.debtAtStart = 9.0f;
    months.ResetCursor();
    months.AddEntry().debtAtStart = 0.0f;
    QCOMPARE(months.CurrentIndex(), 0);

    QList<float> order;
    months.ResetCursor();
    while (const ScheduleEntry* entry = months.NextEntry())
        order.append(entry->debtAtStart);
    QCOMPARE(order, (QList<float>{0.0f, 1.0f, 9.0f, 2.0f, 3.0f}));

    months.SelectLast();
    QCOMPARE(months.CurrentIndex(), 4);
    months.Clear();
    QCOMPARE(months.EntryCount(), 0);
    QCOMPARE(months.CurrentIndex(), -1);
}

// Rebuilding fills the same storage: a short build after a long one, and the
// long one again, move no entry.
void ScheduleTest::rebuildReusesStorage()
{
    UseFakeLoanInputs(InitialLoanInputs());
    BuildSchedule(true);
    const ScheduleEntry* first = &schedule.Entry(0);
    BuildSchedule(false);
    QCOMPARE(&schedule.Entry(0), first);
    BuildSchedule(true);
    QCOMPARE(&schedule.Entry(0), first);
}

QTEST_APPLESS_MAIN(ScheduleTest)
#include "ScheduleTest.moc"
