#include "loan/AdjustedPlan.h"

#include <algorithm>
#include <cstdint>

namespace tilgomat {

namespace {

// The special repayment requested for a month: the yearly one in its month
// of its years, plus the one-off in its month.
float RequestedRepayment(const PlanAdjustment& adjustment, CalendarMonth due)
{
    double amount = 0;
    if (due.month == adjustment.yearlyRepaymentMonth && due.year >= adjustment.firstRepaymentYear
        && due.year <= adjustment.lastRepaymentYear)
        amount += adjustment.yearlyRepayment;
    if (due == adjustment.oneOffRepaymentMonth)
        amount += adjustment.oneOffRepayment;
    return static_cast<float>(amount);
}

// Books a special repayment at the end of a month that StepMonth has
// computed; paidBefore is what was paid before that month. Returns the
// amount booked.
float BookRepayment(float requested, double paidBefore, LoanBalance& balance, ScheduleEntry& month)
{
    const float repayment = std::min(requested, balance.debt);
    balance.debt = static_cast<float>(static_cast<double>(balance.debt) - repayment);
    month.payment = static_cast<float>(static_cast<double>(month.payment) + repayment);
    month.principal = static_cast<float>(static_cast<double>(month.payment) - month.interest);
    month.remainingDebt = balance.debt;
    balance.paidTotal = PaidAfter(paidBefore, month.payment);
    month.paidToDate = static_cast<float>(balance.paidTotal);
    return repayment;
}

} // namespace

bool BuildAdjustedPlan(const LoanParameters& parameters, CalendarMonth firstRate,
                       const PlanAdjustment& adjustment, AdjustedPlan& plan)
{
    Schedule& months = plan.months;
    months.clear();
    plan.specialRepayments.clear();
    const float fixedMonthly = MonthlyPayment(parameters.yearlyPayment);
    const float followUpMonthly = MonthlyPayment(adjustment.followUpYearlyPayment);
    months.reserve(AnnuityMonths(parameters, fixedMonthly));
    // 64 bits keep the product of any year count exact.
    const std::int64_t fixedMonths = std::int64_t{parameters.fixedYears} * 12;
    LoanBalance balance{parameters.credit};
    CalendarMonth due = firstRate;

    while (balance.debt > 0.0f) {
        const bool fixedInterest = std::ssize(months) < fixedMonths;
        const double paidBefore = balance.paidTotal;
        ScheduleEntry& month = months.emplace_back(
            StepMonth(balance, fixedInterest ? fixedMonthly : followUpMonthly,
                      fixedInterest ? parameters.interestPercent
                                    : adjustment.followUpInterestPercent));
        const float requested = RequestedRepayment(adjustment, due);
        if (requested > 0.0f && balance.debt > 0.0f) {
            const float booked = BookRepayment(requested, paidBefore, balance, month);
            plan.specialRepayments.push_back({months.size() - 1, booked});
        }
        if (!DebtFalls(month))
            return false;
        due = MonthsLater(due, 1);
    }
    return true;
}

} // namespace tilgomat
