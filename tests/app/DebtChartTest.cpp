// DrawDebtChart hands the finished chart of the current schedule to the
// main window's picture control.
#include "ChartPainter.h"
#include "DebtChart.h"
#include "FakeLoanInputs.h"
#include "MainWindow.h"
#include "Schedule.h"
#include "Toolkit.h"

#include <QLabel>
#include <QtTest/QtTest>

#include <vector>

namespace {

std::vector<float> ScheduledDebts()
{
    std::vector<float> debts;
    for (int index = 0; index < schedule.EntryCount(); ++index)
        debts.push_back(schedule.Entry(index).remainingDebt);
    return debts;
}

const QLabel* Picture()
{
    return qobject_cast<const QLabel*>(ControlWidget(MainControl::Chart));
}

} // namespace

class DebtChartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsEachNewChart_data();
    void showsEachNewChart();
};

void DebtChartTest::initTestCase()
{
    SetUpToolkit();
    OpenMainWindow();
}

void DebtChartTest::cleanupTestCase()
{
    CloseAllWindows();
}

void DebtChartTest::showsEachNewChart_data()
{
    QTest::addColumn<QString>("annualRate");
    // Run in order: each chart replaces the one before.
    QTest::newRow("initial inputs") << "6000";
    QTest::newRow("growing debt") << "1200";
}

void DebtChartTest::showsEachNewChart()
{
    QFETCH(QString, annualRate);
    UseFakeLoanInputs({"65000", annualRate.toStdString(), 450, 10});
    BuildSchedule(false);

    DrawDebtChart();
    // Rendered at the screen's density: run once more with QT_SCALE_FACTOR=2.
    const qreal ratio = Picture()->devicePixelRatioF();
    const QImage shown = Picture()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(ChartWidth, ChartHeight) * ratio);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown, RenderDebtChart(ScheduledDebts(), ratio).image);
    // The chart walks the schedule with its cursor and leaves it on the last month.
    QCOMPARE(schedule.CurrentIndex(), schedule.monthCount - 1);
}

QTEST_MAIN(DebtChartTest)
#include "DebtChartTest.moc"
