#include "app/ChartPainter.h"

#include "widgets/DialogFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <string_view>

namespace tilgomat {

namespace {

QColor ColourOf(ChartColour colour)
{
    switch (colour) {
    case ChartColour::White: return QColor(255, 255, 255);
    case ChartColour::Black: return QColor(0, 0, 0);
    case ChartColour::Blue: return QColor(0, 0, 255);
    case ChartColour::Grey: return QColor(200, 200, 200);
    }
    return {};
}

// What the operations of one chart share, looked up once: asking the painter
// for its font metrics on every text costs more than drawing the text.
struct Canvas {
    QPainter& painter;
    QFontMetrics metrics;  // of the painter's font
    bool unscaled;         // one device pixel per logical pixel
};

void Paint(Canvas& canvas, const ChartFill& fill)
{
    canvas.painter.fillRect(fill.x, fill.y, fill.width, fill.height, ColourOf(fill.colour));
}

void Paint(Canvas& canvas, const ChartLine& line)
{
    QPainter& painter = canvas.painter;
    const QColor colour = ColourOf(line.colour);
    if (canvas.unscaled) {
        // The cosmetic stroker walks the pixels from end to end, both included.
        painter.setPen(QPen(colour, 0));
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
        return;
    }
    // Scaled, the pen becomes a band one logical pixel wide; running it through
    // the pixel centres keeps it on the same logical pixels as the dots and
    // fills instead of half a pixel up and to the left. Its flat ends stop at
    // the centres, so the end pixels are painted whole.
    painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(line.x1 + 0.5, line.y1 + 0.5), QPointF(line.x2 + 0.5, line.y2 + 0.5));
    painter.fillRect(line.x1, line.y1, 1, 1, colour);
    painter.fillRect(line.x2, line.y2, 1, 1, colour);
}

// The rasterisation of a circle this small differs between engines; the dot
// is the 4 x 4 box with its corners cut, painted as two bars.
void Paint(Canvas& canvas, const ChartDot& dot)
{
    const QColor colour = ColourOf(dot.colour);
    canvas.painter.fillRect(dot.x - 1, dot.y - 2, 2, 4, colour);
    canvas.painter.fillRect(dot.x - 2, dot.y - 1, 4, 2, colour);
}

void Paint(Canvas& canvas, const ChartText& text)
{
    QPainter& painter = canvas.painter;
    const QFontMetrics& metrics = canvas.metrics;
    const QString string = QString::fromUtf8(text.text);
    painter.fillRect(text.x, text.y, metrics.horizontalAdvance(string), metrics.height(),
                     ColourOf(ChartColour::White));
    painter.setPen(ColourOf(text.colour));
    painter.drawText(text.x, text.y + metrics.ascent(), string);
}

} // namespace

void PaintChartOperations(QPainter& painter, const std::vector<ChartOperation>& operations)
{
    Canvas canvas{painter, painter.fontMetrics(), painter.device()->devicePixelRatio() == 1};
    for (const ChartOperation& operation : operations)
        std::visit([&canvas](const auto& shape) { Paint(canvas, shape); }, operation);
}

RenderedChart RenderDebtChart(std::span<const float> remainingDebts, qreal devicePixelRatio,
                              const QFont& chartFont)
{
    RenderedChart chart;
    chart.image = QImage(QSize(ChartWidth, ChartHeight) * devicePixelRatio, QImage::Format_RGB32);
    if (chart.image.isNull())
        return chart;
    chart.image.setDevicePixelRatio(devicePixelRatio);

    QPainter painter(&chart.image);
    // The reserved width is measured in the default font of a new surface,
    // before the chart's font is selected: the program's dialog font, whatever
    // the desktop's font is.
    painter.setFont(DialogFont());
    const QFontMetrics surfaceFont = painter.fontMetrics();
    const QFontMetrics chartFontMetrics(chartFont, &chart.image);
    const auto widthIn = [](const QFontMetrics& font) {
        return [&font](std::string_view text) { return font.horizontalAdvance(QString::fromUtf8(text)); };
    };
    chart.layout = LayOutDebtChart(remainingDebts, widthIn(surfaceFont), widthIn(chartFontMetrics));

    painter.setFont(chartFont);
    PaintChartOperations(painter, chart.layout.operations);
    painter.end();
    return chart;
}

} // namespace tilgomat
