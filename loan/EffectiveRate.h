#pragma once
// The effective yearly rate as the price regulations (PAngV) define it: the
// rate X at which the payments, discounted by (1 + X) to the power of the
// years from the payout, are worth the payout. Payments fall due monthly,
// the first one a standard month after the payout.
#include "loan/Schedule.h"

#include <cstdint>

namespace tilgomat {

enum class EffectiveRateOutcome {
    Found,
    CostsRefused,          // below 0, or the credit or more: nothing would be paid out
    NotPaidOff,            // the plan has no end, so no rate
    NoRate,                // the payments fix no rate a double can hold
};

struct EffectiveRate {
    EffectiveRateOutcome outcome = EffectiveRateOutcome::NoRate;
    // In hundredths of a percent, rounded half away from zero: 459 is
    // 4.59 %. Only when found.
    std::int64_t hundredths = 0;
};

// The rate of a plan that pays off the credit (the first month's debt): the
// payout is the credit less costCents, each payment counts to the cent as
// listed. The caller hands in the plan as BuildSchedule built it and
// whether it was paid off.
EffectiveRate EffectiveYearlyRate(const Schedule& plan, bool paidOff, std::int64_t costCents);

} // namespace tilgomat
