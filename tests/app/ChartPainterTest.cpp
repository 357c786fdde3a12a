// Pixels of the painted chart: the primitives alone on a small image, and the
// chart of the start-up inputs as the main window shows it.
#include "SummaryDebts.h"
#include "app/ChartFont.h"
#include "app/ChartPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtTest/QtTest>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace tilgomat;

namespace {

// The only four colours the painted chart may contain. onlyChartColours checks the whole start-up
// chart against exactly these, so any blended or antialiased pixel fails it.
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb blue = qRgb(0, 0, 255);
const QRgb grey = qRgb(200, 200, 200);

// Every device pixel of the logical pixel (x, y) has the colour.
bool IsColoured(const QImage& image, int x, int y, QRgb colour)
{
    // The ratio is truncated to an integer, so at ratio 2 each logical pixel is a 2 x 2 block. For
    // example, logical (3, 4) covers device pixels x 6..7 and y 8..9, and all four must match.
    const int ratio = static_cast<int>(image.devicePixelRatio());
    for (int dy = 0; dy < ratio; ++dy)
        for (int dx = 0; dx < ratio; ++dx)
            if (image.pixel(x * ratio + dx, y * ratio + dy) != colour)
                return false;
    return true;
}

// Paints the operations onto a 24 x 24 logical image filled with white. The chart font is set so
// that text operations measure the same as TextCell expects.
QImage Paint(const std::vector<ChartOperation>& operations, qreal devicePixelRatio)
{
    // The buffer is sized in device pixels (48 x 48 at ratio 2), and the ratio is set afterwards
    // so the painter works in logical coordinates.
    QImage image(QSize(24, 24) * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(white);
    QPainter painter(&image);
    painter.setFont(MakeChartFont());
    PaintChartOperations(painter, operations);
    return image;
}

// The 4 x 4 box around (x, y) in blue, its four corner pixels left white.
void VerifyDot(const QImage& image, int x, int y)
{
    // Each string is one logical row from y - 2 to y + 1, and each character one column from x - 2
    // to x + 1. The box is therefore off-centre: a dot at (10, 10) spans 8..11 in both directions.
    const char* const rows[] = {".XX.", "XXXX", "XXXX", ".XX."};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const QRgb expected = rows[row][column] == 'X' ? blue : white;
            QVERIFY2(IsColoured(image, x - 2 + column, y - 2 + row, expected),
                     qPrintable(QString("pixel %1,%2").arg(x - 2 + column).arg(y - 2 + row)));
        }
}

// The cell has its top-left at the text's own (x, y) and is sized by the chart font's advance
// width and line height. It is measured apart from the painter, so matching it checks where the
// painter places the text.
QRect TextCell(const ChartText& text)
{
    const QFontMetrics metrics(MakeChartFont());
    return QRect(text.x, text.y, metrics.horizontalAdvance(QString::fromStdString(text.text)),
                 metrics.height());
}

// Only the two colours inside the cell, and some of the text's own.
void VerifyTextCell(const QImage& image, const QRect& cell, QRgb textColour)
{
    int textPixels = 0;
    // Clipping to the image keeps pixel() inside the image for cells that reach past an edge.
    const QRect visible = cell & image.rect();
    for (int y = visible.top(); y <= visible.bottom(); ++y)
        for (int x = visible.left(); x <= visible.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY2(pixel == white || pixel == textColour,
                     qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            // Counting the text-coloured pixels proves something was drawn, not only that nothing
            // else was.
            textPixels += pixel == textColour;
        }
    QVERIFY(textPixels > 0);
}

} // namespace

class ChartPainterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lineEnds_data();
    void lineEnds();
    void dot_data();
    void dot();
    void textCoversItsCell();
    void onlyChartColours();
    void background();
    void timeAxis();
    void firstPoint();
    void tick();
    void labels();
    void highDensity();
    void pointsFarOffTheImage();

private:
    // Rendered once in initTestCase and only read by every chart test after it.
    RenderedChart chart;
    const PlottedMonth& Month(int number) const;
};

void ChartPainterTest::initTestCase()
{
    // Uses the start-up inputs at ratio 1. The size check guards the fixed coordinates, such as
    // axis row 145, that later tests read.
    chart = RenderDebtChart(SummaryDebts(startUpInputs), 1.0, MakeChartFont());
    QCOMPARE(chart.image.size(), QSize(ChartWidth, ChartHeight));
}

const PlottedMonth& ChartPainterTest::Month(int number) const
{
    // The result of find_if is dereferenced unchecked, so the month asked for must be in the
    // layout. The tests ask for months 1, 10 and 120.
    return *std::find_if(chart.layout.months.begin(), chart.layout.months.end(),
                         [number](const PlottedMonth& month) { return month.month == number; });
}

