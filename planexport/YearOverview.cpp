#include "planexport/YearOverview.h"

#include "plantable/PlanCell.h"

#include <QAbstractItemModel>

namespace tilgomat {

PlanSums ListedYearlySums(const QAbstractItemModel& plan, const PlanSummary& summary)
{
    return SumPerCalendarYear(static_cast<std::size_t>(plan.rowCount()), summary.firstRate,
                              [&plan](std::size_t index) {
                                  return MonthInRow(plan, static_cast<int>(index));
                              });
}

OverviewRow YearCells(const YearSums& year)
{
    return {CountCell{year.year},
            CountCell{year.MonthCount()},
            SumCell{year.sums.payment},
            SumCell{year.sums.principal},
            SumCell{year.sums.interest},
            AmountCell{year.remainingDebt}};
}

OverviewRow TotalCells(const Sums& totals)
{
    return {LabelCell{"Summe"},
            std::monostate{},
            SumCell{totals.payment},
            SumCell{totals.principal},
            SumCell{totals.interest},
            std::monostate{}};
}

bool HoldsFixedInterestEnd(const YearSums& year, const PlanSummary& summary)
{
    const std::int32_t end = summary.FixedInterestEndMonth();
    return year.firstMonth <= end && end <= year.lastMonth;
}

} // namespace tilgomat
