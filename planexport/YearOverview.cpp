/*
 * Turns a plan summary and the plan's model into the cells of the yearly overview. The sums per
 * calendar year come from SumPerCalendarYear, which reads each month from the model's rows. The
 * row builders then pass their own first, second and last cells to SumCells, which fills the sum
 * columns between them. Columns and cells insert Sondertilgung at the same index, so each row
 * matches OverviewColumns for the same flag.
 */
#include "planexport/YearOverview.h"

#include "plantable/PlanCell.h"

#include <QAbstractItemModel>

namespace tilgomat {

std::vector<SpecialRepayment> SpecialRepaymentsOf(const PlanSummary& summary)
{
    AdjustedPlan plan;
    // The plan is built again from the summary only to take its special repayments out of it.
    BuildAdjustedPlan(summary.inputs, summary.firstRate, summary.adjustment, plan);
    return std::move(plan.specialRepayments);
}

PlanSums ListedYearlySums(const QAbstractItemModel& plan, const PlanSummary& summary,
                          const std::vector<SpecialRepayment>& specialRepayments)
{
    return SumPerCalendarYear(
        static_cast<std::size_t>(plan.rowCount()), summary.firstRate,
        [&plan](std::size_t index) { return MonthInRow(plan, static_cast<int>(index)); },
        specialRepayments, summary.FixedInterestEndMonth());
}

std::vector<OverviewColumn> OverviewColumns(bool specialRepayments)
{
    std::vector<OverviewColumn> columns{
        {"Jahr", 8}, {"Monate", 8}, {"Zahlung", 16}, {"Tilgung", 16}, {"Zins", 16}, {"Restschuld", 16}};
    // Index 4 is just after Tilgung, and SumCells inserts its cell at the same index.
    if (specialRepayments)
        columns.insert(columns.begin() + 4, {"Sondertilgung", 16});
    return columns;
}

namespace {

OverviewRow SumCells(OverviewCell first, OverviewCell second, const Sums& sums,
                     OverviewCell last, bool specialRepayments)
{
    OverviewRow cells{std::move(first), std::move(second), SumCell{sums.payment},
                      SumCell{sums.principal}, SumCell{sums.interest}, std::move(last)};
    if (specialRepayments)
        cells.insert(cells.begin() + 4, SumCell{sums.specialRepayment});
    return cells;
}

} // namespace

OverviewRow YearCells(const YearSums& year, bool specialRepayments)
{
    return SumCells(CountCell{year.year}, CountCell{year.MonthCount()}, year.sums,
                    AmountCell{year.remainingDebt}, specialRepayments);
}

OverviewRow TotalCells(const Sums& totals, bool specialRepayments)
{
    // The totals have no month count and no Restschuld, so those cells stay empty.
    return SumCells(LabelCell{"Summe"}, std::monostate{}, totals, std::monostate{}, specialRepayments);
}

QString FixedInterestLabel(const PlanSummary& summary)
{
    return QStringLiteral("Zinsfestschreibung ") + QString::fromStdString(MonthText(summary.firstRate))
        + u'–' + QString::fromStdString(MonthText(FixedInterestEnd(summary.inputs, summary.firstRate)));
}

OverviewRow FixedInterestCells(const FixedInterestSums& fixedInterest, bool specialRepayments)
{
    return SumCells(std::monostate{}, CountCell{fixedInterest.lastMonth}, fixedInterest.sums,
                    AmountCell{fixedInterest.remainingDebt}, specialRepayments);
}

bool HoldsFixedInterestEnd(const YearSums& year, const PlanSummary& summary)
{
    const std::int32_t end = summary.FixedInterestEndMonth();
    // Both bounds are inclusive, so an end in a year's first or last month still marks that year.
    return year.firstMonth <= end && end <= year.lastMonth;
}

} // namespace tilgomat
