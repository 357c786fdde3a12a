/*
 * Builds the plain plan and the adjusted plan from the same parameters, reduces each to a
 * PlanOutcome and compares the two. The debt at the end of the fixed interest is read from the
 * adjusted months. The effective rate comes from the plain plan with the adjustment's costs. The
 * repayment-right check comes from the adjusted plan.
 */
#include "loan/AdjustmentEffect.h"

#include "loan/AdjustedPlan.h"
#include "loan/Schedule.h"

namespace tilgomat {

namespace {

// An empty schedule keeps the default lastRate and zero interest; otherwise the last rate lies
// size−1 months after firstRate, so three months from 01.2025 end in 03.2025.
PlanOutcome OutcomeOf(const Schedule& months, bool paidOff, CalendarMonth firstRate)
{
    PlanOutcome outcome{paidOff, std::ssize(months), {}, 0};
    if (!months.empty()) {
        outcome.lastRate = MonthsLater(firstRate, std::ssize(months) - 1);
        outcome.interest = CentsAsShown(months.back().interestToDate);
    }
    return outcome;
}

// Month counts from 1, so month 120 reads months[119]; zero or less has no debt. Past the end, a
// paid-off plan owes 0, while one that stopped unpaid gives none.
std::optional<float> DebtAfterMonth(const Schedule& months, bool paidOff, std::int64_t month)
{
    if (month <= 0)
        return std::nullopt;
    if (month <= std::ssize(months))
        return months[static_cast<std::size_t>(month - 1)].remainingDebt;
    if (paidOff)
        return 0.0f;
    return std::nullopt;
}

} // namespace

AdjustmentEffect EffectOfAdjustment(const LoanParameters& parameters, CalendarMonth firstRate,
                                    const PlanAdjustment& adjustment)
{
    Schedule plain;
    const bool plainPaidOff = BuildSchedule(parameters, ScheduleMode::Plan, plain);
    AdjustedPlan adjusted;
    const bool adjustedPaidOff = BuildAdjustedPlan(parameters, firstRate, adjustment, adjusted);

    AdjustmentEffect effect;
    effect.unadjusted = OutcomeOf(plain, plainPaidOff, firstRate);
    effect.adjusted = OutcomeOf(adjusted.months, adjustedPaidOff, firstRate);
    // Positive when the adjusted plan is shorter, e.g. 240 − 195 = 45.
    effect.monthsEarlier = effect.unadjusted.months - effect.adjusted.months;
    effect.interestSaved = SubtractCents(effect.unadjusted.interest, effect.adjusted.interest);
    effect.fixedInterestEnd = FixedInterestEnd(parameters, firstRate);
    // Widened to 64 bits before multiplying, so no year count overflows the month count.
    effect.debtAtFixedInterestEnd = DebtAfterMonth(adjusted.months, adjustedPaidOff,
                                                   std::int64_t{parameters.fixedYears} * 12);
    effect.effectiveRate = EffectiveYearlyRate(plain, plainPaidOff, adjustment.costCents);
    effect.repaymentRight = CheckRepaymentRight(parameters, firstRate, adjustment, adjusted);
    return effect;
}

} // namespace tilgomat
