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

// A number as FormatReal or FormatInteger writes it ("-12345.67"), written
// as a German document writes amounts: "-12.345,67". Anything that is no
// such number ("inf", "nan") is returned unchanged.
std::string GermanNumberText(std::string_view plain);

// The number at the start of the text as atof reads it in the C locale,
// narrowed to float. No hexadecimal forms and no inf/nan words.
float ParseReal(std::string_view text);

// Nearest 32-bit integer, ties to even. Values outside the range (and NaN)
// have no such integer; they saturate to the nearest end (NaN gives 0), so
// no conversion is ever undefined. Callers that show such values use
// FormatWholeNumber instead.
std::int32_t RoundToInteger(double value);

// Both widened to double, raised with std::pow, the result rounded to float.
float PowerReal(float base, float exponent);

} // namespace tilgomat
