#pragma once
// A month of the calendar, as the plan's documents date its rates: the
// first rate's month is chosen by the user, every further rate falls due a
// month later.
#include <cstdint>
#include <string>

namespace tilgomat {

struct CalendarMonth {
    std::int32_t year;
    std::int32_t month;   // 1 for January to 12 for December

    friend bool operator==(const CalendarMonth&, const CalendarMonth&) = default;
};

// The month `months` after `first` (0 gives `first` itself).
CalendarMonth MonthsLater(CalendarMonth first, std::int64_t months);

// "07.2027", as German statements write a month.
std::string MonthText(CalendarMonth month);

} // namespace tilgomat
