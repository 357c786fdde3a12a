#include "DebtChart.h"

#include "ChartPainter.h"
#include "Schedule.h"
#include "Toolkit.h"

#include <QWidget>

#include <vector>

namespace {

constexpr int pictureControl = 16;

} // namespace

void DrawDebtChart()
{
    std::vector<float> remainingDebts;
    remainingDebts.reserve(static_cast<std::size_t>(schedule.monthCount));
    schedule.ResetCursor();
    while (const ScheduleEntry* entry = schedule.NextEntry())
        remainingDebts.push_back(entry->remainingDebt);

    const QWidget* picture = ControlWidget(pictureControl);
    const qreal devicePixelRatio = picture ? picture->devicePixelRatioF() : 1.0;
    // The control keeps its previous picture until the new one is complete;
    // without a new image it simply keeps it.
    const RenderedChart chart = RenderDebtChart(remainingDebts, devicePixelRatio);
    if (!chart.image.isNull())
        ShowImage(pictureControl, chart.image);
}
