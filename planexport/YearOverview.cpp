#include "planexport/YearOverview.h"

#include "plantable/PlanCell.h"

#include <QAbstractItemModel>

namespace tilgomat {

namespace {

OverviewCell Count(std::int64_t count)
{
    return {OverviewCell::Kind::Count, count, {}, 0, nullptr};
}

OverviewCell Sum(Cents sum)
{
    return {OverviewCell::Kind::Sum, 0, sum, 0, nullptr};
}

} // namespace

PlanSums ListedYearlySums(const QAbstractItemModel& plan, const PlanSummary& summary)
{
    return SumPerCalendarYear(static_cast<std::size_t>(plan.rowCount()), summary.firstRate,
                              [&plan](std::size_t index) {
                                  return MonthInRow(plan, static_cast<int>(index));
                              });
}

OverviewRow YearCells(const YearSums& year)
{
    return {Count(year.year),
            Count(year.MonthCount()),
            Sum(year.sums.payment),
            Sum(year.sums.principal),
            Sum(year.sums.interest),
            OverviewCell{OverviewCell::Kind::Amount, 0, {}, year.remainingDebt, nullptr}};
}

OverviewRow TotalCells(const Sums& totals)
{
    return {OverviewCell{OverviewCell::Kind::Label, 0, {}, 0, "Summe"},
            OverviewCell{},
            Sum(totals.payment),
            Sum(totals.principal),
            Sum(totals.interest),
            OverviewCell{}};
}

bool HoldsFixedInterestEnd(const YearSums& year, const PlanSummary& summary)
{
    const std::int32_t end = summary.FixedInterestEndMonth();
    return year.firstMonth <= end && end <= year.lastMonth;
}

} // namespace tilgomat
