#pragma once
// The yearly overview, "Jahresübersicht", as the workbook and the printout
// both show it: a row per calendar year with the plan's months in it, its
// sums and the Restschuld at its end, then the totals.
#include "loan/YearlySums.h"
#include "planexport/PlanSummary.h"

#include <array>
#include <cstdint>
#include <variant>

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

// A cell of the overview; what it holds says how a document writes it.
struct CountCell {
    std::int64_t count;   // a year, a number of months
};
struct SumCell {
    Cents sum;   // whole cents, or none when too large
};
struct AmountCell {
    float amount;   // a figure as the list shows it
};
struct LabelCell {
    const char* label;
};
// Empty: std::monostate.
using OverviewCell = std::variant<std::monostate, CountCell, SumCell, AmountCell, LabelCell>;

// One handler per kind of cell, as a visitor for std::visit.
template <class... Handlers>
struct OverviewCellVisitor : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
OverviewCellVisitor(Handlers...) -> OverviewCellVisitor<Handlers...>;

using OverviewRow = std::array<OverviewCell, overviewColumns.size()>;

OverviewRow YearCells(const YearSums& year);
OverviewRow TotalCells(const Sums& totals);

// The year in which the fixed interest ends, which the documents set in bold.
bool HoldsFixedInterestEnd(const YearSums& year, const PlanSummary& summary);

} // namespace tilgomat
