#include "loan/RepaymentRight.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tilgomat {

namespace {

Cents RightPerYear(float credit, std::int32_t hundredths)
{
    // A float credit has 24 significant bits and the hundredths at most 14,
    // so the product is exact; the cents are it divided by 100.
    const double cents
        = std::floor(static_cast<double>(credit) * static_cast<double>(hundredths) / 100.0 + 0.5);
    if (!(std::fabs(cents) < 9.2e18))
        return std::nullopt;
    return static_cast<std::int64_t>(cents);
}

} // namespace

RepaymentRightCheck CheckRepaymentRight(const LoanParameters& parameters, CalendarMonth firstRate,
                                        const PlanAdjustment& adjustment, const AdjustedPlan& plan)
{
    RepaymentRightCheck check{RightPerYear(parameters.credit, adjustment.repaymentRightHundredths), {}};
    const auto fixedMonths = static_cast<std::size_t>(std::max(parameters.fixedYears, 0)) * 12;
    // The repayments come in month order, so a year's come together.
    std::optional<std::int32_t> year;
    Cents sum = 0;
    const auto closeYear = [&] {
        if (year && sum && check.right && *sum > *check.right)
            check.yearsOver.push_back({*year, *sum});
    };
    for (const SpecialRepayment& repayment : plan.specialRepayments) {
        if (repayment.month >= fixedMonths)
            break;
        const std::int32_t dueYear
            = MonthsLater(firstRate, static_cast<std::int64_t>(repayment.month)).year;
        if (dueYear != year) {
            closeYear();
            year = dueYear;
            sum = 0;
        }
        sum = AddCents(sum, CentsAsShown(repayment.amount));
    }
    closeYear();
    return check;
}

} // namespace tilgomat
