#pragma once
// libxlsxwriter, with libcrypto and minizip behind it, is loaded when the
// first workbook is written, not when the program starts: bound at start,
// these libraries cost some 4 ms and 1.7 MiB before the main window shows,
// for a format most runs never write. These are the functions the workbook
// uses, looked up once.
#include <xlsxwriter.h>

namespace tilgomat {

struct XlsxWriterLibrary {
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_set_properties) workbook_set_properties;
    decltype(&::workbook_close) workbook_close;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_bottom) format_set_bottom;
    decltype(&::format_set_top) format_set_top;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime;
    decltype(&::worksheet_set_column) worksheet_set_column;
    decltype(&::worksheet_freeze_panes) worksheet_freeze_panes;
    decltype(&::worksheet_set_paper) worksheet_set_paper;
    decltype(&::worksheet_repeat_rows) worksheet_repeat_rows;
    decltype(&::worksheet_fit_to_pages) worksheet_fit_to_pages;
    decltype(&::worksheet_set_footer) worksheet_set_footer;
};

// Loads the library on the first call; nothing where it, or one of its
// functions, cannot be found.
const XlsxWriterLibrary* LoadXlsxWriter();

} // namespace tilgomat
