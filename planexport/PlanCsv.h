#pragma once
// The plan as a CSV file: the column titles, then a line per month, lines
// ended by CR LF, in UTF-8. Amounts are written in the given style, the
// desktop's, so a spreadsheet on this desktop reads numbers.
#include "loan/NumberText.h"

#include <QByteArray>

class QAbstractItemModel;

namespace tilgomat {

// Where the decimal separator is a comma, fields are separated by ';' and
// every amount is quoted ("65000,00"): an importer that splits at commas,
// semicolons and tabs at once still reads one number. Otherwise fields are
// separated by ',' and no figure needs quotes.
QByteArray PlanAsCsv(const QAbstractItemModel& plan, const NumberStyle& style);

} // namespace tilgomat
