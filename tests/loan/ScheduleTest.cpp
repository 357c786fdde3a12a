// The month-by-month build, bit for bit.
#include "ExactFloat.h"
#include "loan/LoanParameters.h"
#include "loan/NumberText.h"
#include "loan/Schedule.h"
#include "support/KnownLoans.h"

#include <QtTest/QTest>

#include <vector>

#include <string>

using namespace tilgomat;

namespace {


// The start-up inputs with the two amounts replaced.
LoanParameters Parameters(const QByteArray& credit, const QByteArray& yearlyPayment)
{
    // A copy of the start-up inputs; interest and years stay as they are.
    LoanInputs inputs = startUpInputs;
    inputs.creditText = credit.toStdString();
    inputs.yearlyPaymentText = yearlyPayment.toStdString();
    return ParseLoanInputs(inputs);
}

// Maps a field name in a table row to a pointer to a float member of ScheduleEntry. An unknown
// name gives nullptr, which entryValue rejects.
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

// The same seven names FieldNamed knows, so buildRepeatsStepMonth can compare every field.
constexpr const char* fieldNames[] = {"debtAtStart",    "payment",       "principal", "interest",
                                      "interestToDate", "remainingDebt", "paidToDate"};

} // namespace

// Registers ScheduleMode so that QTest table columns can hold it.
Q_DECLARE_METATYPE(tilgomat::ScheduleMode)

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
    void buildRepeatsStepMonth_data();
    void buildRepeatsStepMonth();
    void rebuildReusesStorage();
    void shownRowNeedNotAddUp();
};

void ScheduleTest::workedExample_data()
{
    QTest::addColumn<ScheduleMode>("mode");
    QTest::addColumn<int>("month");
    QTest::addColumn<float>("debtAtStart");
    QTest::addColumn<float>("interest");
    QTest::addColumn<float>("payment");
    QTest::addColumn<float>("principal");
    QTest::addColumn<float>("remainingDebt");
    QTest::addColumn<float>("interestToDate");
    QTest::addColumn<float>("paidToDate");

    // Both modes must give the same bits for the first 120 months; only the plan continues past
    // the fixed years.
    for (const ScheduleMode mode : {ScheduleMode::Summary, ScheduleMode::Plan}) {
        const char* name = mode == ScheduleMode::Plan ? "plan" : "summary";
        // 65000 × 4.5% / 12 = 243.75 interest, and 500 − 243.75 = 256.25 principal.
        QTest::addRow("%s, month 1", name)
            << mode << 1 << 65000.0f << 243.75f << 500.0f << 256.25f << 64743.75f << 243.75f
            << 500.0f;
        // 64743.75 × 0.00375 = 242.7890625, so the principal rises by as much as the interest
        // falls.
        QTest::addRow("%s, month 2", name)
            << mode << 2 << 64743.75f << 242.7890625f << 500.0f << 257.2109375f
            << 64486.5390625f << 486.5390625f << 1000.0f;
        QTest::addRow("%s, month 120", name)
            << mode << 120 << 26655.5546875f << 99.9583282470703125f << 500.0f
            << 400.04168701171875f << 26255.513671875f << 21255.498046875f << 60000.0f;
    }
    // The last payment is the debt plus its interest: 293.440185546875 + 1.1004… = 294.54…. Paid
    // to date is 178 × 500 plus 295, that payment rounded to whole euros.
    QTest::newRow("plan, month 179")
        << ScheduleMode::Plan << 179 << 293.440185546875f << 1.1004006862640380859375f
        << 294.54058837890625f << 293.440185546875f << 0.0f << 24294.525390625f << 89295.0f;
}

