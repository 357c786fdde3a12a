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
#define TILGOMAT_XLSXWRITER_FIND(name) find(functions.name, #name);
    TILGOMAT_XLSXWRITER_FUNCTIONS(TILGOMAT_XLSXWRITER_FIND)
#undef TILGOMAT_XLSXWRITER_FIND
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
