// Reading the four inputs as numbers, and telling a real change from an edit
// that leaves the numbers as they were.
#include "ExactFloat.h"
#include "loan/LoanParameters.h"
#include "support/KnownLoans.h"

#include <QtTest/QTest>

#include <cmath>
#include <limits>
#include <string>

using namespace tilgomat;

namespace {

// Which one of the four inputs WithInput replaces.
enum class Input { Credit, YearlyPayment, InterestPosition, YearsPosition };


// The start-up inputs with one of them replaced.
LoanInputs WithInput(Input input, const QByteArray& text, int position)
{
    // Only one input is replaced. The text is ignored for a slider position, and the position is
    // ignored for a text field.
    LoanInputs inputs = startUpInputs;
    switch (input) {
    case Input::Credit: inputs.creditText = text.toStdString(); break;
    case Input::YearlyPayment: inputs.yearlyPaymentText = text.toStdString(); break;
    case Input::InterestPosition: inputs.interestPosition = position; break;
    case Input::YearsPosition: inputs.yearsPosition = position; break;
    }
    return inputs;
}

} // namespace

Q_DECLARE_METATYPE(Input)

class LoanParametersTest : public QObject {
    Q_OBJECT

private slots:
    void startUpInputs();
    void interestFromSlider_data();
    void interestFromSlider();
    void fieldText_data();
    void fieldText();
    void anyChangedInputDiffers_data();
    void anyChangedInputDiffers();
    void sameNumberIsNoChange_data();
    void sameNumberIsNoChange();
    void minusZeroIsZero();
};

void LoanParametersTest::startUpInputs()
{
    // Qualified with :: because, inside the class, the slot of the same name hides the
    // namespace-scope startUpInputs.
    const LoanParameters parameters = ParseLoanInputs(::startUpInputs);
    COMPARE_EXACT_FLOAT(parameters.credit, 65000.0f);
    COMPARE_EXACT_FLOAT(parameters.yearlyPayment, 6000.0f);
    COMPARE_EXACT_FLOAT(parameters.interestPercent, 4.5f);
    QCOMPARE(parameters.fixedYears, 10);
}

// The nearest float to the quotient, not the decimal value.
void LoanParametersTest::interestFromSlider_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("expected");

    // Positions are hundredths of a percent, so 10 gives 0.1 and 455 gives 4.55, each as the float
    // nearest the quotient.
    QTest::newRow("lowest") << 10 << 0.100000001490116119384765625f;
    QTest::newRow("start-up") << 450 << 4.5f;
    QTest::newRow("one step up") << 455 << 4.55000019073486328125f;
    QTest::newRow("highest") << 1500 << 15.0f;
}

void LoanParametersTest::interestFromSlider()
{
    QFETCH(int, position);
    QFETCH(float, expected);

    // The text is empty because a slider input ignores it.
    const LoanParameters parameters
        = ParseLoanInputs(WithInput(Input::InterestPosition, {}, position));
    COMPARE_EXACT_FLOAT(parameters.interestPercent, expected);
}

void LoanParametersTest::fieldText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<float>("expected");

    // A comma is no decimal separator: reading stops there and keeps 6000.
    QTest::newRow("comma ends the number") << QByteArray("6000,50") << 6000.0f;
    // Text that does not start with a number reads as 0, like an empty field.
    QTest::newRow("letters") << QByteArray("Rate") << 0.0f;
    QTest::newRow("empty") << QByteArray("") << 0.0f;
    QTest::newRow("exponent") << QByteArray("6e3") << 6000.0f;
    QTest::newRow("minus") << QByteArray("-1200") << -1200.0f;
    // 8214.63 has no exact float; the nearest one is 8214.6298828125.
    QTest::newRow("fraction") << QByteArray("8214.63") << 8214.6298828125f;
    // A value beyond the float range becomes infinity, not the largest float.
    QTest::newRow("beyond the float range") << QByteArray("1e39")
                                            << std::numeric_limits<float>::infinity();
}