void ScheduleTest::workedExample()
{
    QFETCH(ScheduleMode, mode);
    QFETCH(int, month);
    QFETCH(float, debtAtStart);
    QFETCH(float, interest);
    QFETCH(float, payment);
    QFETCH(float, principal);
    QFETCH(float, remainingDebt);
    QFETCH(float, interestToDate);
    QFETCH(float, paidToDate);

    Schedule schedule;
    QVERIFY(BuildSchedule(ParseLoanInputs(startUpInputs), mode, schedule));
    // The summary stops after the 10 fixed years, 120 months; the plan runs until the debt is
    // paid, 179 months.
    QCOMPARE(std::ssize(schedule), mode == ScheduleMode::Plan ? 179 : 120);
    // Months in the table count from 1.
    const ScheduleEntry& entry = schedule[static_cast<std::size_t>(month - 1)];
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
    QTest::addColumn<QByteArray>("yearlyPayment");
    QTest::addColumn<ScheduleMode>("mode");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("months");

    const ScheduleMode summary = ScheduleMode::Summary;
    const ScheduleMode plan = ScheduleMode::Plan;

    // 500 a month clears the principal, but 500 × 0.00375 = 1.875 interest needs a second month.
    QTest::newRow("500: payment equals the debt") << QByteArray("500") << QByteArray("6000")
                                                  << summary << true << 2;
    // 500.2 a month exceeds the 500 debt, so month 1 is the last.
    QTest::newRow("500: payment exceeds the debt") << QByteArray("500") << QByteArray("6002.4")
                                                   << summary << true << 1;
    QTest::newRow("10000: paid off early") << QByteArray("10000") << QByteArray("6000") << summary
                                           << true << 21;
    // 200 a month is below the 243.75 interest. The summary still runs its 120 months and
    // succeeds, while the plan stops after one month and reports false.
    QTest::newRow("payment below interest, summary") << QByteArray("65000") << QByteArray("2400")
                                                     << summary << true << 120;
    QTest::newRow("payment below interest, plan") << QByteArray("65000") << QByteArray("2400")
                                                  << plan << false << 1;
    QTest::newRow("negative payment, plan") << QByteArray("65000") << QByteArray("-1200") << plan
                                            << false << 1;
    // No credit means no months, which still counts as success.
    QTest::newRow("credit 0, summary") << QByteArray("0") << QByteArray("6000") << summary << true
                                       << 0;
    QTest::newRow("credit 0, plan") << QByteArray("0") << QByteArray("6000") << plan << true << 0;
    QTest::newRow("credit empty, plan") << QByteArray("") << QByteArray("6000") << plan << true
                                        << 0;
    QTest::newRow("negative credit, plan") << QByteArray("-5") << QByteArray("6000") << plan
                                           << true << 0;
    // Plans whose debt never falls stop at once instead of running for ever.
    QTest::newRow("payment equals interest") << QByteArray("65000") << QByteArray("2925") << plan
                                             << false << 1;
    // The principal, about 0.0008, is under half the 1/256 float step at 65000, so the debt float
    // does not change.
    QTest::newRow("payment above interest by under half a float step")
        << QByteArray("65000") << QByteArray("2925.01") << plan << false << 1;
    QTest::newRow("infinite credit") << QByteArray("1e39") << QByteArray("6000") << plan << false
                                     << 1;
    // An infinite credit minus an infinite payment gives a NaN debt, which is also caught after
    // one month.
    QTest::newRow("infinite credit and payment, NaN debt")
        << QByteArray("1e39") << QByteArray("1e39") << plan << false << 1;
    // The summary ends at 120 months whatever the debt does.
    QTest::newRow("infinite credit, summary") << QByteArray("1e39") << QByteArray("6000") << summary
                                              << true << 120;
    // An infinite payment clears everything in month 1.
    QTest::newRow("infinite payment, plan") << QByteArray("65000") << QByteArray("1e39") << plan
                                            << true << 1;
}

