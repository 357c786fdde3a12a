#include "loan/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace tilgomat {

namespace {

// printf treats a negative precision as if none were given, which means 6.
constexpr int defaultDecimals = 6;

// Room for a sign, the integer digits of the largest double and a point.
constexpr std::size_t wholeNumberRoom = 320;

std::string FixedText(double value, int decimals)
{
    std::string text(wholeNumberRoom + static_cast<std::size_t>(decimals), '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The white space of the C locale's isspace, independent of the process locale.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The longest prefix of a text that atof reads as a number, split into what
// from_chars needs (the unsigned number) and what it cannot tell us (the sign,
// and on a range error whether the number was huge or tiny).
struct NumberPrefix {
    bool negative = false;
    std::string_view number;          // digits, point and exponent, without the sign
    std::int64_t decimalMagnitude = 0; // about log10 of the value: >= 0 means at least 1
};

constexpr std::int64_t exponentLimit = 1'000'000'000'000;

bool ScanNumberPrefix(std::string_view text, NumberPrefix& prefix)
{
    std::size_t position = 0;
    while (position < text.size() && IsSpace(text[position]))
        ++position;
    if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
        prefix.negative = text[position] == '-';
        ++position;
    }
    const std::size_t numberStart = position;

    std::int64_t integerDigits = 0;
    std::int64_t leadingIntegerZeros = 0;
    while (position < text.size() && IsDigit(text[position])) {
        if (integerDigits == leadingIntegerZeros && text[position] == '0')
            ++leadingIntegerZeros;
        ++integerDigits;
        ++position;
    }
    std::int64_t fractionDigits = 0;
    std::int64_t leadingFractionZeros = 0;
    if (position < text.size() && text[position] == '.') {
        ++position;
        while (position < text.size() && IsDigit(text[position])) {
            if (fractionDigits == leadingFractionZeros && text[position] == '0')
                ++leadingFractionZeros;
            ++fractionDigits;
            ++position;
        }
    }
    if (integerDigits + fractionDigits == 0)
        return false;

    // The exponent belongs to the number only when at least one digit follows.
    std::int64_t exponent = 0;
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        std::size_t exponentPosition = position + 1;
        bool exponentNegative = false;
        if (exponentPosition < text.size()
            && (text[exponentPosition] == '+' || text[exponentPosition] == '-')) {
            exponentNegative = text[exponentPosition] == '-';
            ++exponentPosition;
        }
        if (exponentPosition < text.size() && IsDigit(text[exponentPosition])) {
            while (exponentPosition < text.size() && IsDigit(text[exponentPosition])) {
                exponent = std::min(exponent * 10 + (text[exponentPosition] - '0'), exponentLimit);
                ++exponentPosition;
            }
            if (exponentNegative)
                exponent = -exponent;
            position = exponentPosition;
        }
    }

    const std::int64_t significantIntegerDigits = integerDigits - leadingIntegerZeros;
    const std::int64_t firstDigitPower = significantIntegerDigits > 0
        ? significantIntegerDigits - 1
        : -leadingFractionZeros - 1;
    prefix.decimalMagnitude = firstDigitPower + exponent;
    prefix.number = text.substr(numberStart, position - numberStart);
    return true;
}

} // namespace

std::string FormatReal(float value, int decimals)
{
    return FixedText(static_cast<double>(value), decimals < 0 ? defaultDecimals : decimals);
}

std::string FormatInteger(std::int32_t value)
{
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string FormatWholeNumber(double value)
{
    // Rounded first, so a negative value that rounds to zero reads "0" as
    // FormatInteger would write it, not printf's "-0".
    const double whole = std::nearbyint(value);
    return FixedText(whole == 0.0 ? 0.0 : whole, 0);
}

NumberStyle WindowNumbers() { return {".", ""}; }

NumberStyle GermanNumbers() { return {",", "."}; }

NumberStyle DesktopNumbers(std::string decimalSeparator) { return {std::move(decimalSeparator), ""}; }

std::string NumberTextIn(std::string_view plain, const NumberStyle& style)
{
    const std::size_t firstDigit = !plain.empty() && plain.front() == '-' ? 1 : 0;
    const std::size_t point = std::min(plain.find('.'), plain.size());
    if (point <= firstDigit
        || !std::all_of(plain.begin() + static_cast<std::ptrdiff_t>(firstDigit),
                        plain.begin() + static_cast<std::ptrdiff_t>(point), IsDigit))
        return std::string(plain);
    std::string styled(plain.substr(0, firstDigit));
    for (std::size_t at = firstDigit; at < point; ++at) {
        // A group separator before every group of three digits counted from the point.
        if (at > firstDigit && (point - at) % 3 == 0)
            styled += style.groupSeparator;
        styled += plain[at];
    }
    if (point < plain.size()) {
        styled += style.decimalSeparator;
        styled += plain.substr(point + 1);
    }
    return styled;
}

std::string AmountText(float amount, const NumberStyle& style)
{
    return NumberTextIn(FormatReal(amount, 2), style);
}

float ParseReal(std::string_view text)
{
    NumberPrefix prefix;
    if (!ScanNumberPrefix(text, prefix))
        return 0.0f;

    double magnitude = 0.0;
    const auto result = std::from_chars(prefix.number.data(),
                                        prefix.number.data() + prefix.number.size(), magnitude,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the double range strtod gives an infinity; below it a value
        // that is zero once narrowed to float.
        magnitude = prefix.decimalMagnitude >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return static_cast<float>(prefix.negative ? -magnitude : magnitude);
}

std::int32_t RoundToInteger(double value)
{
    if (std::isnan(value))
        return 0;
    // The program never leaves the default rounding mode, so this is ties to even.
    const double whole = std::nearbyint(value);
    if (whole >= 2147483648.0)
        return std::numeric_limits<std::int32_t>::max();
    if (whole < -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

} // namespace tilgomat