void ChartPainterTest::lineEnds_data()
{
    QTest::addColumn<QLine>("line");
    QTest::addColumn<qreal>("devicePixelRatio");

    // Covers both main directions, both signs of each, and a zero-length line. Each is run at
    // ratio 1 and ratio 2, giving twelve rows.
    const std::pair<const char*, QLine> lines[] = {
        {"horizontal", QLine(2, 5, 20, 5)},
        {"vertical", QLine(5, 2, 5, 20)},
        {"shallow falling", QLine(2, 2, 20, 8)},
        {"steep rising", QLine(3, 20, 8, 2)},
        {"leftwards", QLine(20, 12, 2, 9)},
        {"single pixel", QLine(7, 7, 7, 7)},
    };
    for (const qreal ratio : {1.0, 2.0})
        for (const auto& [name, line] : lines)
            QTest::addRow("%s, ratio %g", name, ratio) << line << ratio;
}

void ChartPainterTest::lineEnds()
{
    QFETCH(QLine, line);
    QFETCH(qreal, devicePixelRatio);

    const ChartLine shape{line.x1(), line.y1(), line.x2(), line.y2(), ChartColour::Black};
    const QImage image = Paint({shape}, devicePixelRatio);
    // Both end pixels must be black, so the painter includes the last point of a line rather than
    // stopping one short.
    QVERIFY(IsColoured(image, line.x1(), line.y1(), black));
    QVERIFY(IsColoured(image, line.x2(), line.y2(), black));
    // Nothing beyond the ends along the line's main direction.
    const QPoint step = std::abs(line.dx()) >= std::abs(line.dy())
        ? QPoint(line.dx() < 0 ? -1 : 1, 0)
        : QPoint(0, line.dy() < 0 ? -1 : 1);
    // The step follows whichever of dx and dy is larger. For "steep rising", (3, 20) to (8, 2), dy
    // = -18 dominates, so (8, 1) and (3, 21) must stay white. For the single pixel both are 0, so
    // the step is (1, 0) and (8, 7) and (6, 7) are checked.
    QVERIFY(IsColoured(image, line.x2() + step.x(), line.y2() + step.y(), white));
    QVERIFY(IsColoured(image, line.x1() - step.x(), line.y1() - step.y(), white));
}

