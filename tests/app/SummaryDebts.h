#pragma once
// The chart's input computed with the core alone, from the values a user
// would type, so that a test can compare the window with it.
#include "loan/LoanParameters.h"
#include "loan/Schedule.h"
#include "support/KnownLoans.h"

#include <vector>

// The remaining debt of every month of the summary schedule.
inline std::vector<float> SummaryDebts(const tilgomat::LoanInputs& inputs)
{
    tilgomat::Schedule summary;
    tilgomat::BuildSchedule(tilgomat::ParseLoanInputs(inputs), tilgomat::ScheduleMode::Summary,
                            summary);
    return tilgomat::RemainingDebts(summary);
}
