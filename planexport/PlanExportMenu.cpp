#include "planexport/PlanExportMenu.h"

#include "app/accessibility/AccessibleControls.h"
#include "planexport/FreedMemoryKept.h"
#include "planexport/PlanClipboardText.h"
#include "planexport/PlanCsv.h"
#include "planexport/PlanWorkbook.h"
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

#include <cstdint>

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

// What the print dialog leaves in the printer. A printer that makes copies
// itself is sent each page once.
PageChoice ChoiceOf(const QPrinter& printer)
{
    PageChoice choice;
    if (printer.printRange() == QPrinter::PageRange)
        choice.pages = printer.pageRanges();
    choice.copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    choice.collate = printer.collateCopies();
    choice.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    return choice;
}

} // namespace

PlanExportMenu::PlanExportMenu(QAbstractItemView& list, PlanSummary summary)
    : QObject(&list), list(list), summary(std::move(summary)), menu(new QMenu(&list))
{
    NameShortcutsOfEntries(*menu);
    copyRowAction = AddAction(QStringLiteral("Zeile &kopieren"), QKeySequence::Copy,
                              [this] { CopySelectedRow(); });
    AddAction(QStringLiteral("&Ganzen Plan kopieren"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
              [this] { CopyWholePlan(); });
    AddFileEntry(QStringLiteral("&Speichern unter …"), QKeySequence::Save,
                 {QStringLiteral("csv"), QStringLiteral("Speichern unter"),
                  QStringLiteral("CSV-Dateien (*.csv)"), [this](QIODevice& file) {
                      return WriteAll(file, PlanAsCsv(Plan(), DesktopDecimalSeparator()))
                          ? SaveEnd::Saved
                          : SaveEnd::Failed;
                  }});
    AddAction(QStringLiteral("&Drucken …"), QKeySequence::Print, [this] { AskAndPrint(); });
    AddFileEntry(QStringLiteral("Als &PDF speichern …"), QKeySequence(),
                 {QStringLiteral("pdf"), QStringLiteral("Als PDF speichern"),
                  QStringLiteral("PDF-Dateien (*.pdf)"), [this](QIODevice& file) {
                      return WritePdf(file, DefaultPageLayout(), PageChoice());
                  }});
    AddFileEntry(QStringLiteral("Als &Excel-Datei speichern …"), QKeySequence(),
                 {QStringLiteral("xlsx"), QStringLiteral("Als Excel-Datei speichern"),
                  QStringLiteral("Excel-Arbeitsmappen (*.xlsx)"), [this](QIODevice& file) {
                      return WritePlanWorkbook(file, Plan(), this->summary, QDate::currentDate());
                  }});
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

const QAbstractItemModel& PlanExportMenu::Plan() const
{
    return *list.model();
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

void PlanExportMenu::CopyRows(int first, int count, bool withTitles) const
{
    const ClipboardText copied = PlanForClipboard(
        Plan(), {first, count}, withTitles ? ColumnTitles::Included : ColumnTitles::Left,
        DesktopDecimalSeparator());
    auto* data = new QMimeData;
    data->setText(copied.text);
    data->setHtml(copied.html);
    QGuiApplication::clipboard()->setMimeData(data);
}

// A row pasted under others needs no titles of its own.
void PlanExportMenu::CopySelectedRow() const
{
    if (!list.model() || !list.selectionModel())
        return;
    const QModelIndexList rows = list.selectionModel()->selectedRows();
    if (!rows.isEmpty())
        CopyRows(rows.constFirst().row(), 1, false);
}

void PlanExportMenu::CopyWholePlan() const
{
    if (list.model())
        CopyRows(0, list.model()->rowCount(), true);
}

bool PlanExportMenu::SaveAs(const QString& format, const QString& fileName) const
{
    for (const FileFormat& known : fileFormats) {
        if (known.suffix == format)
            return list.model() && Save(fileName, known.write);
    }
    return false;
}

SaveEnd PlanExportMenu::WritePdf(QIODevice& file, const QPageLayout& pageLayout,
                                 const PageChoice& choice) const
{
    QPdfWriter writer(&file);
    writer.setPageLayout(pageLayout);
    writer.setTitle(QStringLiteral("Tilgungsplan"));
    writer.setCreator(QStringLiteral("Tilgomat"));
    switch (PrintWithProgress(writer, QStringLiteral("Der Tilgungsplan wird als PDF gespeichert …"),
                              choice, {})) {
    case PrintEnd::Complete:
        return SaveEnd::Saved;
    case PrintEnd::Cancelled:
        return SaveEnd::Cancelled;
    case PrintEnd::Failed:
    case PrintEnd::NoPageChosen:
        break;
    }
    return SaveEnd::Failed;
}

bool PlanExportMenu::Print(QPrinter& printer) const
{
    if (!list.model())
        return false;
    const PageChoice choice = ChoiceOf(printer);
    // Printing into a PDF file takes the way of "Als PDF speichern", so a
    // cancelled print leaves no partial file there either.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QPageLayout pageLayout = printer.pageLayout();
        return Save(printer.outputFileName(), [&](QIODevice& file) {
            return WritePdf(file, pageLayout, choice);
        });
    }
    // Where the printer system can, a cancelled job is withdrawn before
    // anything reaches the paper.
    const PrintEnd end = PrintWithProgress(printer, QStringLiteral("Der Tilgungsplan wird gedruckt …"),
                                           choice, [&printer] { printer.abort(); });
    if (end == PrintEnd::Failed || end == PrintEnd::NoPageChosen)
        ShowMessageBox(QStringLiteral("Drucken fehlgeschlagen"),
                       end == PrintEnd::Failed
                           ? QStringLiteral("Der Tilgungsplan konnte nicht gedruckt werden.")
                           : QStringLiteral("Keine der gewählten Seiten gehört zum Tilgungsplan."),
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
                                           const PageChoice& choice,
                                           const std::function<void()>& beforeCancel) const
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
    return PrintPlan(device, Plan(), summary, QDate::currentDate(), choice,
                     [&](int donePages, int pageCount) {
                         const int percent = static_cast<int>(std::int64_t{donePages} * 100 / pageCount);
                         if (percent != shownPercent) {
                             shownPercent = percent;
                             progress.setMaximum(pageCount);
                             progress.setLabelText(QStringLiteral("%1\nSeite %2 von %3")
                                                       .arg(what)
                                                       .arg(donePages)
                                                       .arg(pageCount));
                         }
                         progress.setValue(donePages);
                         if (!progress.wasCanceled())
                             return true;
                         if (beforeCancel)
                             beforeCancel();
                         return false;
                     });
}

bool PlanExportMenu::Save(const QString& fileName,
                          const std::function<SaveEnd(QIODevice&)>& write) const
{
    const SaveResult result = SaveWholeFile(fileName, write);
    if (result.end == SaveEnd::Failed) {
        QString text = QStringLiteral("Der Tilgungsplan konnte nicht als „%1“ gespeichert werden.\n%2")
                           .arg(QDir::toNativeSeparators(fileName), result.failureReason);
        if (QFileInfo(fileName).isFile())
            text += QStringLiteral("\nDie vorhandene Datei ist unverändert.");
        ShowMessageBox(QStringLiteral("Speichern fehlgeschlagen"), text, QMessageBox::Warning);
    }
    return result.end == SaveEnd::Saved;
}

void PlanExportMenu::AskAndSave(const FileFormat& format)
{
    const QString fileName = AskSaveFileName(list.window(), format.dialogTitle,
                                             QStringLiteral("Tilgungsplan.") + format.suffix,
                                             format.filter, format.suffix);
    if (!fileName.isEmpty())
        SaveAs(format.suffix, fileName);
}

void PlanExportMenu::AskAndPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Tilgungsplan"));
    printer.setPageSize(DefaultPageLayout().pageSize());
    printer.setPageMargins(DefaultPageLayout().margins(), DefaultPageLayout().units());
    QPrintDialog dialog(&printer, list.window());
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    // Only what Print() honours is offered: pages, copies and their order,
    // paper and orientation, a file instead of a printer.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                      | QAbstractPrintDialog::PrintPageRange
                      | QAbstractPrintDialog::PrintCollateCopies);
    const int pageCount = PlanPageCount(printer, Plan(), summary);
    dialog.setMinMax(1, pageCount);
    printer.setFromTo(1, pageCount);   // what "Seiten von … bis" starts with
    if (dialog.exec() == QDialog::Accepted)
        Print(printer);
}

PlanExportMenu* InstallPlanExport(QAbstractItemView& list, PlanSummary summary)
{
    return new PlanExportMenu(list, std::move(summary));
}

} // namespace tilgomat
