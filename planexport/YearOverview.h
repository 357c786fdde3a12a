#pragma once
// The yearly overview, "Jahresübersicht", as the workbook and the printout
// both show it: a row per calendar year with the plan's months in it, its
// sums and the Restschuld at its end, then the totals and the months of the
// fixed interest summed up. "Sondertilgung" stands beside Tilgung (which
// includes it) in a plan with special repayments.
#include "loan/AdjustedPlan.h"
#include "loan/YearlySums.h"
#include "planexport/PlanSummary.h"

#include <cstdint>
#include <QString>

#include <variant>
#include <vector>

class QAbstractItemModel;

namespace tilgomat {

// The special repayments of the plan the summary describes, in month order.
std::vector<SpecialRepayment> SpecialRepaymentsOf(const PlanSummary& summary);

// The sums of the plan a model lists (PlanMonthRole) with its special
// repayments, taken when a document needs them rather than whenever the
// plan is shown.
PlanSums ListedYearlySums(const QAbstractItemModel& plan, const PlanSummary& summary,
                          const std::vector<SpecialRepayment>& specialRepayments);

struct OverviewColumn {
    const char* title;
    double sheetWidth;   // in the workbook, in characters
};

// The columns; "Sondertilgung" only with special repayments.
std::vector<OverviewColumn> OverviewColumns(bool specialRepayments);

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

// A cell per column of OverviewColumns(specialRepayments).
using OverviewRow = std::vector<OverviewCell>;

OverviewRow YearCells(const YearSums& year, bool specialRepayments);
OverviewRow TotalCells(const Sums& totals, bool specialRepayments);
// The fixed interest's row under its name, "Zinsfestschreibung
// 07.2027–06.2037": its months, sums and the Restschuld at its end; for a
// plan paid off before, the months until then and no Restschuld left.
QString FixedInterestLabel(const PlanSummary& summary);
OverviewRow FixedInterestCells(const FixedInterestSums& fixedInterest, bool specialRepayments);

// The year in which the fixed interest ends, which the documents set in bold.
bool HoldsFixedInterestEnd(const YearSums& year, const PlanSummary& summary);

} // namespace tilgomat
