/*
 * Turns a plan model into tab-separated text, an HTML table or CSV. All three read the same
 * display texts through CellText, which swaps the point of a decimal figure for the requested
 * separator and leaves every other text unchanged. Tab text and CSV share JoinedLines, which
 * writes the title line and then the requested rows; they differ only in the field function, the
 * separator and the line end. The HTML table builds its own markup around the same texts, escaping
 * each one.
 */
#include "planexport/PlanTableText.h"

#include <QAbstractItemModel>

namespace tilgomat {

namespace {

// A figure as the list writes it: an optional minus, digits, a point and
// digits. Anything else (a month number, a title) is passed on unchanged.
bool IsDecimalFigure(const QString& text)
{
    // No point, or a point at the end, is no figure: "12" and "12." stay as they are.
    const qsizetype point = text.indexOf(u'.');
    if (point < 0 || point == text.size() - 1)
        return false;
    // The digit check starts after a leading minus; a point right after it, as in "-.5", is
    // rejected.
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    if (point == firstDigit)
        return false;
    for (qsizetype at = firstDigit; at < text.size(); ++at) {
        // Every other character must be a digit, so a second point fails: "1.2.3" is passed on,
        // while "-12.50" is a figure.
        if (at != point && !text[at].isDigit())
            return false;
    }
    return true;
}

QString CellText(const QAbstractItemModel& plan, int row, int column,
                 const QString& decimalSeparator)
{
    QString text = plan.index(row, column).data(Qt::DisplayRole).toString();
    if (IsDecimalFigure(text))
        text.replace(u'.', decimalSeparator);
    return text;
}

QString ColumnTitle(const QAbstractItemModel& plan, int column)
{
    return plan.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// A field holding the separator, a quote or a line break is quoted, its
// quotes doubled.
QString CsvField(const QString& text, QChar separator)
{
    // A field without any character that needs quoting is returned as it is.
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the field is wrapped: a"b becomes "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Lines of cells joined by `separator`, each line ended by `lineEnd`;
// `field` prepares every title and cell.
template <typename Field>
QString JoinedLines(const QAbstractItemModel& plan, PlanRows rows, QChar separator,
                    QStringView lineEnd, const QString& decimalSeparator, Field field)
{
    const int columns = plan.columnCount();
    QString text;
    for (int column = 0; column < columns; ++column) {
        if (column > 0)
            text += separator;
        text += field(ColumnTitle(plan, column));
    }
    text += lineEnd;
    // Rows rows.first up to rows.first + rows.count - 1, after the title line.
    for (int row = rows.first; row < rows.first + rows.count; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += separator;
            text += field(CellText(plan, row, column, decimalSeparator));
        }
        text += lineEnd;
    }
    return text;
}

PlanRows AllPlanRows(const QAbstractItemModel& plan)
{
    return {0, plan.rowCount()};
}

QChar CsvFieldSeparator(const QString& decimalSeparator)
{
    // With a comma as the decimal separator, figures like "256,25" would clash with a comma
    // separator, so ';' is used; with a point, ',' is.
    return decimalSeparator == u"," ? u';' : u',';
}

} // namespace

QString PlanAsTabSeparatedText(const QAbstractItemModel& plan, PlanRows rows,
                               const QString& decimalSeparator)
{
    // A tab or line break inside a title would split the cell.
    return JoinedLines(plan, rows, u'\t', u"\n", decimalSeparator, [](QString text) {
        // Applied to every title and cell, each tab or line break becomes a space.
        for (const QChar breaking : {u'\t', u'\n', u'\r'})
            text.replace(breaking, u' ');
        return text;
    });
}

QString PlanAsHtmlTable(const QAbstractItemModel& plan, PlanRows rows,
                        const QString& decimalSeparator)
{
    const int columns = plan.columnCount();
    // The charset declaration lets a pasted "€" or "ü" be read as UTF-8.
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n<tr>");
    for (int column = 0; column < columns; ++column)
        html += QStringLiteral("<th>") + ColumnTitle(plan, column).toHtmlEscaped()
            + QStringLiteral("</th>");
    html += u"</tr>\n";
    for (int row = rows.first; row < rows.first + rows.count; ++row) {
        html += u"<tr>";
        for (int column = 0; column < columns; ++column)
            html += QStringLiteral("<td>")
                + CellText(plan, row, column, decimalSeparator).toHtmlEscaped()
                + QStringLiteral("</td>");
        html += u"</tr>\n";
    }
    html += u"</table></body></html>\n";
    return html;
}

QString PlanAsCsv(const QAbstractItemModel& plan, const QString& decimalSeparator)
{
    const QChar separator = CsvFieldSeparator(decimalSeparator);
    // CSV always covers every row and ends lines in CR LF.
    return JoinedLines(plan, AllPlanRows(plan), separator, u"\r\n", decimalSeparator,
                       [separator](const QString& text) { return CsvField(text, separator); });
}

} // namespace tilgomat
