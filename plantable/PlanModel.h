#pragma once
#include "loan/CalendarMonth.h"
#include "loan/Schedule.h"

#include <QAbstractTableModel>

#include <array>

namespace tilgomat {

struct PlanColumn {
    const char* title;
    const char* spokenTitle;  // the title in full words, said before each cell
    int width;  // pixels
    float ScheduleEntry::*amount;  // nullptr for the month number
};

inline constexpr std::array<PlanColumn, 7> planColumns{{
    {"Nr.", "Monat", 30, nullptr},
    {"Schuld", "Schuld", 90, &ScheduleEntry::debtAtStart},
    {"Zahlung", "Zahlung", 60, &ScheduleEntry::payment},
    {"Tilgung", "Tilgung", 60, &ScheduleEntry::principal},
    {"Zins", "Zins", 60, &ScheduleEntry::interest},
    {"Zins Ges.", "Zinsen gesamt", 60, &ScheduleEntry::interestToDate},
    {"Restschuld", "Restschuld", 90, &ScheduleEntry::remainingDebt},
}};

// The plan's months as a read-only table, one row a month. A plan can have
// tens of thousands of months, so a cell is formatted only when a view asks
// for it, a screenful at a time: the model holds the figures, not texts.
// A screen reader gets each cell with its column and unit, in German forms
// ("Schuld 64.743,75 €", "Monat 2, 02.2027"), under Qt's accessible-text
// role: the month with the month it falls due in, and the month in which
// the fixed interest ends named so, for a listener who cannot count rows.
class PlanModel final : public QAbstractTableModel {
public:
    // fixedInterestMonths: how many months the fixed interest lasts.
    PlanModel(Schedule plan, CalendarMonth firstRate, std::int64_t fixedInterestMonths,
              QObject* parent);

    // Another plan of the same loan, such as an adjusted one.
    void ShowPlan(Schedule months);
    // The months fall due from another first rate on.
    void SetFirstRate(CalendarMonth month);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString SpokenMonth(int row) const;

    Schedule plan;
    CalendarMonth firstRate;
    const std::int64_t fixedInterestMonths;
};

} // namespace tilgomat
