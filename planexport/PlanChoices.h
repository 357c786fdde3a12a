#pragma once
// What the user chose in a plan window that the plan windows opened later
// in the same run start from. The main window holds it for the run and
// hands it to each plan window; nothing of it is saved, so the next run
// starts afresh.
#include "loan/CalendarMonth.h"
#include "loan/PlanAdjustment.h"

#include <QString>

#include <optional>

namespace tilgomat {

struct PlanChoices {
    // None chosen: each plan starts with the month after the one it is
    // opened in.
    std::optional<CalendarMonth> firstRate;
    // None applied: the proposed values, which change nothing.
    std::optional<PlanAdjustment> adjustment;
    // The folder of the file last chosen to save or print into, in any
    // format; none yet: the documents folder.
    QString lastFolder;
};

} // namespace tilgomat
