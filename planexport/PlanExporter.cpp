#include "planexport/PlanExporter.h"

#include "planexport/PlanCsv.h"
#include "planexport/PlanWorkbook.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrinter>

namespace tilgomat {

namespace {

// The desktop's decimal separator and no grouping: a spreadsheet on this
// desktop reads each figure as a number.
NumberStyle DesktopStyle()
{
    return DesktopNumbers(QLocale().decimalPoint().toStdString());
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

PrintProgress OrCarryOn(const PrintProgress& progress)
{
    if (progress)
        return progress;
    return [](int, int) { return true; };
}

// The one place where an end becomes what the user is told: nothing for a
// finished or cancelled export, the message box's title and text for any
// other.
ExportResult Outcome(ExportEnd end, const QString& failureTitle, const QString& failureText)
{
    if (end == ExportEnd::Done || end == ExportEnd::Cancelled)
        return {end, {}, {}};
    return {ExportEnd::Failed, failureTitle, failureText};
}

} // namespace

PlanExporter::PlanExporter(const QAbstractItemModel& plan, PlanSummary summary, QObject* parent)
    : QObject(parent), plan(plan), summary(std::move(summary))
{
}

void PlanExporter::Copy(PlanRows rows, ColumnTitles titles) const
{
    const ClipboardText copied = PlanForClipboard(plan, rows, titles, DesktopStyle());
    auto* data = new QMimeData;
    data->setText(copied.text);
    data->setHtml(copied.html);
    QGuiApplication::clipboard()->setMimeData(data);
}

ExportResult PlanExporter::Save(PlanFormat format, const QString& fileName,
                                const PrintProgress& progress) const
{
    switch (format) {
    case PlanFormat::Csv:
        return SaveWith(fileName, [this](QIODevice& file) {
            return WriteAll(file, PlanAsCsv(plan, DesktopStyle())) ? ExportEnd::Done : ExportEnd::Failed;
        });
    case PlanFormat::Pdf:
        return SaveWith(fileName, [&](QIODevice& file) {
            return WritePdf(file, DefaultPageLayout(), PageChoice(), progress);
        });
    case PlanFormat::Workbook:
        return SaveWith(fileName, [this](QIODevice& file) {
            return WritePlanWorkbook(file, plan, summary, QDate::currentDate());
        });
    }
    return Outcome(ExportEnd::Failed, QStringLiteral("Speichern fehlgeschlagen"), QString());
}

ExportResult PlanExporter::Print(QPrinter& printer, const PrintProgress& progress) const
{
    const PageChoice choice = ChoiceOf(printer);
    // Printing into a PDF file takes the way of "Als PDF speichern", so a
    // cancelled print leaves no partial file there either.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QPageLayout pageLayout = printer.pageLayout();
        return SaveWith(printer.outputFileName(), [&](QIODevice& file) {
            return WritePdf(file, pageLayout, choice, progress);
        });
    }
    const PrintProgress carryOn = OrCarryOn(progress);
    const ExportEnd end = PrintPlan(printer, plan, summary, QDate::currentDate(), choice,
                                   [&](int donePages, int pageCount) {
                                       if (carryOn(donePages, pageCount))
                                           return true;
                                       // Withdrawn before anything reaches
                                       // the paper, where the printer
                                       // system can.
                                       printer.abort();
                                       return false;
                                   });
    return Outcome(end, QStringLiteral("Drucken fehlgeschlagen"),
                   end == ExportEnd::NoPageChosen
                       ? QStringLiteral("Keine der gewählten Seiten gehört zum Tilgungsplan.")
                       : QStringLiteral("Der Tilgungsplan konnte nicht gedruckt werden."));
}

int PlanExporter::PageCount(QPrinter& printer) const
{
    return PlanPageCount(printer, plan, summary);
}

QPageLayout PlanExporter::DefaultPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

ExportEnd PlanExporter::WritePdf(QIODevice& file, const QPageLayout& pageLayout,
                               const PageChoice& choice, const PrintProgress& progress) const
{
    QPdfWriter writer(&file);
    writer.setPageLayout(pageLayout);
    writer.setTitle(QStringLiteral("Tilgungsplan"));
    writer.setCreator(QStringLiteral("Tilgomat"));
    return PrintPlan(writer, plan, summary, QDate::currentDate(), choice, OrCarryOn(progress));
}

ExportResult PlanExporter::SaveWith(const QString& fileName,
                                    const std::function<ExportEnd(QIODevice&)>& write) const
{
    const SaveResult result = SaveWholeFile(fileName, write);
    if (result.end != ExportEnd::Failed)
        return Outcome(result.end, {}, {});
    QString text = QStringLiteral("Der Tilgungsplan konnte nicht als „%1“ gespeichert werden.\n%2")
                       .arg(QDir::toNativeSeparators(fileName), result.failureReason);
    // Only what the save found true of the file: "unverändert" where it
    // is byte for byte the old one.
    switch (result.oldFile) {
    case OldFile::None:
        break;
    case OldFile::Unchanged:
        text += QStringLiteral("\nDie vorhandene Datei ist unverändert.");
        break;
    case OldFile::Damaged:
        text += QStringLiteral("\nDie vorhandene Datei ist beschädigt; sie ließ sich nicht wiederherstellen.");
        text += result.keptAt.isEmpty()
            ? QStringLiteral("\nDer neue Tilgungsplan konnte auch anderswo nicht gesichert werden.")
            : QStringLiteral("\nDer vollständige neue Tilgungsplan wurde in „%1“ gesichert.")
                  .arg(QDir::toNativeSeparators(result.keptAt));
        break;
    }
    return Outcome(ExportEnd::Failed, QStringLiteral("Speichern fehlgeschlagen"), text);
}

} // namespace tilgomat
