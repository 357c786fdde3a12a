#pragma once
// The plan as an Excel workbook, written with libxlsxwriter in its
// constant-memory mode, so the memory it takes does not grow with the plan.
// Sheet "Tilgungsplan": the inputs, the first rate's month and the date, the
// column titles as a frozen row, a row per month with the month it falls due
// as a date and every amount a number to the cent, a rule under the month
// that ends the fixed interest. Sheet "Jahresübersicht": the sums per
// calendar year, the year in which the fixed interest ends in bold, and the
// totals. Both print on A4, one page wide, with their titles on every page.
#include "planexport/PlanSummary.h"
#include "planexport/WholeFileSave.h"

#include <QDate>

class QAbstractItemModel;
class QIODevice;

namespace tilgomat {

// Writes the workbook into the open device.
ExportEnd WritePlanWorkbook(QIODevice& file, const QAbstractItemModel& plan,
                          const PlanSummary& summary, QDate date);

} // namespace tilgomat
