#pragma once
// The plan as the plan list shows it, read straight from the schedule's
// entries: the seven column titles, the month number and six amounts with
// two decimals. Lets the export be exercised on the real figures without
// opening the plan window.
#include "NumberText.h"
#include "Schedule.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

class SchedulePlanModel final : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : schedule.EntryCount();
    }

    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(Titles().size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        if (index.column() == 0)
            return QString::fromStdString(FormatInteger(index.row() + 1));
        const ScheduleEntry& entry = schedule.Entry(index.row());
        const float amounts[] = {entry.debtAtStart, entry.payment,        entry.principal,
                                 entry.interest,    entry.interestToDate, entry.remainingDebt};
        return QString::fromStdString(FormatReal(amounts[index.column() - 1], 2));
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
            || section >= columnCount())
            return {};
        return Titles()[section];
    }

    // After the schedule was rebuilt.
    void Reload()
    {
        beginResetModel();
        endResetModel();
    }

    static const QStringList& Titles()
    {
        static const QStringList titles{"Nr.",  "Schuld",    "Zahlung",   "Tilgung",
                                        "Zins", "Zins Ges.", "Restschuld"};
        return titles;
    }
};
