#include "loan/ChartGeometry.h"

#include "loan/NumberText.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace tilgomat {

namespace {

constexpr int axisY = ChartHeight - 20;
constexpr int tickEndY = ChartHeight - 15;
constexpr int monthNumberY = ChartHeight - 10;
constexpr int origin = 10;           // where month 0 and the scale maximum would lie
constexpr int edgeLabelSpacing = 8;  // an edge label needs more than this distance to the last one

// A point further than this many pixels off the image is pulled in to this
// distance, so that the offsets of its label and dot cannot overflow an int.
// From that far out a line towards it crosses the image practically unchanged.
constexpr int farOffImage = 1 << 20;

int Coordinate(double value)
{
    return std::clamp(RoundToInteger(value), -farOffImage, farOffImage);
}

void PlotMonth(std::vector<ChartOperation>& operations, const PlottedMonth& month,
               int previousX, int previousY, const TextWidth& chartFontWidth)
{
    const int labelY = month.y - 10;
    if (!month.label.empty()) {
        if (month.edgeLabel)
            operations.emplace_back(ChartText{ChartWidth - chartFontWidth(month.label), labelY,
                                              month.label, ChartColour::Grey});
        operations.emplace_back(ChartText{month.x + 3, labelY, month.label, ChartColour::Grey});
    }
    operations.emplace_back(ChartDot{month.x, month.y, ChartColour::Blue});
    operations.emplace_back(ChartLine{previousX, previousY, month.x, month.y, ChartColour::Blue});
    operations.emplace_back(ChartLine{month.x, axisY, month.x, tickEndY, ChartColour::Black});
    operations.emplace_back(
        ChartText{month.x - 2, monthNumberY, FormatInteger(month.month), ChartColour::Black});
}

} // namespace

ChartLayout LayOutDebtChart(std::span<const float> remainingDebts,
                            const TextWidth& surfaceFontWidth,
                            const TextWidth& chartFontWidth)
{
    assert(!remainingDebts.empty());
    const int monthCount = static_cast<int>(remainingDebts.size());

    ChartLayout layout;
    float scaleMaximum = remainingDebts.back();
    if (remainingDebts.front() > scaleMaximum)
        scaleMaximum = remainingDebts.front();
    layout.scaleMaximum = scaleMaximum;
    // FormatWholeNumber is FormatInteger(RoundToInteger()) carried on beyond
    // 32-bit integers, so a credit in the billions still shows its whole
    // numbers in full.
    layout.reservedWidth = surfaceFontWidth(FormatWholeNumber(scaleMaximum));
    layout.xScale = static_cast<float>((ChartWidth - static_cast<double>(layout.reservedWidth))
                                       / monthCount);
    layout.yScale = static_cast<float>((ChartHeight - 30) / static_cast<double>(scaleMaximum));
    layout.samplingStep = monthCount / 15;

    std::vector<ChartOperation>& operations = layout.operations;
    operations.emplace_back(ChartFill{0, 0, ChartWidth, ChartHeight, ChartColour::White});
    operations.emplace_back(ChartLine{0, axisY, ChartWidth, axisY, ChartColour::Black});
    operations.emplace_back(ChartText{5, ChartHeight - 35, "Monate >>>", ChartColour::Black});

    // Without a finite scale no debt has a height; leave the empty time axis
    // rather than push infinities or NaN into pixel positions.
    if (!std::isfinite(scaleMaximum) || !std::isfinite(layout.yScale))
        return layout;

    int previousX = origin;
    int previousY = origin;
    int lastEdgeLabelY = 0;
    int sinceLastPlotted = layout.samplingStep;
    for (int index = 0; index < monthCount; ++index) {
        ++sinceLastPlotted;
        const bool lastMonth = index == monthCount - 1;
        if (sinceLastPlotted <= layout.samplingStep && !lastMonth)
            continue;

        const int month = index + 1;
        const float remainingDebt = remainingDebts[static_cast<std::size_t>(index)];
        PlottedMonth plotted{
            month,
            Coordinate(month * static_cast<double>(layout.xScale) + origin),
            Coordinate((static_cast<double>(scaleMaximum) - remainingDebt)
                           * static_cast<double>(layout.yScale)
                       + origin),
            remainingDebt >= 0 ? FormatWholeNumber(remainingDebt) : std::string(),
            false};
        if (std::abs(plotted.y - lastEdgeLabelY) > edgeLabelSpacing) {
            plotted.edgeLabel = true;
            lastEdgeLabelY = plotted.y;
        }
        PlotMonth(operations, plotted, previousX, previousY, chartFontWidth);
        previousX = plotted.x;
        previousY = plotted.y;
        sinceLastPlotted = 0;
        layout.months.push_back(std::move(plotted));
    }
    return layout;
}

} // namespace tilgomat