void ScheduleTest::outcome()
{
    QFETCH(QByteArray, credit);
    QFETCH(QByteArray, yearlyPayment);
    QFETCH(ScheduleMode, mode);
    QFETCH(bool, result);
    QFETCH(int, months);

    Schedule schedule;
    // Both the returned flag and the length are checked, including the single entry kept when a
    // plan stops.
    QCOMPARE(BuildSchedule(Parameters(credit, yearlyPayment), mode, schedule), result);
    QCOMPARE(std::ssize(schedule), months);
}

void ScheduleTest::entryValue_data()
{
    QTest::addColumn<QByteArray>("credit");
    QTest::addColumn<QByteArray>("yearlyPayment");
    QTest::addColumn<ScheduleMode>("mode");
    QTest::addColumn<int>("month");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<float>("expected");

    auto row = [](const char* name, const char* credit, const char* yearlyPayment, bool planMode,
                  int month, const char* field, float expected) {
        QTest::newRow(name) << QByteArray(credit) << QByteArray(yearlyPayment)
                            << (planMode ? ScheduleMode::Plan : ScheduleMode::Summary) << month
                            << QByteArray(field) << expected;
    };
    // 500 × 0.00375 = 1.875 is left after the 500 principal.
    row("500 with 6000: month 1 leaves the interest", "500", "6000", false, 1, "remainingDebt",
        1.875f);
    // 1.875 plus its own interest, 0.00703125, gives 1.88203125, stored as this float.
    row("500 with 6000: final payment", "500", "6000", false, 2, "payment",
        1.8820312023162841796875f);
    // Paid to date counts whole euros: 500 + 2, with the 1.88 final payment rounded to 2.
    row("500 with 6000: paid to date", "500", "6000", false, 2, "paidToDate", 502.0f);
    // The last payment is the whole debt plus interest: 500 + 1.875.
    row("500 with 6002.4: final payment above the monthly", "500", "6002.4", false, 1, "payment",
        501.875f);
    row("500 with 6002.4: principal", "500", "6002.4", false, 1, "principal", 500.0f);
    row("500 with 6002.4: paid to date", "500", "6002.4", false, 1, "paidToDate", 502.0f);
    row("500 with 6002.4: paid off", "500", "6002.4", false, 1, "remainingDebt", 0.0f);
    row("10000: paid off", "10000", "6000", false, 21, "remainingDebt", 0.0f);
    row("10000: final payment", "10000", "6000", false, 21, "payment", 414.482879638671875f);
    row("10000: paid to date", "10000", "6000", false, 21, "paidToDate", 10414.0f);
    row("6006: payment", "65000", "6006", false, 3, "payment", 500.5f);
    // Each month's 500.5 is a tie rounded to the even 500, so paid to date steps by exactly 500.
    row("6006: paid to date month 1, tie to even", "65000", "6006", false, 1, "paidToDate", 500.0f);
    row("6006: paid to date month 2", "65000", "6006", false, 2, "paidToDate", 1000.0f);
    row("6006: paid to date month 3", "65000", "6006", false, 3, "paidToDate", 1500.0f);
    // 200 − 243.75 = −43.75: the principal goes negative instead of being clamped.
    row("2400 summary: negative principal", "65000", "2400", false, 1, "principal", -43.75f);
    row("2400 summary: debt grown", "65000", "2400", false, 120, "remainingDebt", 71614.890625f);
    // In the plan the one month kept shows the debt grown to 65000 + 43.75.
    row("2400 plan: debt above the credit kept", "65000", "2400", true, 1, "remainingDebt",
        65043.75f);
    // A whole number of euros has no sign of its own: -0.25 a month rounds to 0.
    row("payment -3: paid to date 0, not -0", "65000", "-3", false, 120, "paidToDate", 0.0f);
    // Paid to date passes 2147483647 in month 22 and stays exact: 1e8 a month.
    row("paid to date beyond 32 bits", "1e10", "1.2e9", false, 120, "paidToDate", 1.2e10f);
}

