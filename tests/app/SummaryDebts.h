#pragma once
// The chart's input computed with the core alone, from the values a user
// would type, so that a test can compare the window with it.
#include "loan/LoanParameters.h"
#include "loan/Schedule.h"

#include <vector>

// The controls as the program opens them: "65000", "6000", 4.50 %, 10 years.
inline const tilgomat::LoanInputs startUpInputs{"65000", "6000", 450, 10};

// The remaining debt of every month of the summary schedule.
inline std::vector<float> SummaryDebts(const tilgomat::LoanInputs& inputs)
{
    tilgomat::Schedule summary;
    tilgomat::BuildSchedule(tilgomat::ParseLoanInputs(inputs), tilgomat::ScheduleMode::Summary,
                            summary);
    return tilgomat::RemainingDebts(summary);
}
