#pragma once
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

namespace tilgomat {

// The about text: Readme.txt found from the program's own directory, as raw
// Windows-1252 bytes, or the error text when it cannot be read.
constexpr std::size_t AboutTextCapacity = 63999;
constexpr std::string_view AboutTextMissing = "Fehler!\r\rReadme.txt nicht vorhanden!";

std::string LoadAboutText(const QString& programDirectory);

// The bytes up to the first NUL, decoded from Windows-1252.
QString AboutTextForDisplay(std::string_view bytes);

} // namespace tilgomat
