#include "loan/EffectiveRate.h"

#include "loan/YearlySums.h"

#include <cmath>
#include <cstddef>
#include <optional>

namespace tilgomat {

namespace {

// The sum of the payments discounted by v per month, less the payout, and
// its slope in v: a polynomial in v evaluated by Horner's scheme from the
// last month down, with its derivative alongside. One pass of a few
// multiplications a month, where a power per payment would cost far more.
struct PresentValue {
    double excess;   // in cents
    double slope;
};

PresentValue Evaluate(const Schedule& plan, double payoutCents, double v)
{
    double value = 0;   // sum of payment_l * v^(l - k) for l >= k, k going down
    double slope = 0;
    for (std::size_t index = plan.size(); index-- > 0;) {
        slope = slope * v + value;
        value = value * v + static_cast<double>(*CentsAsShown(plan[index].payment));
    }
    // One more step of the scheme for the month of the payout, coefficient
    // -payout: value becomes sum payment_l * v^l - payout.
    slope = slope * v + value;
    value = value * v - payoutCents;
    return {value, slope};
}

// Newton's method on the present value in v from a start at or above the
// root. The sum is convex and rising in v > 0, so every step lands on the
// root's upper side again and the iterates fall towards it; a start below
// the root comes back above it after one step.
std::optional<double> DiscountPerMonth(const Schedule& plan, double payoutCents, double start)
{
    // From a discount near 1 the steps first double the distance to 1, then
    // converge quadratically: tens of steps even for the longest plans.
    constexpr int mostSteps = 200;
    // The sum's rounding leaves v uncertain near 1e-15; closer steps only
    // wander in that noise.
    constexpr double closeEnough = 1e-14;
    double v = start;
    for (int step = 0; step < mostSteps; ++step) {
        const PresentValue at = Evaluate(plan, payoutCents, v);
        if (at.excess == 0)
            return v;
        if (!std::isfinite(at.excess) || !(at.slope > 0))
            return std::nullopt;
        double next = v - at.excess / at.slope;
        // Below 0 the sum means nothing; halving keeps v where it does.
        if (!(next > 0))
            next = v / 2;
        if (std::fabs(next - v) <= closeEnough * v)
            return next;
        v = next;
    }
    return std::nullopt;
}

} // namespace

EffectiveRate EffectiveYearlyRate(const Schedule& plan, bool paidOff, std::int64_t costCents)
{
    if (!paidOff || plan.empty())
        return {EffectiveRateOutcome::NotPaidOff};
    const Cents credit = CentsAsShown(plan.front().debtAtStart);
    if (!credit)
        return {EffectiveRateOutcome::NoRate};
    if (costCents >= *credit || costCents < 0)
        return {EffectiveRateOutcome::CostsRefused};
    for (const ScheduleEntry& month : plan) {
        if (!CentsAsShown(month.payment))
            return {EffectiveRateOutcome::NoRate};
    }
    const double payoutCents = static_cast<double>(*credit - costCents);

    // The nominal rate's discount is close to the root, and above it as
    // soon as there are costs.
    const double nominal = static_cast<double>(plan.front().debtAtStart)
        / (static_cast<double>(plan.front().debtAtStart) + plan.front().interest);
    const std::optional<double> v
        = DiscountPerMonth(plan, payoutCents, nominal > 0 && nominal <= 1 ? nominal : 1.0);
    if (!v)
        return {EffectiveRateOutcome::NoRate};
    // v = (1 + X)^(-1/12)
    const double percent = (std::pow(*v, -12.0) - 1.0) * 100.0;
    // The root is known to about 1e-11 percent: a rate that far below a
    // half of a hundredth is that half, and rounds up.
    constexpr double rootUncertainty = 1e-6;   // in hundredths
    const double hundredths = std::floor(std::fabs(percent) * 100.0 + 0.5 + rootUncertainty);
    if (!(hundredths < 9e18))
        return {EffectiveRateOutcome::NoRate};
    const auto rounded = static_cast<std::int64_t>(hundredths);
    return {EffectiveRateOutcome::Found, percent < 0 ? -rounded : rounded};
}

} // namespace tilgomat
