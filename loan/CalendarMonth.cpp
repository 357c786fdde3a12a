/*
 * Counts months as one running index of year times twelve plus a zero-based month, and writes a
 * month as MM.YYYY.
 */
#include "loan/CalendarMonth.h"

#include <cstdio>

namespace tilgomat {

CalendarMonth MonthsLater(CalendarMonth first, std::int64_t months)
{
    // 11.2024 plus 3 gives index 24301, which splits into 2025 and month 2.
    const std::int64_t index = std::int64_t{first.year} * 12 + (first.month - 1) + months;
    return {static_cast<std::int32_t>(index / 12), static_cast<std::int32_t>(index % 12 + 1)};
}

std::string MonthText(CalendarMonth month)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%04d", static_cast<int>(month.month),
                  static_cast<int>(month.year));
    return text;
}

} // namespace tilgomat
