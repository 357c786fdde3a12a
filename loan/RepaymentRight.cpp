#include "loan/RepaymentRight.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace tilgomat {

namespace {

Cents RightPerYear(float credit, std::int32_t hundredths)
{
    // A share of the credit as the documents list it, in whole cents and
    // half a cent up: 5 % of 100.000,30 € is 5.000,02 €, where the float
    // behind it, 100000.296875, would give 5.000,01 €.
    const Cents creditCents = CentsAsShown(credit);
    if (!creditCents || hundredths < 0)
        return std::nullopt;
    const std::int64_t magnitude = *creditCents < 0 ? -*creditCents : *creditCents;
    // cents × hundredths / 10000, taken apart so that no product leaves
    // 64 bits.
    const std::int64_t whole = magnitude / 10000;
    const std::int64_t rest = magnitude % 10000;
    if (hundredths > 0 && whole > std::numeric_limits<std::int64_t>::max() / hundredths / 2)
        return std::nullopt;
    const std::int64_t right = whole * hundredths + (rest * hundredths + 5000) / 10000;
    return *creditCents < 0 ? -right : right;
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
