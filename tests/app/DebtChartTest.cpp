// The main window shows the chart of its summary schedule, rendered at the
// screen's density: CTest runs this once more with QT_SCALE_FACTOR=2.
#include "MainWindowFixture.h"
#include "SummaryDebts.h"
#include "app/ChartFont.h"
#include "app/ChartPainter.h"

#include <QLabel>
#include <QtTest/QtTest>

using namespace tilgomat;

class DebtChartTest : public QObject {
    Q_OBJECT

    MainWindowFixture fixture;

private slots:
    void init() { fixture.Start(); }
    void cleanup() { fixture.Stop(); }
    void showsTheChartOfItsInputs_data();
    void showsTheChartOfItsInputs();
};

void DebtChartTest::showsTheChartOfItsInputs_data()
{
    QTest::addColumn<QString>("yearlyPayment");
    // The window's own chart from start-up, never redrawn.
    QTest::newRow("start-up inputs") << "6000";
    // A payment below the interest: the scale's maximum is the last month.
    QTest::newRow("growing debt") << "1200";
}

void DebtChartTest::showsTheChartOfItsInputs()
{
    QFETCH(QString, yearlyPayment);
    LoanInputs inputs = startUpInputs;
    inputs.yearlyPaymentText = yearlyPayment.toStdString();
    fixture.SetInputs(QString::fromStdString(inputs.creditText), yearlyPayment,
                      inputs.interestPosition, inputs.yearsPosition);

    const qreal ratio = fixture.window->devicePixelRatioF();
    const QImage shown = fixture.Control<QLabel>("chart")->pixmap().toImage().convertToFormat(
        QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(ChartWidth, ChartHeight) * ratio);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown, RenderDebtChart(SummaryDebts(inputs), ratio, MakeChartFont()).image);
}

QTEST_MAIN(DebtChartTest)
#include "DebtChartTest.moc"
