#pragma once
// What the plan's model gives besides its display text: under PlanCellRole,
// each cell's value as a number and whether it is an amount. Every export
// formats from these numbers, never from the display text. Under
// PlanMonthRole, any cell of a row gives that row's whole month.
#include "loan/Schedule.h"

#include <QMetaType>
#include <QString>
#include <Qt>

#include <string>

class QAbstractItemModel;

namespace tilgomat {

struct NumberStyle;

inline constexpr int PlanCellRole = Qt::UserRole + 1;
inline constexpr int PlanMonthRole = Qt::UserRole + 2;

struct PlanCell {
    double value = 0;       // an amount is a 32-bit float, widened exactly
    bool isAmount = false;  // euros, shown to the cent; otherwise the month number
};

PlanCell CellAt(const QAbstractItemModel& plan, int row, int column);

// The month listed in a row, counted from 0.
ScheduleEntry MonthInRow(const QAbstractItemModel& plan, int row);

// As the list shows the value: "65000.00", "1".
std::string PlainText(const PlanCell& cell);

// The same in the given style: "65000,00" with the desktop's comma.
QString StyledText(const PlanCell& cell, const NumberStyle& style);

// A column title, as the model's header gives it.
QString ColumnTitle(const QAbstractItemModel& plan, int column);

} // namespace tilgomat

Q_DECLARE_METATYPE(tilgomat::PlanCell)
Q_DECLARE_METATYPE(tilgomat::ScheduleEntry)
