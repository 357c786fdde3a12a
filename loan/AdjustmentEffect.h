#pragma once
// What an adjustment does to the plan, as the adjustment dialog shows it
// after every keystroke: the plain plan and the adjusted one side by side,
// the debt left when the fixed interest ends, the effective yearly rate and
// the years over the special-repayment right.
#include "loan/CalendarMonth.h"
#include "loan/EffectiveRate.h"
#include "loan/LoanParameters.h"
#include "loan/PlanAdjustment.h"
#include "loan/RepaymentRight.h"
#include "loan/YearlySums.h"

#include <cstdint>
#include <optional>

namespace tilgomat {

struct PlanOutcome {
    bool paidOff = true;
    std::int64_t months = 0;
    CalendarMonth lastRate{};   // the month of the last rate, when there is a month
    Cents interest = 0;         // the last month's "Zins Ges." as listed
};

struct AdjustmentEffect {
    PlanOutcome unadjusted;
    PlanOutcome adjusted;
    std::int64_t monthsEarlier = 0;   // negative when the adjusted plan takes longer
    Cents interestSaved = 0;
    CalendarMonth fixedInterestEnd{};
    // The adjusted plan's Restschuld after the fixed interest's last month:
    // 0 when it is paid off before, none when it stops before unpaid.
    std::optional<float> debtAtFixedInterestEnd;
    // Of the plain plan at the main window's interest, whatever the
    // adjustment, with the adjustment's costs.
    EffectiveRate effectiveRate;
    RepaymentRightCheck repaymentRight;
};

AdjustmentEffect EffectOfAdjustment(const LoanParameters& parameters, CalendarMonth firstRate,
                                    const PlanAdjustment& adjustment);

} // namespace tilgomat
