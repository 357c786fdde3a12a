#pragma once
// The yearly overview, "Jahresübersicht", as the workbook and the printout
// both show it: a row per calendar year with the plan's months in it, its
// sums and the Restschuld at its end, then the totals.
#include "loan/YearlySums.h"
#include "planexport/PlanSummary.h"

#include <array>
#include <cstdint>

class QAbstractItemModel;

namespace tilgomat {

// The sums of the plan a model lists (PlanMonthRole), taken when a document
// needs them rather than whenever the plan is shown.
PlanSums ListedYearlySums(const QAbstractItemModel& plan, const PlanSummary& summary);

struct OverviewColumn {
    const char* title;
    double sheetWidth;   // in the workbook, in characters
};

inline constexpr std::array<OverviewColumn, 6> overviewColumns{{
    {"Jahr", 8},
    {"Monate", 8},
    {"Zahlung", 16},
    {"Tilgung", 16},
    {"Zins", 16},
    {"Restschuld", 16},
}};

// A cell of the overview; its kind says how a document writes it.
struct OverviewCell {
    enum class Kind { Count, Sum, Amount, Label, Empty };
    Kind kind = Kind::Empty;
    std::int64_t count = 0;        // Count: a year, a number of months
    Cents sum;                     // Sum: whole cents, or none when too large
    float amount = 0;              // Amount: a figure as the list shows it
    const char* label = nullptr;   // Label
};

using OverviewRow = std::array<OverviewCell, overviewColumns.size()>;

OverviewRow YearCells(const YearSums& year);
OverviewRow TotalCells(const Sums& totals);

// The year in which the fixed interest ends, which the documents set in bold.
bool HoldsFixedInterestEnd(const YearSums& year, const PlanSummary& summary);

} // namespace tilgomat
