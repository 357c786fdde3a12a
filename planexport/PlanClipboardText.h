#pragma once
// Rows of the plan for the clipboard: tab-separated text, and the same cells
// as an HTML table, for spreadsheets and word processors. Amounts are
// written in the given style, the desktop's, so a spreadsheet on this
// desktop reads numbers.
#include "loan/NumberText.h"

#include <QString>

class QAbstractItemModel;

namespace tilgomat {

struct PlanRows {
    int first;
    int count;
};

struct ClipboardText {
    QString text;   // a line per row, each ended by a line feed
    QString html;
};

// With titles, the column titles come first: a whole plan pasted carries
// them, a single row pasted under others does not.
enum class ColumnTitles { Included, Left };

ClipboardText PlanForClipboard(const QAbstractItemModel& plan, PlanRows rows, ColumnTitles titles,
                               const NumberStyle& style);

} // namespace tilgomat
