#pragma once
// What a document of the plan tells besides the months: the inputs the plan
// was computed from and its sums per year.
#include "loan/CalendarMonth.h"
#include "loan/LoanParameters.h"
#include "loan/YearlySums.h"

#include <vector>

namespace tilgomat {

struct PlanSummary {
    LoanParameters inputs;
    CalendarMonth firstRate;   // the month in which the first rate falls due
    std::vector<YearSums> years;

    // The month with which the fixed interest ends, and the year that ends
    // with it; a plan paid off earlier has neither.
    int FixedInterestEndMonth() const { return inputs.fixedYears * 12; }
    bool EndsFixedInterest(const YearSums& year) const
    {
        return year.lastMonth == FixedInterestEndMonth();
    }
};

// Shown for a sum that has no figure in whole cents (see Cents).
inline constexpr char16_t sumTooLargeText[] = u"zu groß";

} // namespace tilgomat
