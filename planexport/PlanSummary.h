#pragma once
// What a document of the plan tells besides the months: the inputs the plan
// was computed from, the month in which its first rate falls due and how
// the user adjusted it.
#include "loan/CalendarMonth.h"
#include "loan/LoanParameters.h"
#include "loan/PlanAdjustment.h"

#include <cstdint>

namespace tilgomat {

struct PlanSummary {
    LoanParameters inputs;
    CalendarMonth firstRate;   // the month in which the first rate falls due
    // What the user adjusted; as it is, nothing.
    PlanAdjustment adjustment;

    // The month, counted from 1, with which the fixed interest ends; a plan
    // paid off earlier does not reach it.
    std::int32_t FixedInterestEndMonth() const { return inputs.fixedYears * 12; }

    // When the month numbered `month` (counted from 1) falls due.
    CalendarMonth DueMonth(std::int64_t month) const { return MonthsLater(firstRate, month - 1); }
};

// Shown for a sum that has no figure in whole cents (see Cents).
inline constexpr char16_t sumTooLargeText[] = u"zu groß";

} // namespace tilgomat
