#pragma once
// The plan as text for other programs: tab-separated text and an HTML table
// for the clipboard, CSV for a file. Each is built from what a model of the
// plan shows (the column titles and every cell's display text), so the
// digits are exactly the list's; only the decimal point of a figure becomes
// the given separator.
#include <QString>

class QAbstractItemModel;

namespace tilgomat {

struct PlanRows {
    int first;
    int count;
};

// The column titles as the first line, then one line per row, each ended by
// a line feed.
QString PlanAsTabSeparatedText(const QAbstractItemModel& plan, PlanRows rows,
                               const QString& decimalSeparator);
// The same cells as a table with a header row.
QString PlanAsHtmlTable(const QAbstractItemModel& plan, PlanRows rows,
                        const QString& decimalSeparator);

// Every row with the column titles as the header; lines end in CR LF. The
// fields are separated by ';' where the decimal separator is a comma, by ','
// otherwise, so a figure never needs quotes.
QString PlanAsCsv(const QAbstractItemModel& plan, const QString& decimalSeparator);

} // namespace tilgomat