void ScheduleTest::entryValue()
{
    QFETCH(QByteArray, credit);
    QFETCH(QByteArray, yearlyPayment);
    QFETCH(ScheduleMode, mode);
    QFETCH(int, month);
    QFETCH(QByteArray, field);
    QFETCH(float, expected);

    Schedule schedule;
    BuildSchedule(Parameters(credit, yearlyPayment), mode, schedule);
    // A pointer to a member, applied to the chosen entry at 912.
    const auto member = FieldNamed(field);
    QVERIFY2(member != nullptr, "no such field");
    // This guard makes a short schedule fail the test instead of indexing past its end.
    QVERIFY(month <= std::ssize(schedule));
    COMPARE_EXACT_FLOAT(schedule[static_cast<std::size_t>(month - 1)].*member, expected);
}

// At 0.10 % a monthly payment half a euro above the first interest on a credit
// just below 2^24 lowers the debt by one float step a month at first: the
// longest plan we found, which must still end, and one float step less of
// payment, which leaves the debt where it was and must stop at once.
void ScheduleTest::slowestFallingPlan_data()
{
    QTest::addColumn<QByteArray>("yearlyPayment");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("months");

    // The plan takes 93849 months and must still end with success.
    QTest::newRow("longest plan") << QByteArray("16783.21") << true << 93849;
    // 16783.209 leaves the debt unchanged in month 1, so the plan stops at once.
    QTest::newRow("one step less") << QByteArray("16783.209") << false << 1;
}

void ScheduleTest::slowestFallingPlan()
{
    QFETCH(QByteArray, yearlyPayment);
    QFETCH(bool, result);
    QFETCH(int, months);

    Schedule schedule;
    // The credit and both slider positions come from longestInputs; only the yearly payment is
    // replaced.
    QCOMPARE(BuildSchedule(ParseLoanInputs({longestInputs.creditText, yearlyPayment.toStdString(),
                                            longestInputs.interestPosition, longestInputs.yearsPosition}),
                           ScheduleMode::Plan, schedule),
             result);
    QCOMPARE(std::ssize(schedule), months);
}

// The benchmark measures the build against a bare loop of StepMonth, so
// the build must be exactly that loop: the same entries, bit for bit, and
// the balance it hands on ending where the build stopped.
void ScheduleTest::buildRepeatsStepMonth_data()
{
    QTest::addColumn<QByteArray>("credit");
    QTest::addColumn<QByteArray>("yearlyPayment");

    QTest::newRow("start-up") << QByteArray("65000") << QByteArray("6000");
    // This covers a month-1 payment above the monthly payment, which StepMonth must produce too.
    QTest::newRow("final payment above the monthly") << QByteArray("500") << QByteArray("6002.4");
    QTest::newRow("growing debt") << QByteArray("65000") << QByteArray("1200");
    QTest::newRow("paid to date beyond 32 bits") << QByteArray("1e10") << QByteArray("1.2e9");
}

