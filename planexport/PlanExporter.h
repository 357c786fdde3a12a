#pragma once
// The plan's copies, files and printouts, once the user has chosen what and
// where: the clipboard, a file in one of the formats, a printer. It asks
// nothing and shows nothing; a failure comes back as a value with the
// German text for the user, and the caller shows it.
#include "planexport/ExportEnd.h"
#include "planexport/PlanClipboardText.h"
#include "planexport/PlanPages.h"
#include "planexport/PlanSummary.h"
#include "planexport/WholeFileSave.h"

#include <QObject>
#include <QPageLayout>
#include <QString>

#include <functional>

class QAbstractItemModel;
class QIODevice;
class QPrinter;

namespace tilgomat {

enum class PlanFormat { Csv, Pdf, Workbook };

struct ExportResult {
    ExportEnd end = ExportEnd::Done;
    // For a failure: the message box's title and its text, in German.
    QString failureTitle;
    QString failureText;
};

// Lives on the list that shows the plan, as its child, and reads the
// figures from the list's model as numbers (PlanCellRole).
class PlanExporter final : public QObject {
    Q_OBJECT

public:
    PlanExporter(const QAbstractItemModel& plan, PlanSummary summary, QObject* parent);

    // Puts the rows on the clipboard, in the desktop's number style. Setting
    // the clipboard tells no failure, so neither does this.
    void Copy(PlanRows rows, ColumnTitles titles) const;

    // Writes the whole file, or leaves the file as it was. Progress is told
    // for the PDF, page by page; its false cancels the save.
    ExportResult Save(PlanFormat format, const QString& fileName,
                      const PrintProgress& progress = {}) const;

    // Prints what the print dialog left in the printer. Progress as for
    // Save; a job cancelled by it is withdrawn where the printer system can.
    ExportResult Print(QPrinter& printer, const PrintProgress& progress = {}) const;

    // How many pages the plan fills with the printer's paper and margins.
    int PageCount(QPrinter& printer) const;

    // What the documents tell besides the months.
    const PlanSummary& Summary() const { return summary; }
    // The month in which the first rate falls due, for the documents.
    CalendarMonth FirstRate() const { return summary.firstRate; }
    void SetFirstRate(CalendarMonth month) { summary.firstRate = month; }
    // The adjustment the list's plan was built with.
    void SetAdjustment(const PlanAdjustment& adjustment) { summary.adjustment = adjustment; }

    // A4 portrait with 15 mm margins, for the PDF and as the printer's
    // starting choice.
    static QPageLayout DefaultPageLayout();

private:
    ExportResult SaveWith(const QString& fileName,
                          const std::function<ExportEnd(QIODevice&)>& write) const;
    ExportEnd WritePdf(QIODevice& file, const QPageLayout& pageLayout, const PageChoice& choice,
                     const PrintProgress& progress) const;

    const QAbstractItemModel& plan;
    PlanSummary summary;
};

} // namespace tilgomat
