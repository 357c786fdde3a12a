/*
 * Builds the clipboard's plain text and its HTML table in one pass over the plan's columns and the
 * chosen rows, so both hold the same cells. Column titles come first only when `titles` asks for
 * them. Each cell is written in the given number style, escaped for HTML in the table and joined
 * by tabs in the text.
 */
#include "planexport/PlanClipboardText.h"

#include "plantable/PlanCell.h"

#include <QAbstractItemModel>

namespace tilgomat {

ClipboardText PlanForClipboard(const QAbstractItemModel& plan, PlanRows rows, ColumnTitles titles,
                               const NumberStyle& style)
{
    const int columns = plan.columnCount();
    ClipboardText copied;
    copied.html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    if (titles == ColumnTitles::Included) {
        copied.html += u"<tr>";
        for (int column = 0; column < columns; ++column) {
            QString title = ColumnTitle(plan, column);
            // The HTML takes the title before its breaks are replaced, so a table cell keeps the
            // title's own line breaks.
            copied.html += QStringLiteral("<th>") + title.toHtmlEscaped() + QStringLiteral("</th>");
            // A tab or line break inside a title would split the cell.
            for (const QChar breaking : {u'\t', u'\n', u'\r'})
                title.replace(breaking, u' ');
            copied.text += (column > 0 ? QStringLiteral("\t") : QString()) + title;
        }
        copied.text += u'\n';
        copied.html += u"</tr>\n";
    }
    // The rows run from `first` for `count` rows: {5, 1} copies only row 5, and a count of 0
    // leaves only the titles, if asked for.
    for (int row = rows.first; row < rows.first + rows.count; ++row) {
        copied.html += u"<tr>";
        for (int column = 0; column < columns; ++column) {
            const QString cell = StyledText(CellAt(plan, row, column), style);
            copied.html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
            copied.text += (column > 0 ? QStringLiteral("\t") : QString()) + cell;
        }
        copied.text += u'\n';
        copied.html += u"</tr>\n";
    }
    copied.html += u"</table></body></html>\n";
    return copied;
}

} // namespace tilgomat
