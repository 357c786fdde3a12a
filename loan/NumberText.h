#pragma once
// Number helpers shared by every part of the program. They never consult the
// process locale: a German desktop must still read "6000.50" and show "4.50".
#include <cstdint>
#include <string>
#include <string_view>

namespace tilgomat {

// The value widened exactly to double and written as printf("%.<decimals>f")
// does in the C locale (decimals -1 means plain "%f"). Exact ties go to the
// even digit, identically on every platform.
std::string FormatReal(float value, int decimals);

// The decimal text of a 32-bit integer, as printf("%ld").
std::string FormatInteger(std::int32_t value);

// FormatInteger(RoundToInteger(value)) for every value, also beyond the
// 32-bit integer range: the correctly rounded whole number in full (ties to
// even, never "-0"), or "inf", "-inf", "nan" as printf writes them.
std::string FormatWholeNumber(double value);

// The three ways the program writes a figure, each for its reader.
struct NumberStyle {
    std::string decimalSeparator;
    std::string groupSeparator;   // empty: the digits stay ungrouped
};

// The window's: "26255.51", whatever the desktop's locale.
NumberStyle WindowNumbers();
// A German document's and the screen reader's: "26.255,51".
NumberStyle GermanNumbers();
// Copies and CSV files: the desktop's decimal separator and no grouping, so
// a spreadsheet on that desktop reads each figure as a number.
NumberStyle DesktopNumbers(std::string decimalSeparator);

// A number as FormatReal or FormatInteger writes it ("-12345.67") in the
// given style. Anything that is no such number ("inf", "nan") is returned
// unchanged.
std::string NumberTextIn(std::string_view plain, const NumberStyle& style);

// An amount to the cent, FormatReal(amount, 2), in the given style.
std::string AmountText(float amount, const NumberStyle& style);

// The number at the start of the text as atof reads it in the C locale,
// narrowed to float. No hexadecimal forms and no inf/nan words.
float ParseReal(std::string_view text);

// Nearest 32-bit integer, ties to even. Values outside the range (and NaN)
// have no such integer; they saturate to the nearest end (NaN gives 0), so
// no conversion is ever undefined. Callers that show such values use
// FormatWholeNumber instead.
std::int32_t RoundToInteger(double value);

} // namespace tilgomat
