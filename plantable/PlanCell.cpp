/*
 * Reads a plan model's cells and months through its own roles, and formats a cell's value as text,
 * either plain or in a given number style.
 */
#include "plantable/PlanCell.h"

#include "loan/NumberText.h"

#include <QAbstractItemModel>

namespace tilgomat {

PlanCell CellAt(const QAbstractItemModel& plan, int row, int column)
{
    return plan.index(row, column).data(PlanCellRole).value<PlanCell>();
}

ScheduleEntry MonthInRow(const QAbstractItemModel& plan, int row)
{
    return plan.index(row, 0).data(PlanMonthRole).value<ScheduleEntry>();
}

std::string PlainText(const PlanCell& cell)
{
    // An amount is narrowed back to float and written with two decimals; anything else is written
    // as a whole number.
    return cell.isAmount ? FormatReal(static_cast<float>(cell.value), 2)
                         : FormatWholeNumber(cell.value);
}

QString StyledText(const PlanCell& cell, const NumberStyle& style)
{
    return QString::fromStdString(NumberTextIn(PlainText(cell), style));
}

QString ColumnTitle(const QAbstractItemModel& plan, int column)
{
    return plan.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

} // namespace tilgomat