// Both fields go through the same reading; the payment field takes any text.
void LoanParametersTest::fieldText()
{
    QFETCH(QByteArray, text);
    QFETCH(float, expected);

    const std::string field = text.toStdString();
    // The same text goes into both fields, with the interest at position 450 and 10 years.
    const LoanParameters parameters = ParseLoanInputs({field, field, 450, 10});
    COMPARE_EXACT_FLOAT(parameters.credit, expected);
    COMPARE_EXACT_FLOAT(parameters.yearlyPayment, expected);
}

void LoanParametersTest::anyChangedInputDiffers_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("position");

    // The position is unused for the two text fields.
    QTest::newRow("credit") << Input::Credit << QByteArray("65001") << 0;
    // Floats near 6000 lie about 0.0005 apart, so one cent more still reads as a different number.
    QTest::newRow("payment by a cent") << Input::YearlyPayment << QByteArray("6000.01") << 0;
    QTest::newRow("interest one step") << Input::InterestPosition << QByteArray() << 451;
    QTest::newRow("years 10 to 11") << Input::YearsPosition << QByteArray() << 11;
}

void LoanParametersTest::anyChangedInputDiffers()
{
    QFETCH(Input, input);
    QFETCH(QByteArray, text);
    QFETCH(int, position);

    const LoanParameters before = ParseLoanInputs(::startUpInputs);
    const LoanParameters after = ParseLoanInputs(WithInput(input, text, position));
    // Uses operator!=, so a difference in any one of the four parsed values must show.
    QVERIFY(after != before);
}

void LoanParametersTest::sameNumberIsNoChange_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // Each row holds two texts that differ but read as the same number, so their parameters
    // compare equal.
    QTest::newRow("decimals .00") << Input::YearlyPayment << QByteArray("6000")
                                  << QByteArray("6000.00");
    QTest::newRow("leading zero") << Input::Credit << QByteArray("65000") << QByteArray("065000");
    QTest::newRow("leading blank") << Input::YearlyPayment << QByteArray("6000")
                                   << QByteArray(" 6000");
    // Both texts round to the same float, 8214.6298828125, so the extra digits make no change.
    QTest::newRow("same float") << Input::YearlyPayment << QByteArray("8214.63")
                                << QByteArray("8214.6299");
    // Whatever follows the comma is dropped, so "6000,99" still reads as 6000.
    QTest::newRow("comma ends the number") << Input::YearlyPayment << QByteArray("6000")
                                           << QByteArray("6000,99");
    QTest::newRow("minus zero") << Input::Credit << QByteArray("0") << QByteArray("-0");
    // An empty field reads as 0, as fieldText shows.
    QTest::newRow("empty and zero") << Input::Credit << QByteArray("") << QByteArray("0");
    QTest::newRow("letters after the number") << Input::Credit << QByteArray("65000")
                                              << QByteArray("65000abc");
}

void LoanParametersTest::sameNumberIsNoChange()
{
    QFETCH(Input, input);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    // Position 0 is ignored, since these rows replace only text inputs.
    QVERIFY(ParseLoanInputs(WithInput(input, after, 0))
            == ParseLoanInputs(WithInput(input, before, 0)));
}

// "-0" really is read as the negative zero, and still equals 0: the
// comparison is by number, not by bit pattern.
void LoanParametersTest::minusZeroIsZero()
{
    const LoanParameters minusZero = ParseLoanInputs({"-0", "-0", 450, 10});
    // signbit shows that the minus survives the reading, which == alone could not tell.
    QVERIFY(std::signbit(minusZero.credit));
    QVERIFY(std::signbit(minusZero.yearlyPayment));
    QVERIFY(minusZero == ParseLoanInputs({"0", "0", 450, 10}));
}

QTEST_APPLESS_MAIN(LoanParametersTest)
#include "LoanParametersTest.moc"
