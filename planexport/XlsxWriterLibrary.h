#pragma once
// libxlsxwriter, with libcrypto and minizip behind it, is loaded when the
// first workbook is written, not when the program starts: bound at start,
// these libraries cost some 4 ms and 1.7 MiB before the main window shows,
// for a format most runs never write. These are the functions the workbook
// uses, looked up once.
#include <xlsxwriter.h>

namespace tilgomat {

// The functions the workbook uses, each named once: the struct below holds
// them, typed by their declarations in xlsxwriter.h, and LoadXlsxWriter()
// looks each up by its name.
#define TILGOMAT_XLSXWRITER_FUNCTIONS(FUNCTION) \
    FUNCTION(workbook_new_opt) \
    FUNCTION(workbook_add_format) \
    FUNCTION(workbook_add_worksheet) \
    FUNCTION(workbook_set_properties) \
    FUNCTION(workbook_close) \
    FUNCTION(format_set_num_format) \
    FUNCTION(format_set_bold) \
    FUNCTION(format_set_bottom) \
    FUNCTION(format_set_top) \
    FUNCTION(format_set_align) \
    FUNCTION(worksheet_write_string) \
    FUNCTION(worksheet_write_number) \
    FUNCTION(worksheet_write_datetime) \
    FUNCTION(worksheet_set_column) \
    FUNCTION(worksheet_freeze_panes) \
    FUNCTION(worksheet_set_paper) \
    FUNCTION(worksheet_repeat_rows) \
    FUNCTION(worksheet_fit_to_pages) \
    FUNCTION(worksheet_set_footer)

struct XlsxWriterLibrary {
#define TILGOMAT_XLSXWRITER_MEMBER(name) decltype(&::name) name;
    TILGOMAT_XLSXWRITER_FUNCTIONS(TILGOMAT_XLSXWRITER_MEMBER)
#undef TILGOMAT_XLSXWRITER_MEMBER
};

// Loads the library on the first call; nothing where it, or one of its
// functions, cannot be found.
const XlsxWriterLibrary* LoadXlsxWriter();

} // namespace tilgomat