void ChartPainterTest::dot_data()
{
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void ChartPainterTest::dot()
{
    QFETCH(qreal, devicePixelRatio);
    // One blue dot at (10, 10), checked at both ratios, so it must scale as whole blocks.
    const QImage image = Paint({ChartDot{10, 10, ChartColour::Blue}}, devicePixelRatio);
    VerifyDot(image, 10, 10);
}

void ChartPainterTest::textCoversItsCell()
{
    const ChartText text{4, 6, "0123", ChartColour::Grey};
    // On a black fill, VerifyTextCell's white-or-grey rule shows that the text paints its whole
    // cell white behind the grey glyphs.
    const QImage image = Paint({ChartFill{0, 0, 24, 24, ChartColour::Black}, text}, 1.0);
    const QRect cell = TextCell(text);
    VerifyTextCell(image, cell, grey);
    // Left of, above and below the cell stay black, so the white background does not spill past
    // the measured cell.
    QCOMPARE(image.pixel(cell.left() - 1, cell.top()), black);
    QCOMPARE(image.pixel(cell.left(), cell.top() - 1), black);
    QCOMPARE(image.pixel(cell.left(), cell.bottom() + 1), black);
}

void ChartPainterTest::onlyChartColours()
{
    for (int y = 0; y < chart.image.height(); ++y)
        for (int x = 0; x < chart.image.width(); ++x) {
            const QRgb pixel = chart.image.pixel(x, y);
            QVERIFY2(pixel == white || pixel == black || pixel == blue || pixel == grey,
                     qPrintable(QString("pixel %1,%2 is %3").arg(x).arg(y).arg(pixel, 8, 16)));
        }
}

void ChartPainterTest::background()
{
    QCOMPARE(chart.image.pixel(0, 0), white);
    // A point inside the chart that the start-up inputs leave free of lines, dots and text.
    QCOMPARE(chart.image.pixel(100, 120), white);
    QCOMPARE(chart.image.pixel(ChartWidth - 1, ChartHeight - 1), white);
}

void ChartPainterTest::timeAxis()
{
    // Text operations paint over the axis, so their cells are collected and excused from the axis
    // check.
    std::vector<QRect> cells;
    for (const ChartOperation& operation : chart.layout.operations)
        if (const auto* text = std::get_if<ChartText>(&operation))
            cells.push_back(TextCell(*text));
    // Row 145 is the time axis and must be black wherever no text cell covers it. The white pixels
    // at rows 144 and 146 below show it is one pixel thick.
    for (int x = 0; x < ChartWidth; ++x) {
        const bool covered = std::any_of(cells.begin(), cells.end(),
                                         [x](const QRect& cell) { return cell.contains(x, 145); });
        if (!covered)
            QVERIFY2(chart.image.pixel(x, 145) == black, qPrintable(QString("x %1").arg(x)));
    }
    QCOMPARE(chart.image.pixel(0, 144), white);
    QCOMPARE(chart.image.pixel(0, 146), white);
}

// The line starts at (10, 10) and runs level into month 1's dot.
void ChartPainterTest::firstPoint()
{
    const PlottedMonth& first = Month(1);
    // Month 1 drawn at y 10 puts its value at the top of the scale.
    QCOMPARE(first.y, 10);
    QCOMPARE(chart.image.pixel(10, 10), blue);
    // White to the left and above means the line begins exactly at (10, 10).
    QCOMPARE(chart.image.pixel(9, 10), white);
    QCOMPARE(chart.image.pixel(10, 9), white);
    // Every pixel from x 10 up to month 1's x is blue, so the lead-in runs level in row 10.
    for (int x = 10; x < first.x; ++x)
        QVERIFY2(chart.image.pixel(x, 10) == blue, qPrintable(QString("x %1").arg(x)));
    VerifyDot(chart.image, first.x, first.y);
}

void ChartPainterTest::tick()
{
    const int x = Month(10).x;
    // The tick under month 10 runs from the axis row 145 down to row 150, one pixel wide, with
    // white above, below and to its right.
    for (int y = 145; y <= 150; ++y)
        QVERIFY2(chart.image.pixel(x, y) == black, qPrintable(QString("y %1").arg(y)));
    QCOMPARE(chart.image.pixel(x, 144), white);
    QCOMPARE(chart.image.pixel(x, 151), white);
    QCOMPARE(chart.image.pixel(x + 1, 148), white);
}

// Month 120's value label is the last text drawn near it, and its month
// number lies clear of every other element.
void ChartPainterTest::labels()
{
    const PlottedMonth& last = Month(120);
    // The value label is expected 3 pixels right of and 10 pixels above the last month's point, in
    // grey, carrying the month's own label text.
    const ChartText valueLabel{last.x + 3, last.y - 10, last.label, ChartColour::Grey};
    VerifyTextCell(chart.image, TextCell(valueLabel), grey);
    // Month 10's number "10" is expected 2 pixels left of its tick and at y 155, below the tick's
    // end.
    const ChartText monthNumber{Month(10).x - 2, 155, "10", ChartColour::Black};
    VerifyTextCell(chart.image, TextCell(monthNumber), black);
}

void ChartPainterTest::highDensity()
{
    // The same inputs rendered at ratio 2.
    const RenderedChart sharp
        = RenderDebtChart(SummaryDebts(startUpInputs), 2.0, MakeChartFont());
    QCOMPARE(sharp.image.size(), QSize(2 * ChartWidth, 2 * ChartHeight));
    QCOMPARE(sharp.image.devicePixelRatio(), 2.0);
    // The operations are compared equal to the ratio-1 chart: only the image resolution changes,
    // never the logical layout.
    QVERIFY(sharp.layout.operations == chart.layout.operations);

    // IsColoured checks every device pixel of a logical one, so the line start, dot and axis must
    // be drawn as full 2 x 2 blocks.
    QVERIFY(IsColoured(sharp.image, 10, 10, blue));
    VerifyDot(sharp.image, Month(1).x, Month(1).y);
    for (const int x : {0, 200, ChartWidth - 1})
        QVERIFY(IsColoured(sharp.image, x, 145, black));
    QVERIFY(IsColoured(sharp.image, 200, 144, white));
    QVERIFY(IsColoured(sharp.image, 200, 146, white));
}

// Lines towards points a million pixels away still cross the image.
void ChartPainterTest::pointsFarOffTheImage()
{
    const RenderedChart far
        = RenderDebtChart(std::vector<float>{100.0f, 1e30f, -1e30f}, 1.0, MakeChartFont());
    // Scans row y from fromX to toX inclusive for any blue pixel.
    const auto blueInRow = [&far](int y, int fromX, int toX) {
        for (int x = fromX; x <= toX; ++x)
            if (far.image.pixel(x, y) == blue)
                return true;
        return false;
    };
    const std::vector<PlottedMonth>& months = far.layout.months;
    // Blue in the top row between the first two months, and in row 100 between the second and
    // third, shows both segments still cross the image.
    QVERIFY(blueInRow(0, months[0].x, months[1].x));
    QVERIFY(blueInRow(100, months[1].x, months[2].x));
}

// Builds the application and runs the private slots in declaration order, with initTestCase first.
QTEST_MAIN(ChartPainterTest)
#include "ChartPainterTest.moc"
