#pragma once
// The plan on paper or in a PDF, as a German document whatever the desktop's
// locale: amounts as "65.000,00". Every page carries the title, "Seite N von
// M" and the inputs the plan was computed from, with the first rate's month
// and the date, so any single page can be read on its own. The months follow
// with the month each falls due and their column titles on every page, a
// rule and the remaining debt where the fixed interest ends, then the sums
// per calendar year under "Jahresübersicht", whose heading and column titles
// open every page it continues on. Columns are as wide as the widest figure;
// a plan too wide for the paper is set smaller.
#include "planexport/ExportEnd.h"
#include "planexport/PlanSummary.h"

#include <QDate>
#include <QPageRanges>

#include <functional>

class QAbstractItemModel;
class QPagedPaintDevice;

namespace tilgomat {

// The pages and copies chosen in the print dialog.
struct PageChoice {
    QPageRanges pages;   // empty: every page
    int copies = 1;      // for a device that does not make copies itself
    bool collate = true;          // whole documents one after the other
    bool lastPageFirst = false;
};

// Told after every page how many pages are done and how many there are; its
// false stops the print while the device is still painting.
using PrintProgress = std::function<bool(int donePages, int pageCount)>;

// Paints the chosen pages onto the device, which must not be painting yet.
ExportEnd PrintPlan(QPagedPaintDevice& device, const QAbstractItemModel& plan,
                   const PlanSummary& summary, QDate date, const PageChoice& choice,
                   const PrintProgress& progress);

// How many pages the plan fills on the device.
int PlanPageCount(QPagedPaintDevice& device, const QAbstractItemModel& plan,
                  const PlanSummary& summary);

} // namespace tilgomat
