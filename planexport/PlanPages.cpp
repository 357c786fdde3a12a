/*
 * Lays the plan out on the pages of a paged paint device and paints them: a title line with page
 * numbers, a header of inputs and loan facts, the month table, and then the yearly overview with
 * its totals and fixed-interest sums. PlanContents works out the repayments, facts and sums once;
 * PageFrame measures the header and how many lines fit on a page; TableColumns sizes each table's
 * columns from its widest texts; Paginate splits the lines into pages; PagePainter paints one page
 * at a time. PrintPlan orders the chosen pages and drives the device, while PlanPageCount repeats
 * the same measuring and pagination without painting.
 */
#include "planexport/PlanPages.h"

#include "loan/ResultTexts.h"
#include "plantable/PlanCell.h"
#include "plantable/RightAlignedCells.h"
#include "planexport/GermanFigures.h"
#include "planexport/PlanFacts.h"
#include "planexport/YearOverview.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <variant>
#include <vector>

namespace tilgomat {

namespace {

constexpr double bodyPoints = 9;
constexpr double headingPoints = 10.5;
constexpr double titlePoints = 12;
// A gap, the heading of the yearly overview, its column titles and first year.
constexpr std::size_t yearsStart = 4;
// A page always takes at least this many lines, so the four lines that open the yearly overview
// fit together, as does any head with a pair of lines kept together.
constexpr std::size_t fewestLinesPerPage = yearsStart + 1;
// The month table's column of due months stands after the month number,
// that of special repayments (when there are any) after Tilgung.
constexpr int dueMonthColumn = 1;
// Both are indices into the list after the due month has been inserted, so MonthTitles, MonthCells
// and WidestMonthTexts must insert in the same order, due month first, to keep their columns
// aligned.
constexpr int specialRepaymentColumn = 5;

QFont PrintFont(double points, bool bold)
{
    // Only the family is named here; Qt's font matching picks a similar face when it is not
    // installed.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString SumText(Cents cents)
{
    // An empty sum shows sumTooLargeText instead of a figure.
    return cents ? GermanFigure(CentsText(*cents)) : QString::fromUtf16(sumTooLargeText);
}

// Month numbers stay as the list shows them; amounts become German.
QString CellText(const PlanCell& cell)
{
    return cell.isAmount ? GermanFigure(PlainText(cell)) : QString::fromStdString(PlainText(cell));
}

QString YearsText(std::int32_t years, GrammaticalCase grammaticalCase)
{
    return QString::fromStdString(CountInWords(years, TimeUnit::Year, grammaticalCase));
}

QString MonthDue(const PlanSummary& summary, std::int64_t month)
{
    return QString::fromStdString(MonthText(summary.DueMonth(month)));
}

// What heads every page: the inputs, the loan's facts, and each line of the
// adjustment; each group starts a line of its own.
std::vector<QStringList> HeaderGroups(const PlanSummary& summary, const PlanFacts& facts, QDate date)
{
    const LoanParameters& inputs = summary.inputs;
    // The first group holds the inputs and the date, the second the loan's facts; each adjustment
    // line is pushed below as a group of one, so it never shares a line.
    std::vector<QStringList> groups{
        {QStringLiteral("Kredit: ") + GermanAmount(inputs.credit) + QStringLiteral(" €"),
         QStringLiteral("Rate: ") + GermanAmount(inputs.yearlyPayment) + QStringLiteral(" €/Jahr"),
         QStringLiteral("Nominal Zins: ") + GermanAmount(inputs.interestPercent) + QStringLiteral(" %"),
         QStringLiteral("Zinsfestschreibung: ") + YearsText(inputs.fixedYears, GrammaticalCase::Nominative),
         QStringLiteral("Erste Rate: ") + QString::fromStdString(MonthText(summary.firstRate)),
         QStringLiteral("Stand: ") + date.toString(u"dd.MM.yyyy")},
        facts.loan};
    for (const QString& line : facts.adjustment)
        groups.push_back({line});
    return groups;
}

// What the pages show besides the listed months, worked out once.
struct PlanContents {
    std::vector<SpecialRepayment> repayments;
    PlanFacts facts;
    PlanSums sums;

    // Members are initialised in declaration order, and the sums need the repayments already
    // worked out, so repayments must stay declared first. The plan's row count serves as the month
    // count for the facts.
    PlanContents(const QAbstractItemModel& plan, const PlanSummary& summary)
        : repayments(SpecialRepaymentsOf(summary)),
          facts(FactsOf(summary, plan.rowCount())),
          sums(ListedYearlySums(plan, summary, repayments))
    {
    }

    bool WithRepayments() const { return !repayments.empty(); }

    // The special repayment in a row, none for most.
    const SpecialRepayment* RepaymentIn(int row) const
    {
        const auto month = static_cast<std::size_t>(row);
        // The binary search needs repayments sorted by month ascending; the row index itself is
        // compared with repayment.month, so both must count the same way.
        const auto found = std::lower_bound(
            repayments.begin(), repayments.end(), month,
            [](const SpecialRepayment& repayment, std::size_t wanted) { return repayment.month < wanted; });
        return found != repayments.end() && found->month == month ? &*found : nullptr;
    }
};

// Under the month with which the fixed interest ends.
QString FixedInterestEndText(const QAbstractItemModel& plan, const PlanSummary& summary)
{
    // FixedInterestEndMonth counts months from 1 while rows count from 0, hence row month − 1: if
    // it gives 120, the remaining debt is read from row 119.
    const std::int32_t month = summary.FixedInterestEndMonth();
    return QStringLiteral("Ende der Zinsfestschreibung nach ")
        + YearsText(summary.inputs.fixedYears, GrammaticalCase::Dative) + QStringLiteral(" (")
        + MonthDue(summary, month) + QStringLiteral("): Restschuld ")
        + GermanAmount(MonthInRow(plan, month - 1).remainingDebt) + QStringLiteral(" €");
}

QStringList OverviewTexts(const OverviewRow& cells)
{
    QStringList texts;
    for (const OverviewCell& cell : cells) {
        // Each kind of overview cell becomes its text; an empty cell gives an empty string, so the
        // row keeps its column count.
        texts << std::visit(
            OverviewCellVisitor{
                [](CountCell count) { return QString::number(count.count); },
                [](SumCell sum) { return SumText(sum.sum); },
                [](AmountCell amount) { return GermanAmount(amount.amount); },
                [](LabelCell label) { return QString::fromUtf8(label.label); },
                [](std::monostate) { return QString(); },
            },
            cell);
    }
    return texts;
}

QStringList OverviewTitles(bool withRepayments)
{
    QStringList titles;
    for (const OverviewColumn& column : OverviewColumns(withRepayments))
        titles << QString::fromUtf8(column.title);
    return titles;
}

// The list's columns with the due month after the month number and the
// special repayment, if any, after Tilgung.
QStringList MonthCells(const QAbstractItemModel& plan, const PlanSummary& summary,
                       const PlanContents& contents, int row)
{
    QStringList cells;
    for (int column = 0; column < plan.columnCount(); ++column)
        cells << CellText(CellAt(plan, row, column));
    // Month numbers count from 1, so row 0 gets the due month of month 1.
    cells.insert(dueMonthColumn, MonthDue(summary, row + 1));
    if (contents.WithRepayments()) {
        const SpecialRepayment* repayment = contents.RepaymentIn(row);
        // Rows without a repayment still get an empty cell, so every row has as many cells as
        // MonthTitles has titles.
        cells.insert(specialRepaymentColumn, repayment ? GermanAmount(repayment->amount) : QString());
    }
    return cells;
}

QStringList MonthTitles(const QAbstractItemModel& plan, bool withRepayments)
{
    QStringList titles;
    for (int column = 0; column < plan.columnCount(); ++column)
        titles << ColumnTitle(plan, column);
    titles.insert(dueMonthColumn, QStringLiteral("Fällig"));
    if (withRepayments)
        titles.insert(specialRepaymentColumn, QStringLiteral("Sondertilgung"));
    return titles;
}

// What a page holds, line by line.
enum class LineKind {
    MonthTitles,
    Month,
    FixedInterestEnd,
    Gap,
    YearsHeading,
    YearTitles,
    Year,
    Totals,
    FixedInterestName,
    FixedInterestSums,
};

struct Line {
    LineKind kind;
    int index;   // the month's row, or the year's entry
};

using Page = std::vector<Line>;

// Each page starts with the titles of the table it continues: the column
// titles of the months, or the yearly overview's heading and column titles.
// The line at the end of the fixed interest stays with its month, and the
// yearly overview starts on a page with room for its first year.
std::vector<Page> Paginate(int months, std::int32_t fixedInterestEndMonth, const PlanSums& sums,
                           std::size_t linesPerPage)
{
    const Page monthsHead{{LineKind::MonthTitles, 0}};
    const Page yearsHead{{LineKind::YearsHeading, 0}, {LineKind::YearTitles, 0}};
    std::vector<Page> pages{monthsHead};
    const auto add = [&](Line line, const Page& head, std::size_t keepTogether) {
        if (pages.back().size() + keepTogether > linesPerPage)
            pages.push_back(head);
        pages.back().push_back(line);
    };
    for (int row = 0; row < months; ++row) {
        const bool endsFixedInterest = row + 1 == fixedInterestEndMonth;
        add({LineKind::Month, row}, monthsHead, endsFixedInterest ? 2 : 1);
        if (endsFixedInterest)
            add({LineKind::FixedInterestEnd, row}, monthsHead, 1);
    }
    const std::size_t yearCount = sums.years.size();
    // Without years there is no overview, not even its heading.
    if (yearCount == 0)
        return pages;
    // Four more lines must fit (gap, heading, titles, first year); otherwise the overview opens a
    // new page with no gap above it.
    if (pages.back().size() + yearsStart > linesPerPage)
        pages.push_back(yearsHead);
    else {
        pages.back().push_back({LineKind::Gap, 0});
        pages.back().insert(pages.back().end(), yearsHead.begin(), yearsHead.end());
    }
    // The last year keeps the totals company, and the fixed interest's
    // name its sums.
    for (std::size_t year = 0; year < yearCount; ++year)
        add({LineKind::Year, static_cast<int>(year)}, yearsHead, year + 1 == yearCount ? 2 : 1);
    add({LineKind::Totals, 0}, yearsHead, 1);
    // These lines are added only when the sums hold a fixed-interest part, and PaintLine relies on
    // that when it dereferences it.
    if (sums.fixedInterest) {
        add({LineKind::FixedInterestName, 0}, yearsHead, 2);
        add({LineKind::FixedInterestSums, 0}, yearsHead, 1);
    }
    return pages;
}

// The parts every page shares, in the device's pixels: the title line, the
// header's groups each flowed over as many lines as it needs, and the lines
// below.
struct PageFrame {
    PageFrame(QPagedPaintDevice& device, const PlanSummary& summary, const PlanFacts& facts, QDate date)
        : width(device.width())
    {
        const QFontMetricsF bodyMetrics(body, &device);
        // Rows are 1.3 times the font's line height, rounded up to whole device pixels.
        rowHeight = std::ceil(bodyMetrics.height() * 1.3);
        titleHeight = std::ceil(QFontMetricsF(title, &device).height() * 1.3);
        const double gap = bodyMetrics.horizontalAdvance(QStringLiteral("0000"));
        // The start is one row above the title's bottom, so the first group's first line, placed
        // after adding rowHeight, sits directly under the title line.
        QPointF place(0, titleHeight - rowHeight);
        for (const QStringList& group : HeaderGroups(summary, facts, date)) {
            place = QPointF(0, place.y() + rowHeight);
            for (const QString& item : group) {
                const double itemWidth = bodyMetrics.horizontalAdvance(item);
                // An item moves to a new line only when it would cross the width and is not the
                // first item on its line; a single item wider than the page keeps its own line.
                if (place.x() > 0 && place.x() + itemWidth > width)
                    place = QPointF(0, place.y() + rowHeight);
                headerItems.emplace_back(item, QRectF(place, QSizeF(itemWidth + 1, rowHeight)));
                place.rx() += itemWidth + gap;
            }
        }
        // Content starts half a row below the bottom of the last header line.
        contentTop = place.y() + rowHeight * 1.5;
        // The remaining height divided by the row height, truncated, e.g. (3300 − 300) / 50 = 60
        // lines, but never fewer than fewestLinesPerPage.
        linesPerPage = std::max(fewestLinesPerPage,
                                static_cast<std::size_t>(std::max(0.0, (device.height() - contentTop) / rowHeight)));
    }

    const QFont body = PrintFont(bodyPoints, false);
    const QFont title = PrintFont(titlePoints, true);
    const QFont heading = PrintFont(headingPoints, true);
    double width;
    double rowHeight = 0;
    double titleHeight = 0;
    double contentTop = 0;
    std::size_t linesPerPage = fewestLinesPerPage;
    std::vector<std::pair<QString, QRectF>> headerItems;
};

// A table's columns: each as wide as its widest text, the rest of the width
// shared out evenly; a table too wide for the page gets a smaller font.
struct TableColumns {
    QFont body = PrintFont(bodyPoints, false);
    QFont bold = PrintFont(bodyPoints, true);
    std::vector<QRectF> cells;   // x and width of each column's text, at y 0

    // widest: per column the texts that may be widest.
    TableColumns(QPagedPaintDevice& device, const PageFrame& frame, const QStringList& titles,
                 const std::vector<QStringList>& widest)
    {
        const QFontMetricsF bodyMetrics(body, &device);
        const QFontMetricsF boldMetrics(bold, &device);
        // Each column gets two digit widths of padding.
        const double padding = bodyMetrics.horizontalAdvance(u'0') * 2;
        std::vector<double> widths;
        double total = 0;
        for (qsizetype column = 0; column < titles.size(); ++column) {
            // Titles are measured in bold and table texts in both plain and bold, since rows of
            // either weight share the columns.
            double columnWidth = boldMetrics.horizontalAdvance(titles[column]);
            // widest needs an entry for every title, in the same column order.
            for (const QString& text : widest[static_cast<std::size_t>(column)])
                columnWidth = std::max({columnWidth, bodyMetrics.horizontalAdvance(text),
                                        boldMetrics.horizontalAdvance(text)});
            widths.push_back(columnWidth + padding);
            total += columnWidth + padding;
        }
        // Text widths follow the point size; a hair more keeps rounding
        // in the font's hinting from touching the next column.
        const double scale = total > frame.width ? frame.width / total * 0.98 : 1;
        // Example: columns totalling 1250 px on a 1000 px page give a scale of 0.784, so both
        // fonts drop from 9 to about 7.06 points and no extra width is shared out.
        if (scale < 1) {
            body.setPointSizeF(bodyPoints * scale);
            bold.setPointSizeF(bodyPoints * scale);
        }
        // Only an unscaled table shares out the leftover width: 800 px of columns on a 1000 px
        // page with eight columns gives each column 25 px more.
        const double extra = scale == 1 && !widths.empty() ? (frame.width - total) / widths.size() : 0;
        double left = 0;
        for (const double columnWidth : widths) {
            const double cellWidth = columnWidth * scale + extra;
            // Each text rectangle ends half the scaled padding short of the next column's start,
            // which leaves a gap after right-aligned figures.
            cells.emplace_back(left, 0, cellWidth - padding * scale / 2, frame.rowHeight);
            left += cellWidth;
        }
    }
};

// Figures of equal length and sign are equally wide in the print face,
// whose digits share one width: one text of each kind is measured.
std::vector<QStringList> WidestMonthTexts(const QAbstractItemModel& plan, const PlanSummary& summary,
                                          const PlanContents& contents)
{
    std::vector<QStringList> widest;
    for (int column = 0; column < plan.columnCount(); ++column) {
        // emplace keeps the first cell seen for each pair of text length and leading minus, so
        // only one cell of each kind is measured.
        std::map<std::pair<std::size_t, bool>, PlanCell> kinds;
        for (int row = 0; row < plan.rowCount(); ++row) {
            const PlanCell cell = CellAt(plan, row, column);
            const std::string plain = PlainText(cell);
            kinds.emplace(std::pair(plain.size(), plain.front() == '-'), cell);
        }
        QStringList texts;
        for (const auto& kind : kinds)
            texts << CellText(kind.second);
        widest.push_back(texts);
    }
    // The last month's year has the most digits.
    widest.insert(widest.begin() + dueMonthColumn, QStringList{MonthDue(summary, plan.rowCount())});
    if (contents.WithRepayments()) {
        QStringList repayments;
        for (const SpecialRepayment& repayment : contents.repayments)
            repayments << GermanAmount(repayment.amount);
        // Every repayment amount is listed here, not one per kind.
        widest.insert(widest.begin() + specialRepaymentColumn, repayments);
    }
    return widest;
}

std::vector<QStringList> YearTexts(const PlanSums& sums, bool withRepayments)
{
    // Rows are turned into columns: entry i collects the i-th text of every year, of the totals
    // and, if present, of the fixed-interest row, which is the per-column input TableColumns
    // takes. Every row must have as many cells as OverviewColumns.
    std::vector<QStringList> texts(OverviewColumns(withRepayments).size());
    const auto addRow = [&texts](const QStringList& cells) {
        for (std::size_t column = 0; column < texts.size(); ++column)
            texts[column] << cells[static_cast<qsizetype>(column)];
    };
    for (const YearSums& year : sums.years)
        addRow(OverviewTexts(YearCells(year, withRepayments)));
    addRow(OverviewTexts(TotalCells(sums.totals, withRepayments)));
    if (sums.fixedInterest)
        addRow(OverviewTexts(FixedInterestCells(*sums.fixedInterest, withRepayments)));
    return texts;
}

class PagePainter {
public:
    // Members are built in declaration order: sums refers into contents, frame uses contents.facts
    // and both tables need the frame, so that order must not change. The painter, device, plan and
    // summary are held by reference and must outlive this object.
    PagePainter(QPainter& painter, QPagedPaintDevice& device, const QAbstractItemModel& plan,
                const PlanSummary& summary, QDate date)
        : painter(painter),
          device(device),
          plan(plan),
          summary(summary),
          contents(plan, summary),
          sums(contents.sums),
          withRepayments(contents.WithRepayments()),
          frame(device, summary, contents.facts, date),
          months(device, frame, MonthTitles(plan, withRepayments), WidestMonthTexts(plan, summary, contents)),
          years(device, frame, OverviewTitles(withRepayments), YearTexts(sums, withRepayments))
    {
    }

    std::vector<Page> Pages() const
    {
        return Paginate(plan.rowCount(), summary.FixedInterestEndMonth(), sums, frame.linesPerPage);
    }

    // The painter must already be begun on the device; pageNumber counts from 1, and pageCount is
    // the layout's total, not the number of printed pages.
    void Paint(const Page& page, int pageNumber, int pageCount)
    {
        painter.setFont(frame.title);
        const QRectF titleLine(0, 0, frame.width, frame.titleHeight);
        painter.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tilgungsplan"));
        painter.setFont(frame.body);
        painter.drawText(titleLine, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Seite %1 von %2").arg(pageNumber).arg(pageCount));
        for (const auto& [text, place] : frame.headerItems)
            painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, text);

        // Every kind of line, gap included, takes exactly one row, which is what Paginate's line
        // counts assume.
        double top = frame.contentTop;
        for (const Line& line : page) {
            PaintLine(line, top);
            top += frame.rowHeight;
        }
    }

private:
    void PaintCells(const TableColumns& table, const QFont& font, double top, const QStringList& cells)
    {
        // try_emplace builds a RightAlignedCells for a font on first use and reuses it afterwards;
        // the keys are addresses of this object's four table fonts, so they stay valid as long as
        // it lives.
        rows.try_emplace(&font, font, device, frame.rowHeight).first->second.Paint(painter, table.cells, top, cells);
    }

    // The rule is drawn with the painter's current pen, the hairline PrintPlan sets.
    void Rule(double y) { painter.drawLine(QLineF(0, y, frame.width, y)); }

    void PaintLine(const Line& line, double top)
    {
        const QRectF slot(0, top, frame.width, frame.rowHeight);
        switch (line.kind) {
        case LineKind::MonthTitles:
            PaintCells(months, months.bold, top, MonthTitles(plan, withRepayments));
            Rule(top + frame.rowHeight);
            break;
        case LineKind::Month:
            PaintCells(months, months.body, top, MonthCells(plan, summary, contents, line.index));
            break;
        case LineKind::FixedInterestEnd:
            // The rule goes above the end-of-fixed-interest text, which Paginate keeps on the same
            // page as its month.
            Rule(top);
            painter.setFont(months.bold);
            painter.drawText(slot, Qt::AlignLeft | Qt::AlignVCenter,
                             FixedInterestEndText(plan, summary));
            break;
        case LineKind::Gap:
            break;
        case LineKind::YearsHeading:
            painter.setFont(frame.heading);
            painter.drawText(slot, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Jahresübersicht"));
            break;
        case LineKind::YearTitles:
            PaintCells(years, years.bold, top, OverviewTitles(withRepayments));
            Rule(top + frame.rowHeight);
            break;
        case LineKind::Year: {
            const YearSums& year = sums.years[static_cast<std::size_t>(line.index)];
            // The year that holds the end of the fixed interest is set in bold.
            PaintCells(years, HoldsFixedInterestEnd(year, summary) ? years.bold : years.body, top,
                       OverviewTexts(YearCells(year, withRepayments)));
            break;
        }
        case LineKind::Totals:
            Rule(top);
            PaintCells(years, years.bold, top, OverviewTexts(TotalCells(sums.totals, withRepayments)));
            break;
        case LineKind::FixedInterestName:
            painter.setFont(years.bold);
            painter.drawText(slot, Qt::AlignLeft | Qt::AlignBottom, FixedInterestLabel(summary));
            break;
        case LineKind::FixedInterestSums:
            // This line is only reached when Paginate found fixedInterest set, so the dereference
            // has a value.
            PaintCells(years, years.bold, top,
                       OverviewTexts(FixedInterestCells(*sums.fixedInterest, withRepayments)));
            break;
        }
    }

    QPainter& painter;
    QPagedPaintDevice& device;
    const QAbstractItemModel& plan;
    const PlanSummary& summary;
    const PlanContents contents;
    const PlanSums& sums;
    const bool withRepayments;
    const PageFrame frame;
    const TableColumns months;
    const TableColumns years;
    // The table fonts' rows, by the font they are set in.
    std::map<const QFont*, RightAlignedCells> rows;
};

// The chosen pages in the order they go to the device, copies included.
std::vector<int> PrintedPages(int pageCount, const PageChoice& choice)
{
    std::vector<int> chosen;
    for (int page = 1; page <= pageCount; ++page) {
        // An empty page set means every page.
        if (choice.pages.isEmpty() || choice.pages.contains(page))
            chosen.push_back(page);
    }
    if (choice.lastPageFirst)
        std::reverse(chosen.begin(), chosen.end());
    // A copy count below one still prints one copy.
    const int copies = std::max(1, choice.copies);
    std::vector<int> printed;
    // Example: chosen pages 1, 2, 3 with two copies give 1, 2, 3, 1, 2, 3 when collated and 1, 1,
    // 2, 2, 3, 3 otherwise.
    if (choice.collate) {
        for (int copy = 0; copy < copies; ++copy)
            printed.insert(printed.end(), chosen.begin(), chosen.end());
    } else {
        for (const int page : chosen)
            printed.insert(printed.end(), static_cast<std::size_t>(copies), page);
    }
    return printed;
}

} // namespace

int PlanPageCount(QPagedPaintDevice& device, const QAbstractItemModel& plan,
                  const PlanSummary& summary)
{
    // This uses the same contents, frame and pagination as PrintPlan, but without a painter;
    // today's date only fills the header's Stand line.
    const PlanContents contents(plan, summary);
    const PageFrame frame(device, summary, contents.facts, QDate::currentDate());
    return static_cast<int>(
        Paginate(plan.rowCount(), summary.FixedInterestEndMonth(), contents.sums, frame.linesPerPage).size());
}

ExportEnd PrintPlan(QPagedPaintDevice& device, const QAbstractItemModel& plan,
                   const PlanSummary& summary, QDate date, const PageChoice& choice,
                   const PrintProgress& progress)
{
    QPainter painter;
    // The layout is measured from the device before the painter begins, so a choice that selects
    // no pages returns NoPageChosen without starting the device.
    PagePainter pagePainter(painter, device, plan, summary, date);
    const std::vector<Page> pages = pagePainter.Pages();
    const int pageCount = static_cast<int>(pages.size());
    const std::vector<int> printed = PrintedPages(pageCount, choice);
    if (printed.empty())
        return ExportEnd::NoPageChosen;
    if (!painter.begin(&device))
        return ExportEnd::Failed;
    // A hairline in any resolution: a quarter of a point.
    painter.setPen(QPen(Qt::black, device.logicalDpiY() / 288.0));
    const int total = static_cast<int>(printed.size());
    for (int done = 0; done < total; ++done) {
        // begin opens the first page, so only later pages need newPage; on failure the painter is
        // ended before returning.
        if (done > 0 && !device.newPage()) {
            painter.end();
            return ExportEnd::Failed;
        }
        const int page = printed[static_cast<std::size_t>(done)];
        // Printed page numbers count from 1 into the layout's pages.
        pagePainter.Paint(pages[static_cast<std::size_t>(page - 1)], page, pageCount);
        // Progress counts printed pages, copies included, so three pages in two copies count up to
        // 6; false ends the painter and cancels.
        if (!progress(done + 1, total)) {
            painter.end();
            return ExportEnd::Cancelled;
        }
    }
    // end() can report a failure too, and it decides between Done and Failed.
    return painter.end() ? ExportEnd::Done : ExportEnd::Failed;
}

} // namespace tilgomat
