/*
 * Lays the plan out on a paged device and paints it page by page. PrintPlan measures a
 * PageGeometry once from the device and the model (fonts, row height, rows per page and each
 * column's cell), derives the page count from it, then opens one QPainter for the whole job. For
 * every page after the first it starts a new device page before painting. PaintPage repeats the
 * title, date, inputs line, column titles and footer on each page and fills in the slice of rows
 * that falls on it. After each page the progress callback may stop the print, which then ends the
 * painter and reports Cancelled.
 */
#include "planexport/PlanPrinter.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tilgomat {

namespace {

// Sizes in points; PageGeometry turns them into device pixels through font metrics taken on the
// device, so the layout follows the device's resolution.
constexpr double bodyPoints = 9;
constexpr double titlePoints = 12;

QFont PrintFont(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The four texts go in as given; the wide gaps keep them apart on one line.
QString InputsLine(const PlanInputsSummary& inputs)
{
    return QStringLiteral("Kredit: %1 €     Rate: %2 €/Jahr     Nominal Zins: %3     "
                          "Zinsfestschreibung: %4")
        .arg(inputs.credit, inputs.yearlyPayment, inputs.interest, inputs.fixedYears);
}

// Where everything goes on a page, in the device's pixels, measured once for
// the whole print.
class PageGeometry {
public:
    PageGeometry(QPagedPaintDevice& device, const QAbstractItemModel& plan)
        : body(PrintFont(bodyPoints, false)),
          bold(PrintFont(bodyPoints, true)),
          title(PrintFont(titlePoints, true)),
          width(device.width())
    {
        const QFontMetricsF bodyMetrics(body, &device);
        const QFontMetricsF titleMetrics(title, &device);
        rowHeight = std::ceil(bodyMetrics.height() * 1.3);
        titleHeight = std::ceil(titleMetrics.height() * 1.2);
        // The title band, then the inputs line, then one empty row; the column titles start below
        // them.
        tableTop = titleHeight + 2 * rowHeight;
        const double footerTop = device.height() - rowHeight;
        const double rowsTop = tableTop + rowHeight;
        // Whole rows between the first row and half a row above the footer, at least one on a tiny
        // page. With titleHeight 60 and rowHeight 52 on a 3300 px page, rows start at 216, the
        // footer at 3248, and (3248 - 26 - 216) / 52 gives 57 rows.
        rowsPerPage = std::max(1, static_cast<int>((footerTop - rowHeight / 2 - rowsTop) / rowHeight));
        footerRect = QRectF(0, footerTop, width, rowHeight);
        PlaceColumns(device, plan);
    }

    int PageCount(int rowCount) const
    {
        // Division rounded up, and at least one page, so an empty plan still prints its headers:
        // 120 rows at 57 per page give (120 + 56) / 57 = 3 pages.
        return std::max(1, (rowCount + rowsPerPage - 1) / rowsPerPage);
    }

    const QFont body, bold, title;
    double width;
    double rowHeight = 0;
    double titleHeight = 0;
    double tableTop = 0;      // where the column titles start
    int rowsPerPage = 1;
    QRectF footerRect;
    std::vector<QRectF> columnCells;   // x and width of each column's text, at y 0

private:
    // Each column as wide as its widest text, the rest of the width shared
    // out evenly; a table too wide for the page is squeezed to fit.
    void PlaceColumns(QPagedPaintDevice& device, const QAbstractItemModel& plan)
    {
        const QFontMetricsF bodyMetrics(body, &device);
        const QFontMetricsF boldMetrics(bold, &device);
        // Two digit widths of space per column; half of it is later kept clear at each cell's
        // right edge.
        const double padding = bodyMetrics.horizontalAdvance(u'0') * 2;
        const int columns = plan.columnCount();
        std::vector<double> widths;
        for (int column = 0; column < columns; ++column) {
            // Digits are of equal width in the print face, so the longest
            // text is the widest.
            QString longest;
            for (int row = 0; row < plan.rowCount(); ++row) {
                QString text = plan.index(row, column).data(Qt::DisplayRole).toString();
                // Only a strictly longer text replaces the kept one, so of equal lengths the first
                // found stays.
                if (text.size() > longest.size())
                    longest = std::move(text);
            }
            const QString titleText = plan.headerData(column, Qt::Horizontal).toString();
            widths.push_back(std::max(bodyMetrics.horizontalAdvance(longest),
                                      boldMetrics.horizontalAdvance(titleText))
                             + padding);
        }
        double total = 0;
        for (const double columnWidth : widths)
            total += columnWidth;
        // Spare width is shared out only when the table is narrower than the page; squeezing only
        // when it is wider. With a 2400 px page, five columns summing to 2000 px get 80 px extra
        // each; summing to 3000 px, every column is scaled by 0.8, while the font stays as it is.
        const double extra = columns > 0 && total < width ? (width - total) / columns : 0;
        const double squeeze = total > width ? width / total : 1;
        double left = 0;
        for (const double columnWidth : widths) {
            const double cellWidth = (columnWidth + extra) * squeeze;
            // The cell ends half the padding short of the next column, so right-aligned figures
            // keep one digit's width of gap between them.
            columnCells.emplace_back(left, 0, cellWidth - padding / 2, rowHeight);
            left += cellWidth;
        }
    }
};

// Expects at least as many cells as the geometry has columns, i.e. the model's column count
// unchanged since the geometry was measured.
void PaintRow(QPainter& painter, const PageGeometry& geometry, double top, const QStringList& cells)
{
    for (std::size_t column = 0; column < geometry.columnCells.size(); ++column)
        painter.drawText(geometry.columnCells[column].translated(0, top),
                         Qt::AlignRight | Qt::AlignVCenter, cells[static_cast<qsizetype>(column)]);
}

QStringList RowCells(const QAbstractItemModel& plan, int row)
{
    QStringList cells;
    for (int column = 0; column < plan.columnCount(); ++column)
        cells << plan.index(row, column).data(Qt::DisplayRole).toString();
    return cells;
}

QStringList ColumnTitles(const QAbstractItemModel& plan)
{
    QStringList titles;
    for (int column = 0; column < plan.columnCount(); ++column)
        titles << plan.headerData(column, Qt::Horizontal).toString();
    return titles;
}

void PaintPage(QPainter& painter, const PageGeometry& geometry, const QAbstractItemModel& plan,
               const PlanInputsSummary& inputs, QDate date, int page, int pageCount)
{
    painter.setFont(geometry.title);
    // Title and date share the same band, one aligned left and one right.
    painter.drawText(QRectF(0, 0, geometry.width, geometry.titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tilgungsplan"));
    painter.setFont(geometry.body);
    painter.drawText(QRectF(0, 0, geometry.width, geometry.titleHeight),
                     Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Stand: ") + date.toString(u"dd.MM.yyyy"));
    painter.drawText(QRectF(0, geometry.titleHeight, geometry.width, geometry.rowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, InputsLine(inputs));

    painter.setFont(geometry.bold);
    PaintRow(painter, geometry, geometry.tableTop, ColumnTitles(plan));
    const double rowsTop = geometry.tableTop + geometry.rowHeight;
    // The rule under the column titles is drawn with the hairline pen set in PrintPlan.
    painter.drawLine(QLineF(0, rowsTop, geometry.width, rowsTop));

    painter.setFont(geometry.body);
    // Page `page` shows rows from page × rowsPerPage; with 57 per page, page index 2 shows rows
    // 114 up to 170, fewer on the last page.
    const int firstRow = page * geometry.rowsPerPage;
    const int endRow = std::min(plan.rowCount(), firstRow + geometry.rowsPerPage);
    for (int row = firstRow; row < endRow; ++row)
        PaintRow(painter, geometry, rowsTop + (row - firstRow) * geometry.rowHeight,
                 RowCells(plan, row));

    painter.drawText(geometry.footerRect, Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pageCount));
}

} // namespace

PrintEnd PrintPlan(QPagedPaintDevice& device, const QAbstractItemModel& plan,
                   const PlanInputsSummary& inputs, QDate date, const PrintProgress& progress)
{
    // Measured before the painter begins, since the metrics are taken from the device itself.
    const PageGeometry geometry(device, plan);
    const int pageCount = geometry.PageCount(plan.rowCount());
    QPainter painter;
    if (!painter.begin(&device))
        return PrintEnd::Failed;
    // A hairline in any resolution: a quarter of a point.
    painter.setPen(QPen(Qt::black, device.logicalDpiY() / 288.0));
    for (int page = 0; page < pageCount; ++page) {
        // Every page but the first needs a new device page; if that fails, the painter is ended
        // before reporting Failed.
        if (page > 0 && !device.newPage()) {
            painter.end();
            return PrintEnd::Failed;
        }
        PaintPage(painter, geometry, plan, inputs, date, page, pageCount);
        // The callback must hold a target, as it is called after every page.
        if (!progress(page + 1, pageCount)) {
            painter.end();
            return PrintEnd::Cancelled;
        }
    }
    // Only a successful end of the painter counts as Complete.
    return painter.end() ? PrintEnd::Complete : PrintEnd::Failed;
}

} // namespace tilgomat
