#pragma once
#include <QFont>

namespace tilgomat {

// "Arial", 7 points, for the chart's texts: sized in pixels from the
// screen's resolution, so that they keep their size on every paint device.
QFont MakeChartFont();

} // namespace tilgomat
