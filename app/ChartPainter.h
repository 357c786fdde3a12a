#pragma once
// Turns the chart's layout into pixels with QPainter, without antialiasing, so
// that at a device pixel ratio of 1 every pixel is exactly what the layout's
// operations describe.
#include "loan/ChartGeometry.h"

#include <QImage>

#include <span>
#include <vector>

class QFont;
class QPainter;

namespace tilgomat {

struct RenderedChart {
    ChartLayout layout;
    QImage image;  // null when no image of the chart's size could be created
};

// Carries out the operations in order on the painter's logical pixel grid,
// the texts in the painter's current font.
void PaintChartOperations(QPainter& painter, const std::vector<ChartOperation>& operations);

// A complete new chart of the months' remaining debts (at least one month),
// ChartWidth x ChartHeight logical pixels rendered at the given device pixel
// ratio, so it stays sharp on a high-density screen. Its texts are drawn in
// chartFont.
RenderedChart RenderDebtChart(std::span<const float> remainingDebts, qreal devicePixelRatio,
                              const QFont& chartFont);

} // namespace tilgomat
