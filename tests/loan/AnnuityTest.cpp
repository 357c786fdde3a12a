// The closed-form yearly payment and maximum credit, with their deliberate
// mix of 32-bit and double precision.
#include "ExactFloat.h"
#include "loan/AnnuityFormulas.h"
#include "loan/LoanParameters.h"
#include "loan/NumberText.h"
#include "loan/Schedule.h"

#include <QtTest/QTest>

#include <limits>
#include <string>

using namespace tilgomat;

namespace {

// The expected result when a power exceeds the float range.
constexpr float floatInfinity = std::numeric_limits<float>::infinity();

// Chooses which of the two closed-form formulas a row evaluates, so that one set of test functions
// covers both.
enum class Formula { RequiredYearlyPayment, MaximumCredit };

double Evaluate(Formula formula, const LoanParameters& parameters)
{
    return formula == Formula::RequiredYearlyPayment ? RequiredYearlyPayment(parameters)
                                                     : MaximumCredit(parameters);
}

// The credit or the yearly payment, whichever the formula starts from, with
// the other field left as the program opens it.
LoanInputs InputsFor(Formula formula, const QByteArray& amount, int interestPosition, int years)
{
    // The field the formula computes keeps its opening value and does not affect the result. The
    // interest position is in hundredths of a percent: 450 is 4,50 %, 10 is 0,10 %.
    LoanInputs inputs{"65000", "6000", interestPosition, years};
    if (formula == Formula::RequiredYearlyPayment)
        inputs.creditText = amount.toStdString();
    else
        inputs.yearlyPaymentText = amount.toStdString();
    return inputs;
}

} // namespace

Q_DECLARE_METATYPE(Formula)

class AnnuityTest : public QObject {
    Q_OBJECT

private slots:
    void result_data();
    void result();
    void exactValue_data();
    void exactValue();
    void writtenBackResultPaysOffEarly_data();
    void writtenBackResultPaysOffEarly();
    void emptyFieldGivesZero();
    void powerReal_data();
    void powerReal();
};

// Each row fixes the double result to its first five decimals and, separately, its two-decimal
// text after rounding to float.
void AnnuityTest::result_data()
{
    QTest::addColumn<Formula>("formula");
    QTest::addColumn<QByteArray>("amount");
    QTest::addColumn<int>("interestPosition");
    QTest::addColumn<int>("years");
    QTest::addColumn<double>("leadingDigits"); // the result starts with these five decimals
    QTest::addColumn<QByteArray>("text");

    const auto payment = Formula::RequiredYearlyPayment;
    const auto credit = Formula::MaximumCredit;
    // 65.000 € at 4,50 % over 10 years needs 8.214,63 € a year.
    QTest::newRow("payment, start-up") << payment << QByteArray("65000") << 450 << 10
                                       << 8214.62993 << QByteArray("8214.63");
    QTest::newRow("payment, 0.10 % one year") << payment << QByteArray("65000") << 10 << 1
                                              << 65061.96365 << QByteArray("65061.96");
    QTest::newRow("payment, 15 % 50 years") << payment << QByteArray("65000") << 1500 << 50
                                            << 9759.00562 << QByteArray("9759.01");
    QTest::newRow("payment, 5 % 20 years") << payment << QByteArray("100000") << 500 << 20
                                           << 8024.26315 << QByteArray("8024.26");
    // 6.000 € a year at 4,50 % over 10 years carries at most 47.476,27 € of credit.
    QTest::newRow("credit, start-up") << credit << QByteArray("6000") << 450 << 10
                                      << 47476.27139 << QByteArray("47476.27");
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

    const double value
        = Evaluate(formula, ParseLoanInputs(InputsFor(formula, amount, interestPosition, years)));
    // Truncation check: the value must lie in [`leadingDigits`, `leadingDigits` + 0,00001), so a
    // difference in the sixth decimal passes and one in the fifth fails. The message gives the
    // full value.
    QVERIFY2(value >= leadingDigits && value < leadingDigits + 1e-5,
             ExactFloatText(value).c_str());
    // Rounds to float first, as the value would be stored before it is shown.
    QCOMPARE(QByteArray::fromStdString(FormatReal(static_cast<float>(value), 2)), text);
}

// Every digit of the double result. The interest factor q is rounded to
// 32 bits before it is raised (1.04499995708465576171875 at 4.50 %) and the
// compound factor q^n after it (1.5529687404632568359375 over 10 years),
// while q - 1 is formed in double from the unrounded sum. Each choice shows
// in the start-up payment: with q and q^n in double it would be
// 8214.6234132325662, with q - 1 taken from the rounded q 8214.6220960832616.
void AnnuityTest::exactValue_data()
{
    // The expected values are hexadecimal double literals, so that every bit of them is exact.
    QTest::addColumn<Formula>("formula");
    QTest::addColumn<QByteArray>("amount");
    QTest::addColumn<int>("interestPosition");
    QTest::addColumn<int>("years");
    QTest::addColumn<double>("expected");

    const auto payment = Formula::RequiredYearlyPayment;
    const auto credit = Formula::MaximumCredit;
    QTest::newRow("payment, 4.50 % over 10 years")
        << payment << QByteArray("65000") << 450 << 10 << 0x1.00b50a18d385cp+13;
    QTest::newRow("payment, 15 % over 50 years")
        << payment << QByteArray("65000") << 1500 << 50 << 0x1.30f80b866e971p+13;
    QTest::newRow("credit, 4.50 % over 10 years")
        << credit << QByteArray("6000") << 450 << 10 << 0x1.72e88af4b34b4p+15;
    QTest::newRow("credit, 15 % over 50 years")
        << credit << QByteArray("6000") << 1500 << 50 << 0x1.38362d0524ed7p+15;
}

