// The monthly-payment label, the balance fields, the chart's hand-over and
// the two calculation buttons, through the real main window.
#include "MainWindowFixture.h"

#include <QPushButton>

// Each private slot is a test. QtTest runs init before it and cleanup after it, so every test
// starts on a freshly started window.
class BalanceSummaryTest : public QObject {
    Q_OBJECT

    MainWindowFixture fixture;

    // Joins the three balance fields with single spaces, in the order remaining debt, interest to
    // date, paid to date, so one comparison checks all three.
    QString Fields() const
    {
        return fixture.Text("remainingDebt") + " " + fixture.Text("interestToDate") + " "
            + fixture.Text("paidToDate");
    }

    // A new pixmap gets a new cache key, so an unchanged key means the chart still shows the same
    // picture.
    qint64 ChartKey() const { return fixture.Control<QLabel>("chart")->pixmap().cacheKey(); }

private slots:
    void init() { fixture.Start(); }

    void cleanup() { fixture.Stop(); }

    // The label is the yearly payment over twelve, with halves going to the even neighbour:
    // 6006/12 = 500.5 gives 500 and 6018/12 = 501.5 gives 502. The last two rows carry
    // single-precision results: 1e12/12 = 83333333333.3 lands on 83333332992, and 1e39 passes the
    // largest float and becomes inf.
    void monthlyPaymentLabel_data()
    {
        QTest::addColumn<QString>("yearlyPayment");
        QTest::addColumn<QString>("label");
        QTest::newRow("start-up") << "6000" << "(=500 €/Monat)";
        QTest::newRow("500.5 to even") << "6006" << "(=500 €/Monat)";
        QTest::newRow("501.5 to even") << "6018" << "(=502 €/Monat)";
        QTest::newRow("negative") << "-1200" << "(=-100 €/Monat)";
        QTest::newRow("paid in two months") << "480000" << "(=40000 €/Monat)";
        QTest::newRow("beyond 32 bits") << "1e12" << "(=83333332992 €/Monat)";
        QTest::newRow("infinite") << "1e39" << "(=inf €/Monat)";
    }

    void monthlyPaymentLabel()
    {
        QFETCH(QString, yearlyPayment);
        QFETCH(QString, label);
        // Only the payment varies here; credit stays at 65000 and the other two inputs at 450 and
        // 10.
        fixture.SetInputs("65000", yearlyPayment, 450, 10);
        QCOMPARE(fixture.Text("monthlyPayment"), label);
    }

    void balanceFields_data()
    {
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("yearlyPayment");
        QTest::addColumn<int>("years");
        QTest::addColumn<QString>("fields");
        // Rows ending in "keeps" expect these start-up values, since their inputs must leave the
        // fields untouched.
        const QString startUp = "26255.51 21255.50 60000.00";
        QTest::newRow("start-up") << "65000" << "6000" << 10 << startUp;
        QTest::newRow("one year") << "65000" << "6000" << 1 << "61860.78 2860.78 6000.00";
        QTest::newRow("growing debt") << "65000" << "1200" << 10 << "86734.67 33734.72 12000.00";
        // 480000 a year is 40000 a month, which clears 65000 in two months; 780000 and 1000000
        // clear it in one.
        QTest::newRow("two months keep") << "65000" << "480000" << 10 << startUp;
        QTest::newRow("payment equals credit keeps") << "65000" << "780000" << 10 << startUp;
        QTest::newRow("one month keeps") << "65000" << "1000000" << 10 << startUp;
        QTest::newRow("empty credit keeps") << "" << "6000" << 10 << startUp;
        // 4800 a year is 400 a month against a credit of 1000, which takes three months, the
        // shortest schedule that still rewrites the fields.
        QTest::newRow("three months update") << "1000" << "4800" << 10 << "0.00 6.79 1007.00";
    }

    void balanceFields()
    {
        QFETCH(QString, credit);
        QFETCH(QString, yearlyPayment);
        QFETCH(int, years);
        QFETCH(QString, fields);
        fixture.SetInputs(credit, yearlyPayment, 450, years);
        QCOMPARE(Fields(), fields);
    }

    // A schedule of two months or fewer leaves the chart as it was.
    void shortScheduleKeepsChart()
    {
        const qint64 before = ChartKey();
        QVERIFY(!fixture.Control<QLabel>("chart")->pixmap().isNull());
        fixture.SetInputs("65000", "480000", 450, 10);
        QCOMPARE(ChartKey(), before);
        // A one-year schedule must change the key, so the earlier equality comes from the short
        // schedule and not from a chart that never redraws.
        fixture.SetInputs("65000", "6000", 450, 1);
        QVERIFY(ChartKey() != before);
    }

    void calculationButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("fields");
        QTest::newRow("erf. Rate") << "requiredPaymentButton" << "yearlyPayment" << "8214.63"
                                   << "0.00 15502.45 80555.00";
        QTest::newRow("max. Kredit") << "maximumCreditButton" << "credit" << "47476.27"
                                     << "0.00 11323.04 58799.00";
    }

    // The written text is read at once like a typed one; pressing the
    // button again writes the same number and refreshes nothing.
    void calculationButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, written);
        QFETCH(QString, fields);
        // Kept in named arrays so the char pointers handed to the fixture stay valid across all
        // the calls below.
        const QByteArray buttonName = button.toLatin1();
        const QByteArray fieldName = field.toLatin1();
        QTest::mouseClick(fixture.Control<QPushButton>(buttonName.constData()), Qt::LeftButton);
        QCOMPARE(fixture.Text(fieldName.constData()), written);
        QCOMPARE(Fields(), fields);
        // Any recalculation would overwrite this marker, so its survival shows that the second
        // click changed nothing.
        fixture.Control<QLineEdit>("remainingDebt")->setText("marker");
        QTest::mouseClick(fixture.Control<QPushButton>(buttonName.constData()), Qt::LeftButton);
        QCOMPARE(fixture.Text(fieldName.constData()), written);
        QCOMPARE(fixture.Text("remainingDebt"), QString("marker"));
    }

    void calculationButtonsOnEmptyInputs()
    {
        // Even with credit and payment empty, each button still writes 0.00.
        fixture.SetInputs("", "", 450, 10);
        QTest::mouseClick(fixture.Control<QPushButton>("requiredPaymentButton"), Qt::LeftButton);
        QCOMPARE(fixture.Text("yearlyPayment"), QString("0.00"));
        QTest::mouseClick(fixture.Control<QPushButton>("maximumCreditButton"), Qt::LeftButton);
        QCOMPARE(fixture.Text("credit"), QString("0.00"));
    }
};

// The class is declared in this .cpp file, so its moc output is included at the end.
QTEST_MAIN(BalanceSummaryTest)
#include "BalanceSummaryTest.moc"
