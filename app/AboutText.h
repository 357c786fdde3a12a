#pragma once
#include <string>
#include <string_view>

// The about text: Readme.txt found from the program's own directory, as raw
// Windows-1252 bytes, or the error text when it cannot be opened.
constexpr std::size_t AboutTextCapacity = 63999;
constexpr std::string_view AboutTextMissing = "Fehler!\r\rReadme.txt nicht vorhanden!";

void LoadAboutText(const std::string& programDirectory);
const std::string& AboutText();
void ShowAboutBox();

// The bytes up to the first NUL, decoded from Windows-1252 to UTF-8.
std::string AboutTextForDisplay(std::string_view bytes);
