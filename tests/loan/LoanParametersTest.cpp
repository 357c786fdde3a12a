// Reading the four inputs and telling a real change from an edit that leaves
// the numbers as they were.
#include "ExactFloat.h"
#include "FakeLoanInputs.h"
#include "LoanParameters.h"
#include "Schedule.h"

#include <QtTest/QTest>

#include <string>

namespace {

enum class Input { Credit, AnnualRate, InterestPosition, YearsPosition };

void SetInput(Input input, const std::string& text, int position)
{
    switch (input) {
    case Input::Credit: fakeLoanInputs.creditText = text; break;
    case Input::AnnualRate: fakeLoanInputs.annualRateText = text; break;
    case Input::InterestPosition: fakeLoanInputs.interestPosition = position; break;
    case Input::YearsPosition: fakeLoanInputs.yearsPosition = position; break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Input)

class LoanParametersTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void firstReadingReportsChange();
    void interestFromSlider_data();
    void interestFromSlider();
    void fieldText_data();
    void fieldText();
    void anyInputChangeIsReported_data();
    void anyInputChangeIsReported();
    void sameNumberIsNoChange_data();
    void sameNumberIsNoChange();
    void changedAndBackIsNoChange();
    void changeFoundInsideBuildIsNotReportedAgain();
};

void LoanParametersTest::init()
{
    UseFakeLoanInputs(InitialLoanInputs());
}

void LoanParametersTest::firstReadingReportsChange()
{
    QVERIFY(ReadLoanParameters());
    QVERIFY(!ReadLoanParameters());
    COMPARE_EXACT_FLOAT(loanParameters.credit, 65000.0f);
    COMPARE_EXACT_FLOAT(loanParameters.annualRate, 6000.0f);
    COMPARE_EXACT_FLOAT(loanParameters.interestPercent, 4.5f);
    QCOMPARE(loanParameters.fixedYears, 10);
}

void LoanParametersTest::interestFromSlider_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<float>("expected");

    QTest::newRow("lowest") << 10 << 0.100000001490116119384765625f;
    QTest::newRow("initial") << 450 << 4.5f;
    QTest::newRow("one step up") << 455 << 4.55000019073486328125f;
    QTest::newRow("highest") << 1500 << 15.0f;
}

void LoanParametersTest::interestFromSlider()
{
    QFETCH(int, position);
    QFETCH(float, expected);

    fakeLoanInputs.interestPosition = position;
    ReadLoanParameters();
    COMPARE_EXACT_FLOAT(loanParameters.interestPercent, expected);
}

void LoanParametersTest::fieldText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<float>("expected");

    QTest::newRow("comma ends the number") << QByteArray("6000,50") << 6000.0f;
    QTest::newRow("letters") << QByteArray("Rate") << 0.0f;
    QTest::newRow("empty") << QByteArray("") << 0.0f;
    QTest::newRow("exponent") << QByteArray("6e3") << 6000.0f;
    QTest::newRow("minus") << QByteArray("-1200") << -1200.0f;
    QTest::newRow("fraction") << QByteArray("8214.63") << 8214.6298828125f;
}

// Both fields go through the same reading; the payment field takes any text.
void LoanParametersTest::fieldText()
{
    QFETCH(QByteArray, text);
    QFETCH(float, expected);

    fakeLoanInputs.annualRateText = text.toStdString();
    fakeLoanInputs.creditText = text.toStdString();
    ReadLoanParameters();
    COMPARE_EXACT_FLOAT(loanParameters.annualRate, expected);
    COMPARE_EXACT_FLOAT(loanParameters.credit, expected);
}

void LoanParametersTest::anyInputChangeIsReported_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("position");

    QTest::newRow("credit") << Input::Credit << QByteArray("65001") << 0;
    QTest::newRow("payment") << Input::AnnualRate << QByteArray("6000.01") << 0;
    QTest::newRow("interest") << Input::InterestPosition << QByteArray() << 451;
    QTest::newRow("years 10 to 11") << Input::YearsPosition << QByteArray() << 11;
}

void LoanParametersTest::anyInputChangeIsReported()
{
    QFETCH(Input, input);
    QFETCH(QByteArray, text);
    QFETCH(int, position);

    ReadLoanParameters();
    SetInput(input, text.toStdString(), position);
    QVERIFY(ReadLoanParameters());
    QVERIFY(!ReadLoanParameters());
    if (input == Input::YearsPosition)
        QCOMPARE(loanParameters.fixedYears, 11);
}

void LoanParametersTest::sameNumberIsNoChange_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("decimals .00") << Input::AnnualRate << QByteArray("6000") << QByteArray("6000.00");
    QTest::newRow("leading zero") << Input::Credit << QByteArray("65000") << QByteArray("065000");
    QTest::newRow("leading blank") << Input::AnnualRate << QByteArray("6000") << QByteArray(" 6000");
    QTest::newRow("same float") << Input::AnnualRate << QByteArray("8214.63")
                                << QByteArray("8214.6299");
    QTest::newRow("minus zero") << Input::Credit << QByteArray("0") << QByteArray("-0");
    QTest::newRow("letters after the number") << Input::Credit << QByteArray("65000")
                                              << QByteArray("65000abc");
}

void LoanParametersTest::sameNumberIsNoChange()
{
    QFETCH(Input, input);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    SetInput(input, before.toStdString(), 0);
    ReadLoanParameters();
    SetInput(input, after.toStdString(), 0);
    QVERIFY(!ReadLoanParameters());
}

void LoanParametersTest::changedAndBackIsNoChange()
{
    ReadLoanParameters();
    fakeLoanInputs.annualRateText = "7000";
    fakeLoanInputs.interestPosition = 460;
    fakeLoanInputs.annualRateText = "6000";
    fakeLoanInputs.interestPosition = 450;
    QVERIFY(!ReadLoanParameters());
}

// Whoever finds a change takes it: the event loop's next reading sees none.
void LoanParametersTest::changeFoundInsideBuildIsNotReportedAgain()
{
    ReadLoanParameters();
    fakeLoanInputs.yearsPosition = 11;
    BuildSchedule(false);
    QCOMPARE(schedule.monthCount, 132);
    QVERIFY(!ReadLoanParameters());
}

QTEST_APPLESS_MAIN(LoanParametersTest)
#include "LoanParametersTest.moc"
