#pragma once
// The plan on paper or in a PDF: pages laid out for the device's own page
// size and margins. Every page carries the inputs and the date, the column
// titles, as many rows as fit and "Seite N von M", so any single page can be
// read on its own. Figures keep the point, as the list shows them.
#include <QDate>
#include <QString>

#include <functional>

class QAbstractItemModel;
class QPagedPaintDevice;

namespace tilgomat {

// The four inputs as the main window shows them, e.g. "65000", "6000",
// "4.50%" and "10 Jahre".
struct PlanInputsSummary {
    QString credit;
    QString yearlyPayment;
    QString interest;
    QString fixedYears;
};

enum class PrintEnd { Complete, Cancelled, Failed };

// Told after every page how many pages are done and how many there are; its
// false stops the print while the device is still painting.
using PrintProgress = std::function<bool(int donePages, int pageCount)>;

// Paints every page onto the device, which must not be painting yet.
PrintEnd PrintPlan(QPagedPaintDevice& device, const QAbstractItemModel& plan,
                   const PlanInputsSummary& inputs, QDate date, const PrintProgress& progress);

} // namespace tilgomat