void ScheduleTest::buildRepeatsStepMonth()
{
    QFETCH(QByteArray, credit);
    QFETCH(QByteArray, yearlyPayment);

    const LoanParameters parameters = Parameters(credit, yearlyPayment);
    Schedule schedule;
    BuildSchedule(parameters, ScheduleMode::Summary, schedule);
    QVERIFY(!schedule.empty());

    // The monthly payment and the interest come from the same parsed parameters the build
    // received.
    const float monthlyPayment = MonthlyPayment(parameters.yearlyPayment);
    // The stepped balance starts from the credit alone and carries the running totals from month
    // to month.
    LoanBalance balance{parameters.credit};
    std::vector<float> steppedDebts;
    // Exactly one StepMonth per built entry, so the stepped balance stops where the build stopped.
    for (std::size_t index = 0; index < schedule.size(); ++index) {
        const ScheduleEntry stepped = StepMonth(balance, monthlyPayment, parameters.interestPercent);
        steppedDebts.push_back(stepped.remainingDebt);
        for (const char* name : fieldNames) {
            const auto member = FieldNamed(name);
            // Every field of every month is compared by bits, and the first difference names the
            // month, the field and both exact values.
            if (!SameFloatBits(stepped.*member, schedule[index].*member))
                QFAIL(qPrintable(QString("month %1, %2: %3 stepped, %4 built")
                                     .arg(index + 1)
                                     .arg(name)
                                     .arg(ExactFloatText(stepped.*member).c_str())
                                     .arg(ExactFloatText(schedule[index].*member).c_str())));
        }
    }
    // After the loop the balance's totals must equal the last entry's. paidTotal is cast because
    // it is kept in a wider type than the entry's float.
    COMPARE_EXACT_FLOAT(balance.debt, schedule.back().remainingDebt);
    COMPARE_EXACT_FLOAT(balance.interestTotal, schedule.back().interestToDate);
    COMPARE_EXACT_FLOAT(static_cast<float>(balance.paidTotal), schedule.back().paidToDate);
    // RemainingDebts must list each month's remaining debt in order, as stepping produced them.
    QCOMPARE(RemainingDebts(schedule), steppedDebts);
}

// Rebuilding fills the same storage: a short build after a long one, and the
// long one again, move no entry, and nothing of the longer build is left over.
void ScheduleTest::rebuildReusesStorage()
{
    const LoanParameters parameters = ParseLoanInputs(startUpInputs);
    Schedule schedule;
    // The 179-entry plan comes first, so the later builds need no more room than it had.
    BuildSchedule(parameters, ScheduleMode::Plan, schedule);
    const ScheduleEntry* first = schedule.data();
    BuildSchedule(parameters, ScheduleMode::Summary, schedule);
    // An equal data pointer shows the entries were not moved by the shorter rebuild.
    QCOMPARE(schedule.data(), first);
    // Only the 120 summary entries remain, with nothing left over from the plan.
    QCOMPARE(schedule.size(), std::size_t{120});
    BuildSchedule(parameters, ScheduleMode::Plan, schedule);
    QCOMPARE(schedule.data(), first);
    QCOMPARE(schedule.size(), std::size_t{179});
}

// Each figure of a row is its own float, rounded to cents only when shown:
// the shown Schuld minus the shown Tilgung can be a cent away from the shown
// Restschuld. In the start-up plan 41 of the 179 rows are, month 13 first.
void ScheduleTest::shownRowNeedNotAddUp()
{
    Schedule schedule;
    QVERIFY(BuildSchedule(ParseLoanInputs(startUpInputs), ScheduleMode::Plan, schedule));
    // Turns a cents text such as "61860.78" into the integer 6186078 by deleting the point.
    const auto cents = [](float value) {
        std::string text = FormatReal(value, 2);
        text.erase(text.find('.'), 1);
        return std::stoll(text);
    };
    int rowsOffByACent = 0;
    for (const ScheduleEntry& month : schedule) {
        // For month 13: 6186078 − 26802 − 6159275 = 1 cent.
        const long long gap = cents(month.debtAtStart) - cents(month.principal)
            - cents(month.remainingDebt);
        // Rounding each figure separately can never open a gap wider than one cent.
        QVERIFY(gap >= -1 && gap <= 1);
        rowsOffByACent += gap != 0;
    }
    // The bool adds 1 for each row off by a cent.
    QCOMPARE(rowsOffByACent, 41);
    // Index 12 is month 13.
    const ScheduleEntry& month13 = schedule[12];
    QCOMPARE(FormatReal(month13.debtAtStart, 2), std::string("61860.78"));
    QCOMPARE(FormatReal(month13.principal, 2), std::string("268.02"));
    QCOMPARE(FormatReal(month13.remainingDebt, 2), std::string("61592.75"));
}

QTEST_APPLESS_MAIN(ScheduleTest)
#include "ScheduleTest.moc"
