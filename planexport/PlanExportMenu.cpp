#include "planexport/PlanExportMenu.h"

#include "planexport/PlanTableText.h"
#include "widgets/MessageBox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>

namespace tilgomat {

namespace {

// The decimal separator of the desktop's locale: a spreadsheet on this
// desktop reads figures with it as numbers.
QString DesktopDecimalSeparator()
{
    return QLocale().decimalPoint();
}

// In the documents folder, or the home folder where there is none.
QString ProposedPath(const QString& fileName)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QDir folder(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    return folder.filePath(fileName);
}

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& proposedName,
                        const QString& filter, const QString& suffix)
{
    QFileDialog dialog(parent, title, ProposedPath(proposedName), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

PlanExportMenu::PlanExportMenu(QAbstractItemView& list, const PlanInputsSummary& inputs)
    : QObject(&list), list(list), inputs(inputs), menu(new QMenu(&list))
{
    copyRowAction = AddAction(QStringLiteral("Zeile &kopieren"), QKeySequence::Copy,
                              [this] { CopySelectedRow(); });
    AddAction(QStringLiteral("&Ganzen Plan kopieren"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
              [this] { CopyWholePlan(); });
    AddAction(QStringLiteral("&Speichern unter …"), QKeySequence::Save,
              [this] { AskAndSaveCsv(); });
    AddAction(QStringLiteral("&Drucken …"), QKeySequence::Print,
              [this] { AskAndPrint(); });
    AddAction(QStringLiteral("Als &PDF speichern …"), QKeySequence(),
              [this] { AskAndSavePdf(); });
    for (std::size_t entry = 0; entry < menuActions.size(); ++entry) {
        if (entry == 2)
            menu->addSeparator();   // copying above, files and paper below
        menu->addAction(menuActions[entry]);
    }

    // Shift+F10 opens the menu as the Menu key does. Qt turns only the Menu
    // key into a context menu request everywhere; taking Shift+F10 as a
    // shortcut makes it work on X11 too, and where the system would ask for
    // the menu itself the shortcut has already used the key.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(menuKey, &QAction::triggered, this, [this] { ShowMenuAtCurrentRow(); });
    list.addAction(menuKey);

    // A right click arrives at the viewport, the Menu key at the list.
    list.installEventFilter(this);
    list.viewport()->installEventFilter(this);
}

// The shortcuts work wherever the focus is in the list's window: the window
// opens with no control focused.
QAction* PlanExportMenu::AddAction(const QString& text, const QKeySequence& shortcut,
                                   const std::function<void()>& work)
{
    auto* action = new QAction(text, this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, work);
    list.addAction(action);
    menuActions.push_back(action);
    return action;
}

bool PlanExportMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    const auto* request = static_cast<QContextMenuEvent*>(event);
    if (request->reason() == QContextMenuEvent::Mouse)
        ShowMenu(request->globalPos());
    else
        ShowMenuAtCurrentRow();
    return true;
}

// From the keyboard the menu opens below the chosen row, where the user
// looks, or at the list's top left when no row is in view.
void PlanExportMenu::ShowMenuAtCurrentRow()
{
    QWidget* viewport = list.viewport();
    const QRect row = list.visualRect(list.currentIndex());
    const QPoint place = viewport->rect().contains(row.bottomLeft()) ? row.bottomLeft() : QPoint();
    ShowMenu(viewport->mapToGlobal(place));
}

void PlanExportMenu::ShowMenu(const QPoint& globalPosition)
{
    // Greyed out while no row is selected: there is nothing to copy then.
    copyRowAction->setEnabled(list.selectionModel() && list.selectionModel()->hasSelection());
    menu->exec(globalPosition);
    copyRowAction->setEnabled(true);
}

void PlanExportMenu::CopyRows(int first, int count) const
{
    const QAbstractItemModel& plan = *list.model();
    const QString separator = DesktopDecimalSeparator();
    auto* copied = new QMimeData;
    copied->setText(PlanAsTabSeparatedText(plan, {first, count}, separator));
    copied->setHtml(PlanAsHtmlTable(plan, {first, count}, separator));
    QGuiApplication::clipboard()->setMimeData(copied);
}

void PlanExportMenu::CopySelectedRow() const
{
    if (!list.model() || !list.selectionModel())
        return;
    const QModelIndexList rows = list.selectionModel()->selectedRows();
    if (!rows.isEmpty())
        CopyRows(rows.constFirst().row(), 1);
}

void PlanExportMenu::CopyWholePlan() const
{
    if (list.model())
        CopyRows(0, list.model()->rowCount());
}

bool PlanExportMenu::SaveCsv(const QString& fileName) const
{
    if (!list.model())
        return false;
    const QByteArray csv = PlanAsCsv(*list.model(), DesktopDecimalSeparator()).toUtf8();
    return WasSaved(fileName, SaveWholeFile(fileName, [&csv](QIODevice& file) {
                              return WriteAll(file, csv) ? SaveEnd::Saved : SaveEnd::Failed;
                          }));
}

bool PlanExportMenu::SavePdf(const QString& fileName, const QPageLayout& pageLayout) const
{
    if (!list.model())
        return false;
    return WasSaved(fileName, SaveWholeFile(fileName, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setPageLayout(pageLayout);
        writer.setTitle(QStringLiteral("Tilgungsplan"));
        writer.setCreator(QStringLiteral("Tilgomat"));
        switch (PrintWithProgress(writer, QStringLiteral("Der Tilgungsplan wird als PDF gespeichert …"),
                                  {})) {
        case PrintEnd::Complete:
            return SaveEnd::Saved;
        case PrintEnd::Cancelled:
            return SaveEnd::Cancelled;
        case PrintEnd::Failed:
            break;
        }
        return SaveEnd::Failed;
    }));
}

bool PlanExportMenu::Print(QPrinter& printer) const
{
    if (!list.model())
        return false;
    // Printing into a PDF file takes the way of "Als PDF speichern", so a
    // cancelled print leaves no partial file there either.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return SavePdf(printer.outputFileName(), printer.pageLayout());
    // Where the printer system can, a cancelled job is withdrawn before
    // anything reaches the paper.
    const PrintEnd end = PrintWithProgress(printer, QStringLiteral("Der Tilgungsplan wird gedruckt …"),
                                           [&printer] { printer.abort(); });
    if (end == PrintEnd::Failed)
        ShowMessageBox(QStringLiteral("Drucken fehlgeschlagen"),
                       QStringLiteral("Der Tilgungsplan konnte nicht gedruckt werden."),
                       QMessageBox::Warning);
    return end == PrintEnd::Complete;
}

QPageLayout PlanExportMenu::DefaultPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

// The longest plan fills some 1,900 pages: the dialog shows after half a
// second, and the program keeps handling input between pages.
PrintEnd PlanExportMenu::PrintWithProgress(QPagedPaintDevice& device, const QString& what,
                                           const std::function<void()>& beforeCancel) const
{
    QProgressDialog progress(what, QStringLiteral("Abbrechen"), 0, 1, list.window());
    progress.setWindowTitle(QStringLiteral("Tilgungsplan"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    progress.setValue(0);
    return PrintPlan(device, *list.model(), inputs, QDate::currentDate(),
                     [&](int donePages, int pageCount) {
                         progress.setMaximum(pageCount);
                         progress.setLabelText(QStringLiteral("%1\nSeite %2 von %3")
                                                   .arg(what)
                                                   .arg(donePages)
                                                   .arg(pageCount));
                         progress.setValue(donePages);
                         if (!progress.wasCanceled())
                             return true;
                         if (beforeCancel)
                             beforeCancel();
                         return false;
                     });
}

bool PlanExportMenu::WasSaved(const QString& fileName, const SaveResult& result) const
{
    if (result.end == SaveEnd::Failed) {
        QString text = QStringLiteral("Der Tilgungsplan konnte nicht als „%1“ gespeichert werden.\n%2")
                           .arg(QDir::toNativeSeparators(fileName), result.failureReason);
        if (QFileInfo(fileName).isFile())
            text += QStringLiteral("\nDie vorhandene Datei ist unverändert.");
        ShowMessageBox(QStringLiteral("Speichern fehlgeschlagen"), text, QMessageBox::Warning);
    }
    return result.end == SaveEnd::Saved;
}

void PlanExportMenu::AskAndSaveCsv()
{
    const QString fileName = AskSaveFileName(list.window(), QStringLiteral("Speichern unter"),
                                             QStringLiteral("Tilgungsplan.csv"),
                                             QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("csv"));
    if (!fileName.isEmpty())
        SaveCsv(fileName);
}

void PlanExportMenu::AskAndSavePdf()
{
    const QString fileName = AskSaveFileName(list.window(), QStringLiteral("Als PDF speichern"),
                                             QStringLiteral("Tilgungsplan.pdf"),
                                             QStringLiteral("PDF-Dateien (*.pdf)"), QStringLiteral("pdf"));
    if (!fileName.isEmpty())
        SavePdf(fileName, DefaultPageLayout());
}

void PlanExportMenu::AskAndPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Tilgungsplan"));
    printer.setPageSize(DefaultPageLayout().pageSize());
    printer.setPageMargins(DefaultPageLayout().margins(), DefaultPageLayout().units());
    QPrintDialog dialog(&printer, list.window());
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    // Every page is printed; there is no choice of pages to offer.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() == QDialog::Accepted)
        Print(printer);
}

PlanExportMenu* InstallPlanExport(QAbstractItemView& list, const PlanInputsSummary& inputs)
{
    return new PlanExportMenu(list, inputs);
}

} // namespace tilgomat
