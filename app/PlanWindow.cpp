#include "app/PlanWindow.h"

#include "plantable/PlanCellDelegate.h"
#include "plantable/PlanModel.h"
#include "accessibility/AccessibleControls.h"
#include "accessibility/Announcer.h"
#include "accessibility/ConfirmationBeforeReread.h"
#include "loan/AdjustedPlan.h"
#include "loan/AdjustmentEffect.h"
#include "loan/AdjustmentTexts.h"
#include "planexport/PlanExportMenu.h"
#include "planexport/PlanExporter.h"
#include "widgets/DialogFont.h"
#include "widgets/WindowPlacement.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QResizeEvent>
#include <QShortcut>
#include <QTableView>

#include <algorithm>

namespace tilgomat {

namespace {

constexpr int clientWidth = 473;
constexpr int clientHeight = 535;
// The list starts 2 pixels wider than the client area; the first real
// change of the window's size fits it.
constexpr int listWidthAtStart = clientWidth + 2;

void SetUpList(QTableView& list, PlanModel* model)
{
    list.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    list.setFocusPolicy(Qt::StrongFocus);
    list.setShowGrid(true);
    list.setSortingEnabled(false);
    list.setWordWrap(false);
    list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab and Shift+Tab move the focus between the window's tab stops, as
    // everywhere in the program; they never walk the cells.
    list.setTabKeyNavigation(false);

    // The chosen row must stay recognisable while the user works elsewhere.
    QPalette palette = list.palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list.setPalette(palette);

    // One fixed height for every row lets the view place any row by
    // arithmetic alone, however many rows there are. Set before the rows
    // exist, every row is created with it: changed afterwards, each of tens
    // of thousands of rows would report its resize one by one, and the view
    // would queue them all for a repaint.
    QHeaderView* rows = list.verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    const int rowHeight = list.fontMetrics().height() + 4;
    rows->setMinimumSectionSize(rowHeight);
    rows->setDefaultSectionSize(rowHeight);

    list.setItemDelegate(new PlanCellDelegate(&list));
    list.setModel(model);
    // The plan opens on month 1, as a reader expects, without choosing a
    // row: nothing is selected until the user moves or clicks.
    if (model->rowCount() > 0)
        list.selectionModel()->setCurrentIndex(model->index(0, 0), QItemSelectionModel::NoUpdate);
    ReportCurrentCellOnFocus(list);

    // Titles only label their columns: a click neither sorts nor selects.
    QHeaderView* header = list.horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    for (std::size_t column = 0; column < planColumns.size(); ++column)
        list.setColumnWidth(static_cast<int>(column), planColumns[column].width);
}

QString ListName(int months)
{
    return months == 1 ? QStringLiteral("Tilgungsplan, 1 Monat")
                       : QStringLiteral("Tilgungsplan, %1 Monate").arg(months);
}

} // namespace

PlanWindow::PlanWindow(Schedule plan, const PlanSummary& summary, PlanChoices& choices)
    // The announcer first, before anything asks for the window's
    // accessible interface, so that it is the one with the announcements.
    : choices(choices), announcer(new Announcer(*this)), list(new QTableView(this))
{
    setWindowTitle(QStringLiteral("Tilgungsplan"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Qt's modality blocks input and close requests to the main window
    // without disabling it, so it keeps showing what it showed, and the
    // window manager keeps this window in front of it.
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(DialogFont());
    resize(clientWidth, clientHeight);

    const auto months = static_cast<int>(plan.size());
    model = new PlanModel(std::move(plan), summary.firstRate, summary.FixedInterestEndMonth(), list);
    SetUpList(*list, model);
    list->setAccessibleName(ListName(months));
    exporter = new PlanExporter(*model, summary, list);
    auto* exports = new PlanExportMenu(*list, *exporter, choices);
    // The months fall due from the new first rate on; an adjustment's
    // special repayments keep their calendar months, so the plan itself
    // changes too.
    connect(exports, &PlanExportMenu::firstRateChosen, this, [this](CalendarMonth month) {
        model->SetFirstRate(month);
        if (this->choices.adjustment)
            ShowAdjustedPlan();
    });
    // A save and a cancelled dialog both end on the list again; only the
    // announcement tells them apart for a user who does not see the screen.
    confirmation = new ConfirmationBeforeReread(*this, *announcer);
    connect(exports, &PlanExportMenu::finished, confirmation, &ConfirmationBeforeReread::Confirm);
    // Said before the list is read again from its current row: "Plan
    // angepasst, letzte Rate 08.2038, Zinsen gesamt 16.977,72 €".
    connect(exports, &PlanExportMenu::adjustmentChosen, this, [this] {
        ShowAdjustedPlan();
        const PlanSummary& now = exporter->Summary();
        confirmation->Confirm(QString::fromStdString(
            MakeAdjustmentTexts(EffectOfAdjustment(now.inputs, now.firstRate, now.adjustment))
                .applied));
    });
    // Escape closes the plan as it closes a dialog, besides the close
    // button, the system menu and Alt+F4. An open context menu or dialog
    // takes its Escape for itself first.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    list->setGeometry(0, 0, listWidthAtStart, clientHeight);
    CentreBeforeShowing(*this);
}

// The list keeps its current row, where the user was, and its selection;
// the exports read the new months from the model.
void PlanWindow::ShowAdjustedPlan()
{
    const PlanSummary& summary = exporter->Summary();
    AdjustedPlan adjusted;
    // One that cannot be paid off is never applied.
    BuildAdjustedPlan(summary.inputs, summary.firstRate, summary.adjustment, adjusted);
    const QModelIndex was = list->currentIndex();
    const bool selected = list->selectionModel()->hasSelection();
    model->ShowPlan(std::move(adjusted.months));
    const int months = model->rowCount();
    list->setAccessibleName(ListName(months));
    if (months == 0)
        return;
    const QModelIndex current
        = model->index(std::clamp(was.row(), 0, months - 1), std::max(was.column(), 0));
    list->selectionModel()->setCurrentIndex(current, selected ? QItemSelectionModel::ClearAndSelect
                                                                    | QItemSelectionModel::Rows
                                                              : QItemSelectionModel::NoUpdate);
}

// Dragging a border and maximizing change the size; showing the window for
// the first time only delivers the size it already has.
void PlanWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (event->oldSize().isValid() && event->oldSize() != event->size())
        list->setGeometry(rect());
}

// Minimizing and restoring count as changes of size too.
void PlanWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        list->setGeometry(rect());
}

} // namespace tilgomat
