#pragma once
// The plan as an Excel workbook, written with libxlsxwriter in its
// constant-memory mode, so the memory it takes does not grow with the plan.
// Sheet "Tilgungsplan": the inputs and the date, the column titles as a
// frozen row, a row per month with every amount a number to the cent, a
// rule under the month that ends the fixed interest. Sheet
// "Jahresübersicht": the sums per year, that year in bold, and the totals.
#include "planexport/PlanSummary.h"
#include "planexport/WholeFileSave.h"

#include <QDate>

class QAbstractItemModel;
class QIODevice;

namespace tilgomat {

// Writes the workbook into the open device.
SaveEnd WritePlanWorkbook(QIODevice& file, const QAbstractItemModel& plan,
                          const PlanSummary& summary, QDate date);

} // namespace tilgomat
