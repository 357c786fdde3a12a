#include "planexport/PlanExportMenu.h"

#include "accessibility/AccessibleControls.h"
#include "loan/CalendarMonth.h"
#include "planexport/FirstRateDialog.h"
#include "planexport/FreedMemoryKept.h"
#include "planexport/PlanAdjustmentDialog.h"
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

// A file the plan is saved as: what its dialog asks and what is said once
// it is saved.
struct FileFormat {
    PlanFormat format;
    const char* suffix;
    const char* dialogTitle;
    const char* filter;
    const char* progressText;   // shown when the save takes long
    const char* savedAs;        // "als CSV", in the words that tell it is done
};

namespace {

constexpr FileFormat csvFile{PlanFormat::Csv, "csv", "Speichern unter", "CSV-Dateien (*.csv)",
                             "Der Tilgungsplan wird gespeichert …", "als CSV"};
constexpr FileFormat pdfFile{PlanFormat::Pdf, "pdf", "Als PDF speichern", "PDF-Dateien (*.pdf)",
                             "Der Tilgungsplan wird als PDF gespeichert …", "als PDF"};
constexpr FileFormat workbookFile{PlanFormat::Workbook, "xlsx", "Als Excel-Datei speichern",
                                  "Excel-Arbeitsmappen (*.xlsx)",
                                  "Der Tilgungsplan wird als Excel-Datei gespeichert …",
                                  "als Excel-Datei"};

// One row of the menu: an entry, with its accelerator (the "&" in its text)
// and its shortcut, or a separator where the text is empty.
struct MenuRow {
    QString text;
    QKeySequence shortcut;
    std::function<void()> work;
    QAction** kept = nullptr;   // where the entry is kept, for the entries changed later
};

QString FirstRateEntry(CalendarMonth month)
{
    return QStringLiteral("Erste &Rate im %1 …").arg(QString::fromStdString(MonthText(month)));
}

// In the folder last used, else the documents folder, or the home folder
// where there is none.
QString ProposedPath(const QString& lastFolder, const QString& fileName)
{
    if (!lastFolder.isEmpty())
        return QDir(lastFolder).filePath(fileName);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QDir folder(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    return folder.filePath(fileName);
}

} // namespace

PlanExportMenu::PlanExportMenu(QAbstractItemView& list, PlanExporter& exporter,
                               PlanChoices& choices)
    : QObject(&list), list(list), exporter(exporter), choices(choices), menu(new QMenu(&list))
{
    NameShortcutsOfEntries(*menu);
    // Copying first, then files and paper, then what the plan and its
    // documents say. The shortcuts work wherever the focus is in the
    // list's window, not only while the list has it.
    const MenuRow separator;
    const MenuRow rows[] = {
        {QStringLiteral("Zeile &kopieren"), QKeySequence::Copy, [this] { CopySelectedRow(); },
         &copyRowAction},
        {QStringLiteral("&Ganzen Plan kopieren"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         [this] { CopyWholePlan(); }},
        separator,
        {QStringLiteral("&Speichern unter …"), QKeySequence::Save, [this] { AskAndSave(csvFile); }},
        {QStringLiteral("&Drucken …"), QKeySequence::Print, [this] { AskAndPrint(); }},
        {QStringLiteral("Als &PDF speichern …"), {}, [this] { AskAndSave(pdfFile); }},
        {QStringLiteral("Als &Excel-Datei speichern …"), {}, [this] { AskAndSave(workbookFile); }},
        separator,
        // The entry names the month the documents are dated from now.
        {FirstRateEntry(exporter.FirstRate()), {}, [this] { AskFirstRate(); }, &firstRateAction},
        {QStringLiteral("Plan &anpassen …"), {}, [this] { AskAdjustment(); }},
    };
    for (const MenuRow& row : rows) {
        if (row.text.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        auto* action = new QAction(row.text, this);
        action->setShortcut(row.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, this, row.work);
        list.addAction(action);
        menu->addAction(action);
        if (row.kept)
            *row.kept = action;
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

// The folder chosen is kept for the next save of any format, in any plan
// window of this run.
QString PlanExportMenu::AskSaveFileName(const FileFormat& format)
{
    QFileDialog dialog(list.window(), QString::fromUtf8(format.dialogTitle),
                       ProposedPath(choices.lastFolder,
                                    QStringLiteral("Tilgungsplan.") + QLatin1String(format.suffix)),
                       QString::fromUtf8(format.filter));
    ReadFileNameWhole(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QLatin1String(format.suffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString fileName = dialog.selectedFiles().constFirst();
    choices.lastFolder = QFileInfo(fileName).absolutePath();
    return fileName;
}

void PlanExportMenu::AskAndSave(const FileFormat& format)
{
    const QString fileName = AskSaveFileName(format);
    if (fileName.isEmpty())
        return;
    RunWithProgress(QString::fromUtf8(format.progressText),
                    SavedText(QString::fromUtf8(format.savedAs), fileName),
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
        choices.lastFolder = QFileInfo(printer.outputFileName()).absolutePath();
    // A printer has the job once it is sent; whether the paper comes out
    // only the printer knows.
    RunWithProgress(toFile ? QStringLiteral("Der Tilgungsplan wird als PDF gespeichert …")
                           : QStringLiteral("Der Tilgungsplan wird gedruckt …"),
                    toFile ? SavedText(QStringLiteral("als PDF"), printer.outputFileName())
                           : QStringLiteral("Tilgungsplan an den Drucker gesendet"),
                    [&](const PrintProgress& progress) { return exporter.Print(printer, progress); });
}

// The choice holds for the documents of this plan and for the plans opened
// later in this run.
void PlanExportMenu::AskFirstRate()
{
    FirstRateDialog dialog(exporter.FirstRate(), list.window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    exporter.SetFirstRate(dialog.Month());
    // The proposed values, which change nothing, follow the first rate; an
    // adjustment applied keeps its calendar months.
    if (!choices.adjustment)
        exporter.SetAdjustment(ProposedAdjustment(exporter.Summary().inputs, dialog.Month()));
    choices.firstRate = dialog.Month();
    firstRateAction->setText(FirstRateEntry(dialog.Month()));
    emit firstRateChosen(dialog.Month());
    // Said also for the month it was: a confirmation never sounds like a
    // cancel.
    emit finished(QStringLiteral("Erste Rate ") + QString::fromStdString(MonthText(dialog.Month())));
}

// Opens on the adjustment applied last, which "Abbrechen" keeps; the one
// applied holds for the documents of this plan and for the plans opened
// later in this run. Its announcement is the plan window's, which shows the
// plan it gives.
void PlanExportMenu::AskAdjustment()
{
    const PlanSummary& summary = exporter.Summary();
    PlanAdjustmentDialog dialog(summary.inputs, summary.firstRate, summary.adjustment,
                                list.window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PlanAdjustment adjustment = dialog.Adjustment();
    exporter.SetAdjustment(adjustment);
    choices.adjustment = adjustment;
    emit adjustmentChosen(adjustment);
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
    // The exporter has made any other end a failure with its message.
    if (result.end == ExportEnd::Done)
        emit finished(done);
    else if (result.end != ExportEnd::Cancelled)
        ShowMessageBox(result.failureTitle, result.failureText, QMessageBox::Warning);
}

} // namespace tilgomat
