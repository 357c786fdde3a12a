#include "ReportList.h"

#include "Utf8Text.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPalette>
#include <QString>
#include <QTableView>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct ReportColumn {
    QString title;
    Qt::Alignment alignment;
};

// A plan can have tens of thousands of rows, so rows are not kept as one
// object per cell: every row's text lies in one shared buffer, and a cell is
// cut out of it only when the view asks for it (a screenful at a time).
class ReportModel final : public QAbstractTableModel {
public:
    explicit ReportModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rowStarts.size());
    }

    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return CellText(index.row(), index.column());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(columns[static_cast<std::size_t>(index.column())].alignment);
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return {};
        const ReportColumn& column = columns[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole)
            return column.title;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(column.alignment);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    // A position past the last column appends, as a list control does.
    int InsertColumn(int position, std::string_view title)
    {
        const int column = std::clamp(position, 0, columnCount());
        beginInsertColumns({}, column, column);
        columns.insert(columns.begin() + column,
                       {Utf8ToQString(title),
                        Qt::AlignLeft | Qt::AlignVCenter});
        endInsertColumns();
        return column;
    }

    void SetAlignment(int column, Qt::Alignment alignment)
    {
        if (column < 0 || column >= columnCount())
            return;
        columns[static_cast<std::size_t>(column)].alignment = alignment | Qt::AlignVCenter;
        emit headerDataChanged(Qt::Horizontal, column, column);
        if (rowCount() > 0)
            emit dataChanged(index(0, column), index(rowCount() - 1, column),
                             {Qt::TextAlignmentRole});
    }

    // Keeps only the parts that have a column: they are all the list can show.
    void AppendRow(std::string_view rowText)
    {
        const int row = rowCount();
        beginInsertRows({}, row, row);
        rowStarts.push_back(static_cast<std::uint32_t>(texts.size()));
        texts.append(LeadingParts(rowText, columnCount()));
        endInsertRows();
    }

private:
    // Everything before the partCount-th line feed.
    static std::string_view LeadingParts(std::string_view rowText, int partCount)
    {
        std::size_t separator = 0;
        for (int part = 0; part < partCount; ++part) {
            separator = rowText.find('\n', part == 0 ? 0 : separator + 1);
            if (separator == std::string_view::npos)
                return rowText;
        }
        return rowText.substr(0, separator);
    }

    std::string_view RowText(int row) const
    {
        const std::size_t begin = rowStarts[static_cast<std::size_t>(row)];
        const std::size_t end = static_cast<std::size_t>(row) + 1 < rowStarts.size()
                                    ? rowStarts[static_cast<std::size_t>(row) + 1]
                                    : texts.size();
        return std::string_view(texts).substr(begin, end - begin);
    }

    QString CellText(int row, int column) const
    {
        std::string_view rest = RowText(row);
        for (int part = 0; part < column; ++part) {
            const std::size_t separator = rest.find('\n');
            if (separator == std::string_view::npos)
                return {};
            rest.remove_prefix(separator + 1);
        }
        const std::string_view cell = rest.substr(0, rest.find('\n'));
        return Utf8ToQString(cell);
    }

    std::vector<ReportColumn> columns;
    std::string texts;                     // all rows, each row's cells joined by line feeds
    std::vector<std::uint32_t> rowStarts;  // where each row begins in texts
};

// A list service aimed at a widget that is no report list does nothing, as
// a list message sent to any other control would.
QTableView* ListView(QWidget* list)
{
    auto* view = qobject_cast<QTableView*>(list);
    return view && dynamic_cast<ReportModel*>(view->model()) ? view : nullptr;
}

ReportModel* ListModel(QWidget* list)
{
    QTableView* view = ListView(list);
    return view ? static_cast<ReportModel*>(view->model()) : nullptr;
}

} // namespace

QWidget* CreateReportList(QWidget* parent, std::string_view firstColumnTitle)
{
    auto* view = new QTableView(parent);
    auto* model = new ReportModel(view);
    model->InsertColumn(0, firstColumnTitle);
    view->setModel(model);

    view->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setShowGrid(true);
    view->setSortingEnabled(false);
    view->setWordWrap(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab and Shift+Tab move the focus between the window's tab stops, as
    // everywhere in the program; they never walk the cells.
    view->setTabKeyNavigation(false);

    // The chosen row must stay recognisable while the user works elsewhere.
    QPalette palette = view->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    view->setPalette(palette);

    // Titles only label their columns: a click neither sorts nor selects.
    QHeaderView* header = view->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);

    // One fixed height for every row lets the view place any row by
    // arithmetic alone, however many rows there are.
    QHeaderView* rows = view->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    const int rowHeight = view->fontMetrics().height() + 4;
    rows->setMinimumSectionSize(rowHeight);
    rows->setDefaultSectionSize(rowHeight);
    return view;
}

void InsertReportColumn(QWidget* list, int column, std::string_view title, int width)
{
    if (ReportModel* model = ListModel(list))
        ListView(list)->setColumnWidth(model->InsertColumn(column, title), width);
}

void SetReportColumnWidth(QWidget* list, int column, int width)
{
    if (QTableView* view = ListView(list))
        view->setColumnWidth(column, width);
}

void SetReportColumnAlignment(QWidget* list, int column, ColumnAlignment alignment)
{
    if (ReportModel* model = ListModel(list))
        model->SetAlignment(column,
                            alignment == ColumnAlignment::Right ? Qt::AlignRight : Qt::AlignLeft);
}

void AppendReportRow(QWidget* list, std::string_view rowText)
{
    if (ReportModel* model = ListModel(list))
        model->AppendRow(rowText);
}
