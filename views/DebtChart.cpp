#include "DebtChart.h"

#include "ChartPainter.h"
#include "MainWindow.h"
#include "Schedule.h"
#include "Toolkit.h"

#include <QWidget>

#include <vector>

void DrawDebtChart()
{
    std::vector<float> remainingDebts;
    remainingDebts.reserve(static_cast<std::size_t>(schedule.monthCount));
    schedule.ResetCursor();
    while (const ScheduleEntry* entry = schedule.NextEntry())
        remainingDebts.push_back(entry->remainingDebt);

    const QWidget* picture = ControlWidget(MainControl::Chart);
    const qreal devicePixelRatio = picture ? picture->devicePixelRatioF() : 1.0;
    // The control keeps its previous picture until the new one is complete;
    // without a new image it simply keeps it.
    const RenderedChart chart = RenderDebtChart(remainingDebts, devicePixelRatio);
    if (!chart.image.isNull())
        ShowImage(MainControl::Chart, chart.image);
}
