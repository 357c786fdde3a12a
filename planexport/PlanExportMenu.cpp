#include "planexport/PlanExportMenu.h"

#include "accessibility/AccessibleControls.h"
#include "loan/CalendarMonth.h"
#include "planexport/FirstRateDialog.h"
#include "planexport/FreedMemoryKept.h"
#include "planexport/PrintRangeFollower.h"
#include "widgets/MessageBox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>

#include <cstdint>

namespace tilgomat {

namespace {

// The folder of the file last chosen to save or print into, in any format
// and any plan window of this run. The program keeps no settings, so the
// next run starts in the documents folder again.
QString& LastFolder()
{
    static QString folder;
    return folder;
}

void RememberFolderOf(const QString& fileName)
{
    LastFolder() = QFileInfo(fileName).absolutePath();
}

// In the folder last used, else the documents folder, or the home folder
// where there is none.
QString ProposedPath(const QString& fileName)
{
    if (!LastFolder().isEmpty())
        return QDir(LastFolder()).filePath(fileName);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QDir folder(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    return folder.filePath(fileName);
}

QString AskSaveFileName(QWidget* parent, const QString& title, const QString& proposedName,
                        const QString& filter, const QString& suffix)
{
    QFileDialog dialog(parent, title, ProposedPath(proposedName), filter);
    ReadFileNameWhole(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    RememberFolderOf(dialog.selectedFiles().constFirst());
    return dialog.selectedFiles().constFirst();
}

QString FirstRateEntry(CalendarMonth month)
{
    return QStringLiteral("Erste &Rate im %1 …").arg(QString::fromStdString(MonthText(month)));
}

} // namespace

PlanExportMenu::PlanExportMenu(QAbstractItemView& list, PlanExporter& exporter)
    : QObject(&list), list(list), exporter(exporter), menu(new QMenu(&list))
{
    NameShortcutsOfEntries(*menu);
    copyRowAction = AddAction(QStringLiteral("Zeile &kopieren"), QKeySequence::Copy,
                              [this] { CopySelectedRow(); });
    AddAction(QStringLiteral("&Ganzen Plan kopieren"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
              [this] { CopyWholePlan(); });
    AddFileEntry(QStringLiteral("&Speichern unter …"), QKeySequence::Save,
                 {PlanFormat::Csv, QStringLiteral("csv"), QStringLiteral("Speichern unter"),
                  QStringLiteral("CSV-Dateien (*.csv)"),
                  QStringLiteral("Der Tilgungsplan wird gespeichert …"), QStringLiteral("als CSV")});
    AddAction(QStringLiteral("&Drucken …"), QKeySequence::Print, [this] { AskAndPrint(); });
    AddFileEntry(QStringLiteral("Als &PDF speichern …"), QKeySequence(),
                 {PlanFormat::Pdf, QStringLiteral("pdf"), QStringLiteral("Als PDF speichern"),
                  QStringLiteral("PDF-Dateien (*.pdf)"),
                  QStringLiteral("Der Tilgungsplan wird als PDF gespeichert …"),
                  QStringLiteral("als PDF")});
    AddFileEntry(QStringLiteral("Als &Excel-Datei speichern …"), QKeySequence(),
                 {PlanFormat::Workbook, QStringLiteral("xlsx"),
                  QStringLiteral("Als Excel-Datei speichern"),
                  QStringLiteral("Excel-Arbeitsmappen (*.xlsx)"),
                  QStringLiteral("Der Tilgungsplan wird als Excel-Datei gespeichert …"),
                  QStringLiteral("als Excel-Datei")});
    // The entry names the month the documents are dated from now.
    QAction* firstRate = AddAction(FirstRateEntry(exporter.FirstRate()), QKeySequence(),
                                   [this] { AskFirstRate(); });
    connect(&exporter, &PlanExporter::firstRateChanged, firstRate,
            [firstRate](CalendarMonth month) { firstRate->setText(FirstRateEntry(month)); });
    for (std::size_t entry = 0; entry < menuActions.size(); ++entry) {
        // Copying first, then files and paper, then what the documents say.
        if (entry == 2 || entry == 6)
            menu->addSeparator();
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

// The shortcuts work wherever the focus is in the list's window, not only
// while the list has it.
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

void PlanExportMenu::AddFileEntry(const QString& text, const QKeySequence& shortcut,
                                  FileFormat format)
{
    fileFormats.push_back(std::move(format));
    const std::size_t entry = fileFormats.size() - 1;
    AddAction(text, shortcut, [this, entry] { AskAndSave(fileFormats[entry]); });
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

// A row pasted under others needs no titles of its own.
void PlanExportMenu::CopySelectedRow()
{
    if (!list.selectionModel())
        return;
    const QModelIndexList rows = list.selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const int row = rows.constFirst().row();
    exporter.Copy({row, 1}, ColumnTitles::Left);
    // Named by its month, the number in the row's first cell.
    emit finished(QStringLiteral("Zeile %1 kopiert").arg(row + 1));
}

void PlanExportMenu::CopyWholePlan()
{
    if (!list.model())
        return;
    exporter.Copy({0, list.model()->rowCount()}, ColumnTitles::Included);
    emit finished(QStringLiteral("Ganzer Plan kopiert"));
}

namespace {

// The file's name without its folder: the user has just chosen the folder,
// and a path spoken letter by letter is long. A comma, not a colon: a voice
// says a colon's name aloud.
QString SavedText(const QString& savedAs, const QString& fileName)
{
    return QStringLiteral("Tilgungsplan %1 gespeichert, Datei %2")
        .arg(savedAs, QFileInfo(fileName).fileName());
}

} // namespace

void PlanExportMenu::AskAndSave(const FileFormat& format)
{
    const QString fileName = AskSaveFileName(list.window(), format.dialogTitle,
                                             QStringLiteral("Tilgungsplan.") + format.suffix,
                                             format.filter, format.suffix);
    if (fileName.isEmpty())
        return;
    RunWithProgress(format.progressText, SavedText(format.savedAs, fileName),
                    [&](const PrintProgress& progress) {
                        return exporter.Save(format.format, fileName, progress);
                    });
}

void PlanExportMenu::AskAndPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Tilgungsplan"));
    const QPageLayout pageLayout = PlanExporter::DefaultPageLayout();
    printer.setPageSize(pageLayout.pageSize());
    printer.setPageMargins(pageLayout.margins(), pageLayout.units());
    QPrintDialog dialog(&printer, list.window());
    ReadFileNameWhole(dialog);
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    // Only what the exporter honours is offered: pages, copies and their
    // order, paper and orientation, a file instead of a printer.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                      | QAbstractPrintDialog::PrintPageRange
                      | QAbstractPrintDialog::PrintCollateCopies);
    // Counted on the printer itself, whose text measures as it will print;
    // its paper stays the dialog's to set, and is put back.
    const PrintRangeFollower range(dialog, [this, &printer](const QPageLayout& paper) {
        const QPageLayout dialogsPaper = printer.pageLayout();
        printer.setPageLayout(paper);
        const int pageCount = exporter.PageCount(printer);
        printer.setPageLayout(dialogsPaper);
        return pageCount;
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (toFile && !printer.outputFileName().isEmpty())
        RememberFolderOf(printer.outputFileName());
    // A printer has the job once it is sent; whether the paper comes out
    // only the printer knows.
    RunWithProgress(toFile ? QStringLiteral("Der Tilgungsplan wird als PDF gespeichert …")
                           : QStringLiteral("Der Tilgungsplan wird gedruckt …"),
                    toFile ? SavedText(QStringLiteral("als PDF"), printer.outputFileName())
                           : QStringLiteral("Tilgungsplan an den Drucker gesendet"),
                    [&](const PrintProgress& progress) { return exporter.Print(printer, progress); });
}

// The choice holds for the documents of this plan and, through the
// exporter's signal, for the plans opened later in this run.
void PlanExportMenu::AskFirstRate()
{
    FirstRateDialog dialog(exporter.FirstRate(), list.window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    exporter.SetFirstRate(dialog.Month());
    // Said also for the month it was: a confirmation never sounds like a
    // cancel.
    emit finished(QStringLiteral("Erste Rate ") + QString::fromStdString(MonthText(dialog.Month())));
}

// The longest plan fills some 1,900 pages: the dialog shows after half a
// second, and the program keeps handling input between pages.
void PlanExportMenu::RunWithProgress(const QString& what, const QString& done,
                                     const std::function<ExportResult(const PrintProgress&)>& work)
{
    QProgressDialog progress(what, QStringLiteral("Abbrechen"), 0, 1, list.window());
    progress.setWindowTitle(QStringLiteral("Tilgungsplan"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    progress.setValue(0);
    const FreedMemoryKept pageBuffers;
    // The label is set anew only when the percentage moves: setting it is
    // a layout of the dialog, and hundreds of pages a second cannot be read.
    int shownPercent = -1;
    const ExportResult result = work([&](int donePages, int pageCount) {
        const int percent = static_cast<int>(std::int64_t{donePages} * 100 / pageCount);
        if (percent != shownPercent) {
            shownPercent = percent;
            progress.setMaximum(pageCount);
            progress.setLabelText(
                QStringLiteral("%1\nSeite %2 von %3").arg(what).arg(donePages).arg(pageCount));
        }
        progress.setValue(donePages);
        return !progress.wasCanceled();
    });
    progress.close();
    switch (result.end) {
    case ExportEnd::Done:
        emit finished(done);
        break;
    case ExportEnd::Failed:
        ShowMessageBox(result.failureTitle, result.failureText, QMessageBox::Warning);
        break;
    case ExportEnd::Cancelled:
        break;
    }
}

PlanExportMenu& InstallPlanExport(QAbstractItemView& list, PlanSummary summary)
{
    auto* exporter = new PlanExporter(*list.model(), std::move(summary), &list);
    return *new PlanExportMenu(list, *exporter);
}

} // namespace tilgomat
