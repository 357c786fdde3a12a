#pragma once
#include "loan/Schedule.h"

#include <QAbstractTableModel>

#include <array>

namespace tilgomat {

struct PlanColumn {
    const char* title;
    int width;  // pixels
    float ScheduleEntry::*amount;  // nullptr for the month number
};

inline constexpr std::array<PlanColumn, 7> planColumns{{
    {"Nr.", 30, nullptr},
    {"Schuld", 90, &ScheduleEntry::debtAtStart},
    {"Zahlung", 60, &ScheduleEntry::payment},
    {"Tilgung", 60, &ScheduleEntry::principal},
    {"Zins", 60, &ScheduleEntry::interest},
    {"Zins Ges.", 60, &ScheduleEntry::interestToDate},
    {"Restschuld", 90, &ScheduleEntry::remainingDebt},
}};

// The plan's months as a read-only table, one row a month. A plan can have
// tens of thousands of months, so a cell is formatted only when a view asks
// for it, a screenful at a time: the model holds the figures, not texts.
class PlanModel final : public QAbstractTableModel {
public:
    PlanModel(Schedule plan, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const Schedule plan;
};

} // namespace tilgomat
