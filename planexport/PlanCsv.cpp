/*
 * Writes the plan as CSV: a line of column titles, then one line per model row, ended by CR LF.
 * The field separator follows the style's decimal separator, and the whole text is returned as
 * UTF-8 bytes.
 */
#include "planexport/PlanCsv.h"

#include "plantable/PlanCell.h"

#include <QAbstractItemModel>

namespace tilgomat {

namespace {

// Doubles each quote inside the text and wraps it in quotes: `a"b` becomes `"a""b"`.
QString Quoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A title holding the separator, a quote or a line break is quoted.
QString TitleField(const QString& title, QChar separator)
{
    const bool plain = !title.contains(separator) && !title.contains(u'"') && !title.contains(u'\n')
        && !title.contains(u'\r');
    return plain ? title : Quoted(title);
}

} // namespace

QByteArray PlanAsCsv(const QAbstractItemModel& plan, const NumberStyle& style)
{
    // Only an exact "," counts as a decimal comma; any other separator leads to ',' between
    // fields.
    const bool decimalComma = style.decimalSeparator == ",";
    const QChar separator = decimalComma ? u';' : u',';
    const int columns = plan.columnCount();
    QString text;
    for (int column = 0; column < columns; ++column) {
        if (column > 0)
            text += separator;
        text += TitleField(ColumnTitle(plan, column), separator);
    }
    text += u"\r\n";
    for (int row = 0; row < plan.rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += separator;
            const PlanCell cell = CellAt(plan, row, column);
            const QString field = StyledText(cell, style);
            // Cells other than amounts are written as StyledText gives them, without quotes.
            text += cell.isAmount && decimalComma ? Quoted(field) : field;
        }
        text += u"\r\n";
    }
    return text.toUtf8();
}

} // namespace tilgomat
