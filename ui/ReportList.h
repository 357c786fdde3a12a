#pragma once
// The report-style list behind the toolkit's list services. Services aimed
// at a widget that is no such list do nothing.
#include <string_view>
#include "Toolkit.h"

class QWidget;

QWidget* CreateReportList(QWidget* parent, std::string_view firstColumnTitle);
// A column position past the last column appends the column.
void InsertReportColumn(QWidget* list, int column, std::string_view title, int width);
void SetReportColumnWidth(QWidget* list, int column, int width);
void SetReportColumnAlignment(QWidget* list, int column, ColumnAlignment alignment);
// Cells are separated by line feeds; parts beyond the columns the list has
// now are dropped, and stay dropped when columns are added later.
void AppendReportRow(QWidget* list, std::string_view rowText);
