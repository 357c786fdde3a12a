#include "plantable/PlanModel.h"

#include "plantable/PlanCell.h"
#include "loan/SpokenTexts.h"

namespace tilgomat {

namespace {

// Every cell is a number, right-aligned like its title.
constexpr Qt::Alignment cellAlignment = Qt::AlignRight | Qt::AlignVCenter;

QString AsciiText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A build that outgrew its reserved storage leaves up to half of it unused;
// the plan is kept for as long as its window is open, tens of thousands of
// months long. A few spare months are not worth copying the plan for.
Schedule WithoutSpareStorage(Schedule plan)
{
    if (plan.capacity() - plan.size() > plan.size() / 32)
        plan.shrink_to_fit();
    return plan;
}

} // namespace

PlanModel::PlanModel(Schedule plan, CalendarMonth firstRate, std::int64_t fixedInterestMonths,
                     QObject* parent)
    : QAbstractTableModel(parent), plan(WithoutSpareStorage(std::move(plan))),
      firstRate(firstRate), fixedInterestMonths(fixedInterestMonths)
{
}

void PlanModel::ShowPlan(Schedule months)
{
    beginResetModel();
    plan = WithoutSpareStorage(std::move(months));
    endResetModel();
}

void PlanModel::SetFirstRate(CalendarMonth month)
{
    firstRate = month;
    if (!plan.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::AccessibleTextRole});
}

// "Monat 120, 06.2037, Ende der Zinsfestschreibung": commas, which a voice
// pauses at, where a screen shows columns.
QString PlanModel::SpokenMonth(int row) const
{
    std::string text = std::string(planColumns[0].spokenTitle) + " " + std::to_string(row + 1)
        + ", " + MonthText(MonthsLater(firstRate, row));
    if (row + 1 == fixedInterestMonths)
        text += ", Ende der Zinsfestschreibung";
    return QString::fromStdString(text);
}

int PlanModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(plan.size());
}

int PlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(planColumns.size());
}

QVariant PlanModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(cellAlignment);
    const ScheduleEntry& month = plan[static_cast<std::size_t>(index.row())];
    if (role == PlanMonthRole)
        return QVariant::fromValue(month);
    if (role != Qt::DisplayRole && role != PlanCellRole && role != Qt::AccessibleTextRole)
        return {};
    const PlanColumn& column = planColumns[static_cast<std::size_t>(index.column())];
    const PlanCell cell = column.amount ? PlanCell{month.*column.amount, true}
                                        : PlanCell{static_cast<double>(index.row() + 1), false};
    if (role == PlanCellRole)
        return QVariant::fromValue(cell);
    if (role == Qt::AccessibleTextRole)
        return cell.isAmount ? QString::fromUtf8(std::string(column.spokenTitle) + " "
                                                 + SpokenFigure(PlainText(cell)) + " €")
                             : SpokenMonth(index.row());
    return AsciiText(PlainText(cell));
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(planColumns[static_cast<std::size_t>(section)].title);
    if (role == Qt::AccessibleTextRole)
        return QString::fromUtf8(planColumns[static_cast<std::size_t>(section)].spokenTitle);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(cellAlignment);
    return {};
}

Qt::ItemFlags PlanModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

} // namespace tilgomat