// Requires exact equality with `==`, not `QCOMPARE`'s fuzzy float comparison. On failure, both
// values are printed with every digit.
void AnnuityTest::exactValue()
{
    QFETCH(Formula, formula);
    QFETCH(QByteArray, amount);
    QFETCH(int, interestPosition);
    QFETCH(int, years);
    QFETCH(double, expected);

    const double value
        = Evaluate(formula, ParseLoanInputs(InputsFor(formula, amount, interestPosition, years)));
    QVERIFY2(value == expected,
             ("\n   Actual: " + ExactFloatText(value) + "\n   Expected: " + ExactFloatText(expected))
                 .c_str());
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

    // "8214.63" reads back as 8214.6298828125, and the monthly schedule pays off in 118 of the 120
    // months.
    QTest::newRow("payment, start-up") << Formula::RequiredYearlyPayment << QByteArray("65000")
                                       << 450 << 10 << 8214.6298828125f << 118;
    QTest::newRow("credit, start-up") << Formula::MaximumCredit << QByteArray("6000") << 450 << 10
                                      << 47476.26953125f << 118;
    // 50 years would be 600 months; the monthly plan needs 563.
    QTest::newRow("payment, 15 % 50 years") << Formula::RequiredYearlyPayment
                                            << QByteArray("65000") << 1500 << 50
                                            << 9759.009765625f << 563;
    QTest::newRow("payment, 0.10 % one year") << Formula::RequiredYearlyPayment
                                              << QByteArray("65000") << 10 << 1
                                              << 65061.9609375f << 12;
}

// Round trip: format the result to two decimals, write it into the field the formula fills, parse
// again and build the summary schedule. The schedule must pay off, with a final debt of exactly 0.
void AnnuityTest::writtenBackResultPaysOffEarly()
{
    QFETCH(Formula, formula);
    QFETCH(QByteArray, amount);
    QFETCH(int, interestPosition);
    QFETCH(int, years);
    QFETCH(float, readBack);
    QFETCH(int, months);

    LoanInputs inputs = InputsFor(formula, amount, interestPosition, years);
    const std::string written
        = FormatReal(static_cast<float>(Evaluate(formula, ParseLoanInputs(inputs))), 2);
    if (formula == Formula::RequiredYearlyPayment)
        inputs.yearlyPaymentText = written;
    else
        inputs.creditText = written;

    const LoanParameters parameters = ParseLoanInputs(inputs);
    Schedule schedule;
    QVERIFY(BuildSchedule(parameters, ScheduleMode::Summary, schedule));
    // Reads back the value parsed from the text just written, not the double result.
    const float read = formula == Formula::RequiredYearlyPayment ? parameters.yearlyPayment
                                                                 : parameters.credit;
    COMPARE_EXACT_FLOAT(read, readBack);
    QCOMPARE(std::ssize(schedule), months);
    COMPARE_EXACT_FLOAT(schedule.back().remainingDebt, 0.0f);
}

// Empty credit and payment texts parse so that both formulas give exactly 0.0.
void AnnuityTest::emptyFieldGivesZero()
{
    const LoanParameters parameters = ParseLoanInputs({"", "", 450, 10});
    QCOMPARE(RequiredYearlyPayment(parameters), 0.0);
    QCOMPARE(MaximumCredit(parameters), 0.0);
}

void AnnuityTest::powerReal_data()
{
    QTest::addColumn<float>("base");
    QTest::addColumn<float>("exponent");
    QTest::addColumn<float>("expected");

    // The square root of 2 rounded to float, not the double result.
    QTest::newRow("rounded to float") << 2.0f << 0.5f << 1.41421353816986083984375f;
    QTest::newRow("exact") << 2.0f << 10.0f << 1024.0f;
    // 10^39 lies above the largest float, about 3,4 × 10^38, so the float result is infinity.
    QTest::newRow("beyond float") << 10.0f << 39.0f << floatInfinity;
}

void AnnuityTest::powerReal()
{
    QFETCH(float, base);
    QFETCH(float, exponent);
    QFETCH(float, expected);

    // An exact comparison, so that the float rounding of the result is tested as well.
    COMPARE_EXACT_FLOAT(PowerReal(base, exponent), expected);
}

// Runs the tests without a `QApplication`; the .moc include is needed because `AnnuityTest` is a
// `Q_OBJECT` class defined in this .cpp.
QTEST_APPLESS_MAIN(AnnuityTest)
#include "AnnuityTest.moc"
