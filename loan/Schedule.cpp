#include "loan/Schedule.h"

#include <cmath>
#include <cstdint>

namespace tilgomat {

float MonthlyPayment(float yearlyPayment)
{
    return static_cast<float>(static_cast<double>(yearlyPayment) / 12.0);
}

double PaidAfter(double paidTotal, float payment)
{
    // nearbyint rounds ties to even in the default rounding mode, which the
    // program never leaves. Adding 0 turns the -0 of a small negative payment
    // into 0: a whole number of euros has no negative zero, and the amount
    // paid must not read "-0.00".
    return std::nearbyint(paidTotal + payment) + 0.0;
}

ScheduleEntry StepMonth(LoanBalance& balance, float monthlyPayment, float interestPercent)
{
    const float debtAtStart = balance.debt;
    const float interest = static_cast<float>(static_cast<double>(debtAtStart)
                                              * static_cast<double>(interestPercent) / 12.0 / 100.0);
    float payment = monthlyPayment;
    // Compared with the debt at the start of the month, without its interest.
    if (monthlyPayment > debtAtStart) {
        payment = static_cast<float>(static_cast<double>(debtAtStart) + interest);
        balance.debt = 0.0f;
    } else {
        balance.debt
            = static_cast<float>((static_cast<double>(debtAtStart) - monthlyPayment) + interest);
    }
    balance.paidTotal = PaidAfter(balance.paidTotal, payment);
    balance.interestTotal
        = static_cast<float>(static_cast<double>(balance.interestTotal) + interest);
    return ScheduleEntry{
        debtAtStart,
        payment,
        static_cast<float>(static_cast<double>(payment) - interest),
        interest,
        balance.interestTotal,
        balance.debt,
        static_cast<float>(balance.paidTotal),
    };
}

// The float months come close to the exact annuity; a plan that runs longer
// only grows its storage as before.
std::size_t AnnuityMonths(const LoanParameters& parameters, float monthlyPayment)
{
    const double credit = parameters.credit;
    const double payment = monthlyPayment;
    const double rate = static_cast<double>(parameters.interestPercent) / 1200.0;
    if (!(credit > 0) || !(payment > 0))
        return 0;
    const double months = rate == 0 ? credit / payment
                                     : -std::log1p(-rate * credit / payment) / std::log1p(rate);
    // Beyond any plan that finishes: the longest known has 93,849 months.
    constexpr double beyondAnyPlan = 1 << 20;
    if (!(months > 0 && months < beyondAnyPlan))
        return 0;
    return static_cast<std::size_t>(std::ceil(months));
}

bool DebtFalls(const ScheduleEntry& month)
{
    // A payment that does not lower the debt cannot pay the loan off: the
    // debt grows (a payment below the interest), stays (an unchanged debt
    // repeats the same month for ever) or is no number (an infinite credit
    // gives an infinite or NaN debt). A debt not below the month's start
    // covers all three, and a plan whose every month lowers its float debt
    // ends. The final month ends at 0 and always falls.
    return month.remainingDebt < month.debtAtStart;
}

bool BuildSchedule(const LoanParameters& parameters, ScheduleMode mode, Schedule& schedule)
{
    schedule.clear();
    const float monthly = MonthlyPayment(parameters.yearlyPayment);
    // Growing month by month, a long plan moves its months to new storage
    // again and again; reserved once, they stay where they are written.
    if (mode == ScheduleMode::Plan)
        schedule.reserve(AnnuityMonths(parameters, monthly));
    // 64 bits keep the product of any year count exact.
    const std::int64_t summaryMonths = std::int64_t{parameters.fixedYears} * 12;
    LoanBalance balance{parameters.credit};

    while (balance.debt > 0.0f) {
        const ScheduleEntry& month
            = schedule.emplace_back(StepMonth(balance, monthly, parameters.interestPercent));
        if (mode == ScheduleMode::Plan) {
            if (!DebtFalls(month))
                return false;
        } else if (std::ssize(schedule) >= summaryMonths) {
            break;
        }
    }
    return true;
}

std::vector<float> RemainingDebts(const Schedule& schedule)
{
    std::vector<float> debts;
    debts.reserve(schedule.size());
    for (const ScheduleEntry& month : schedule)
        debts.push_back(month.remainingDebt);
    return debts;
}

} // namespace tilgomat
