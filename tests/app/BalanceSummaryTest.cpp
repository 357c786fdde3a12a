// The monthly-rate label, the balance fields and the two calculation
// buttons, driven through the real main window and the loop's per-event step.
#include "MainWindowFixture.h"

#include <QLabel>

#include <string>

class BalanceSummaryTest : public QObject {
    Q_OBJECT

    MainWindowFixture fixture;

    static std::string Fields()
    {
        return ControlText(11) + " " + ControlText(15) + " " + ControlText(13);
    }

private slots:
    void init() { QVERIFY(fixture.Start()); }

    void cleanup() { fixture.Stop(); }

    void monthlyRateLabel_data()
    {
        QTest::addColumn<QByteArray>("annualRate");
        QTest::addColumn<QString>("label");
        QTest::newRow("start-up") << QByteArray("6000") << "(=500 €/Monat)";
        QTest::newRow("500.5 to even") << QByteArray("6006") << "(=500 €/Monat)";
        QTest::newRow("501.5 to even") << QByteArray("6018") << "(=502 €/Monat)";
        QTest::newRow("negative") << QByteArray("-1200") << "(=-100 €/Monat)";
        QTest::newRow("paid in two months") << QByteArray("480000") << "(=40000 €/Monat)";
        QTest::newRow("tiny negative") << QByteArray("-1") << "(=0 €/Monat)";
        QTest::newRow("beyond 32 bits") << QByteArray("1e12") << "(=83333332992 €/Monat)";
        QTest::newRow("infinite") << QByteArray("1e39") << "(=inf €/Monat)";
        QTest::newRow("minus infinite") << QByteArray("-1e39") << "(=-inf €/Monat)";
    }

    void monthlyRateLabel()
    {
        QFETCH(QByteArray, annualRate);
        QFETCH(QString, label);
        fixture.SetInputs("65000", annualRate.constData(), 450, 10);
        QCOMPARE(QString::fromStdString(ControlText(19)), label);
    }

    void balanceFields_data()
    {
        QTest::addColumn<QByteArray>("credit");
        QTest::addColumn<QByteArray>("annualRate");
        QTest::addColumn<int>("years");
        QTest::addColumn<QByteArray>("fields");
        const QByteArray startUp = "26255.51 21255.50 60000.00";
        QTest::newRow("start-up") << QByteArray("65000") << QByteArray("6000") << 10 << startUp;
        QTest::newRow("one year") << QByteArray("65000") << QByteArray("6000") << 1
                                  << QByteArray("61860.78 2860.78 6000.00");
        QTest::newRow("growing debt") << QByteArray("65000") << QByteArray("1200") << 10
                                      << QByteArray("86734.67 33734.72 12000.00");
        QTest::newRow("two months keep") << QByteArray("65000") << QByteArray("480000") << 10
                                         << startUp;
        QTest::newRow("payment equals credit keeps")
            << QByteArray("65000") << QByteArray("780000") << 10 << startUp;
        QTest::newRow("one month keeps") << QByteArray("65000") << QByteArray("1000000") << 10
                                         << startUp;
        QTest::newRow("empty credit keeps") << QByteArray("") << QByteArray("6000") << 10
                                            << startUp;
        QTest::newRow("zero credit keeps") << QByteArray("0") << QByteArray("6000") << 10
                                           << startUp;
        QTest::newRow("three months update") << QByteArray("1000") << QByteArray("4800") << 10
                                             << QByteArray("0.00 6.79 1007.00");
    }

    void balanceFields()
    {
        QFETCH(QByteArray, credit);
        QFETCH(QByteArray, annualRate);
        QFETCH(int, years);
        QFETCH(QByteArray, fields);
        fixture.SetInputs(credit.constData(), annualRate.constData(), 450, years);
        QCOMPARE(QByteArray::fromStdString(Fields()), fields);
    }

    void shortScheduleKeepsChart()
    {
        const QPixmap before = qobject_cast<QLabel*>(ControlWidget(16))->pixmap();
        QVERIFY(!before.isNull());
        fixture.SetInputs("65000", "480000", 450, 10);
        const QPixmap after = qobject_cast<QLabel*>(ControlWidget(16))->pixmap();
        QCOMPARE(after.cacheKey(), before.cacheKey());
        fixture.SetInputs("65000", "6000", 450, 1);
        QVERIFY(qobject_cast<QLabel*>(ControlWidget(16))->pixmap().cacheKey() != before.cacheKey());
    }

    void calculationButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("field");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("fields");
        QTest::newRow("erf. Rate") << 7 << 6 << QByteArray("8214.63")
                                   << QByteArray("0.00 15502.45 80555.00");
        QTest::newRow("max. Kredit") << 20 << 1 << QByteArray("47476.27")
                                     << QByteArray("0.00 11323.04 58799.00");
    }

    // The written text is read back in the same iteration; pressing the
    // button again writes the same number and refreshes nothing.
    void calculationButtons()
    {
        QFETCH(int, button);
        QFETCH(int, field);
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, fields);
        fixture.HandleControlEvent(button);
        QCOMPARE(QByteArray::fromStdString(ControlText(field)), written);
        QCOMPARE(QByteArray::fromStdString(Fields()), fields);
        SetControlText(11, "marker");
        fixture.HandleControlEvent(button);
        QCOMPARE(QByteArray::fromStdString(ControlText(field)), written);
        QCOMPARE(ControlText(11), std::string("marker"));
    }

    void calculationButtonsOnEmptyInputs()
    {
        fixture.SetInputs("", "", 450, 10);
        fixture.HandleControlEvent(7);
        QCOMPARE(ControlText(6), std::string("0.00"));
        fixture.HandleControlEvent(20);
        QCOMPARE(ControlText(1), std::string("0.00"));
    }
};

QTEST_MAIN(BalanceSummaryTest)
#include "BalanceSummaryTest.moc"
