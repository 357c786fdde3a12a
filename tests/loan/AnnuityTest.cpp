// The closed-form yearly payment and maximum credit, with their deliberate
// mix of 32-bit and double precision.
#include "AnnuityFormulas.h"
#include "ExactFloat.h"
#include "FakeLoanInputs.h"
#include "NumberText.h"
#include "Schedule.h"

#include <QtTest/QTest>

#include <string>

namespace {

enum class Formula { RequiredAnnualRate, MaximumCredit };

double Evaluate(Formula formula)
{
    return formula == Formula::RequiredAnnualRate ? RequiredAnnualRate() : MaximumCredit();
}

// The credit or the yearly payment, whichever the formula starts from, with
// the other field left as the program opens it.
LoanInputs InputsFor(Formula formula, const QByteArray& amount, int interestPosition, int years)
{
    LoanInputs inputs = InitialLoanInputs();
    if (formula == Formula::RequiredAnnualRate)
        inputs.creditText = amount.toStdString();
    else
        inputs.annualRateText = amount.toStdString();
    inputs.interestPosition = interestPosition;
    inputs.yearsPosition = years;
    return inputs;
}

} // namespace

Q_DECLARE_METATYPE(Formula)

class AnnuityTest : public QObject {
    Q_OBJECT

private slots:
    void result_data();
    void result();
    void interestAndCompoundFactors_data();
    void interestAndCompoundFactors();
    void writtenBackResultPaysOffEarly_data();
    void writtenBackResultPaysOffEarly();
    void emptyFieldGivesZero();
};

void AnnuityTest::result_data()
{
    QTest::addColumn<Formula>("formula");
    QTest::addColumn<QByteArray>("amount");
    QTest::addColumn<int>("interestPosition");
    QTest::addColumn<int>("years");
    QTest::addColumn<double>("leadingDigits"); // the result starts with these five decimals
    QTest::addColumn<QByteArray>("text");

    const auto rate = Formula::RequiredAnnualRate;
    const auto credit = Formula::MaximumCredit;
    QTest::newRow("payment, initial") << rate << QByteArray("65000") << 450 << 10 << 8214.62993
                                      << QByteArray("8214.63");
    QTest::newRow("payment, 0.10 % one year") << rate << QByteArray("65000") << 10 << 1
                                              << 65061.96365 << QByteArray("65061.96");
    QTest::newRow("payment, 15 % 50 years") << rate << QByteArray("65000") << 1500 << 50
                                            << 9759.00562 << QByteArray("9759.01");
    QTest::newRow("payment, 5 % 20 years") << rate << QByteArray("100000") << 500 << 20
                                           << 8024.26315 << QByteArray("8024.26");
    QTest::newRow("credit, initial") << credit << QByteArray("6000") << 450 << 10 << 47476.27139
                                     << QByteArray("47476.27");
    QTest::newRow("credit, 0.10 % one year") << credit << QByteArray("6000") << 10 << 1
                                             << 5994.28572 << QByteArray("5994.29");
    QTest::newRow("credit, 15 % 50 years") << credit << QByteArray("6000") << 1500 << 50
                                           << 39963.08792 << QByteArray("39963.09");
    QTest::newRow("credit, 5 % 20 years") << credit << QByteArray("12000") << 500 << 20
                                          << 149546.44138 << QByteArray("149546.44");
}

void AnnuityTest::result()
{
    QFETCH(Formula, formula);
    QFETCH(QByteArray, amount);
    QFETCH(int, interestPosition);
    QFETCH(int, years);
    QFETCH(double, leadingDigits);
    QFETCH(QByteArray, text);

    UseFakeLoanInputs(InputsFor(formula, amount, interestPosition, years));
    const double value = Evaluate(formula);
    QVERIFY2(value >= leadingDigits && value < leadingDigits + 1e-5,
             ExactFloatText(value).c_str());
    QCOMPARE(QByteArray::fromStdString(FormatReal(static_cast<float>(value), 2)), text);
}

// q is rounded to 32 bits before it is raised, P after.
void AnnuityTest::interestAndCompoundFactors_data()
{
    QTest::addColumn<int>("interestPosition");
    QTest::addColumn<int>("years");
    QTest::addColumn<float>("interestFactor");
    QTest::addColumn<float>("compound");

    QTest::newRow("4.5 % over 10 years")
        << 450 << 10 << 1.04499995708465576171875f << 1.5529687404632568359375f;
    QTest::newRow("15 % over 50 years")
        << 1500 << 50 << 1.14999997615814208984375f << 1083.6563720703125f;
}

void AnnuityTest::interestAndCompoundFactors()
{
    QFETCH(int, interestPosition);
    QFETCH(int, years);
    QFETCH(float, interestFactor);
    QFETCH(float, compound);

    UseFakeLoanInputs({"", "", interestPosition, years});
    ReadLoanParameters();
    const float q = static_cast<float>(static_cast<double>(loanParameters.interestPercent) / 100.0 + 1.0);
    COMPARE_EXACT_FLOAT(q, interestFactor);
    COMPARE_EXACT_FLOAT(PowerReal(q, static_cast<float>(years)), compound);
}

// Written into its field and read back, the result is the nearest float to
// its text; the monthly schedule then pays off before the years are up,
// because the formulas pay and compound only once a year.
void AnnuityTest::writtenBackResultPaysOffEarly_data()
{
    QTest::addColumn<Formula>("formula");
    QTest::addColumn<QByteArray>("amount");
    QTest::addColumn<int>("interestPosition");
    QTest::addColumn<int>("years");
    QTest::addColumn<float>("readBack");
    QTest::addColumn<int>("months");

    QTest::newRow("payment, initial") << Formula::RequiredAnnualRate << QByteArray("65000") << 450
                                      << 10 << 8214.6298828125f << 118;
    QTest::newRow("credit, initial") << Formula::MaximumCredit << QByteArray("6000") << 450 << 10
                                     << 47476.26953125f << 118;
    QTest::newRow("payment, 15 % 50 years") << Formula::RequiredAnnualRate << QByteArray("65000")
                                            << 1500 << 50 << 9759.009765625f << 563;
    QTest::newRow("payment, 0.10 % one year") << Formula::RequiredAnnualRate << QByteArray("65000")
                                              << 10 << 1 << 65061.9609375f << 12;
}

void AnnuityTest::writtenBackResultPaysOffEarly()
{
    QFETCH(Formula, formula);
    QFETCH(QByteArray, amount);
    QFETCH(int, interestPosition);
    QFETCH(int, years);
    QFETCH(float, readBack);
    QFETCH(int, months);

    UseFakeLoanInputs(InputsFor(formula, amount, interestPosition, years));
    const std::string written = FormatReal(static_cast<float>(Evaluate(formula)), 2);
    if (formula == Formula::RequiredAnnualRate)
        fakeLoanInputs.annualRateText = written;
    else
        fakeLoanInputs.creditText = written;

    QVERIFY(BuildSchedule(false));
    const float read = formula == Formula::RequiredAnnualRate ? loanParameters.annualRate
                                                              : loanParameters.credit;
    COMPARE_EXACT_FLOAT(read, readBack);
    QCOMPARE(schedule.monthCount, months);
    COMPARE_EXACT_FLOAT(schedule.Current().remainingDebt, 0.0f);
}

void AnnuityTest::emptyFieldGivesZero()
{
    UseFakeLoanInputs({"", "", 450, 10});
    QCOMPARE(RequiredAnnualRate(), 0.0);
    QCOMPARE(MaximumCredit(), 0.0);
}

QTEST_APPLESS_MAIN(AnnuityTest)
#include "AnnuityTest.moc"
