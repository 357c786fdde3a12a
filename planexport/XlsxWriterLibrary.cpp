#include "planexport/XlsxWriterLibrary.h"

#include <QLibrary>

#include <optional>
#include <type_traits>

namespace tilgomat {

namespace {

// The library this program was built against, by its file name's version.
std::optional<XlsxWriterLibrary> Resolved()
{
    // Loaded, the library stays for the rest of the run, whatever becomes
    // of this handle.
    QLibrary library(QStringLiteral("xlsxwriter"), QStringLiteral(LXW_SOVERSION));
    if (!library.load())
        return std::nullopt;
    XlsxWriterLibrary functions{};
    bool complete = true;
    const auto find = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        complete = complete && function != nullptr;
    };
    find(functions.workbook_new_opt, "workbook_new_opt");
    find(functions.workbook_add_format, "workbook_add_format");
    find(functions.workbook_add_worksheet, "workbook_add_worksheet");
    find(functions.workbook_set_properties, "workbook_set_properties");
    find(functions.workbook_close, "workbook_close");
    find(functions.format_set_num_format, "format_set_num_format");
    find(functions.format_set_bold, "format_set_bold");
    find(functions.format_set_bottom, "format_set_bottom");
    find(functions.format_set_top, "format_set_top");
    find(functions.worksheet_write_string, "worksheet_write_string");
    find(functions.worksheet_write_number, "worksheet_write_number");
    find(functions.worksheet_write_datetime, "worksheet_write_datetime");
    find(functions.worksheet_set_column, "worksheet_set_column");
    find(functions.worksheet_freeze_panes, "worksheet_freeze_panes");
    find(functions.worksheet_set_paper, "worksheet_set_paper");
    find(functions.worksheet_repeat_rows, "worksheet_repeat_rows");
    find(functions.worksheet_fit_to_pages, "worksheet_fit_to_pages");
    find(functions.worksheet_set_footer, "worksheet_set_footer");
    if (!complete)
        return std::nullopt;
    return functions;
}

} // namespace

const XlsxWriterLibrary* LoadXlsxWriter()
{
    static const std::optional<XlsxWriterLibrary> library = Resolved();
    return library ? &*library : nullptr;
}

} // namespace tilgomat
