#pragma once
#include "loan/LoanParameters.h"

#include <cstddef>
#include <vector>

namespace tilgomat {

// One month of the loan, all amounts in euros.
struct ScheduleEntry {
    float debtAtStart;
    float payment;         // the monthly payment, or in the final month the debt plus its interest
    float principal;       // payment minus interest; negative when the payment is below the interest
    float interest;
    float interestToDate;
    float remainingDebt;
    float paidToDate;      // a whole number of euros
};

// The months in order, month 1 first.
using Schedule = std::vector<ScheduleEntry>;

enum class ScheduleMode {
    Summary,  // at most the fixed-interest years
    Plan,     // until the debt is paid off
};

// What one month hands on to the next.
struct LoanBalance {
    float debt;
    // The payments so far as a whole number of euros, rounded anew every
    // month. A double holds every total a 32-bit integer could, and larger
    // ones too, without overflow.
    double paidTotal = 0;
    float interestTotal = 0;
};

// The whole euros paid once a further payment is added: the sum rounded to
// the nearest euro, ties to the even one, never -0.
double PaidAfter(double paidTotal, float payment);

// A twelfth of the yearly payment.
float MonthlyPayment(float yearlyPayment);

// The month that starts with balance.debt (which must be above 0): a
// twelfth of the yearly interest on that debt, then the monthly payment, or
// the whole debt and its interest when the monthly payment exceeds the debt.
// The balance moves on to the end of the month.
ScheduleEntry StepMonth(LoanBalance& balance, float monthlyPayment, float interestPercent);

// The months an exact annuity of the credit takes at monthlyPayment, to
// reserve a plan's storage once, or 0 where it never pays off.
std::size_t AnnuityMonths(const LoanParameters& parameters, float monthlyPayment);

// Whether a month of a plan brings it closer to its end. A plan stops at
// the first month, other than the final one, whose debt does not fall.
bool DebtFalls(const ScheduleEntry& month);

// Refills schedule (its storage is reused) with the months of the loan.
// Summary mode stops after fixedYears * 12 months. Plan mode runs until the
// debt is paid off and returns false when it cannot be: a month, other than
// the final one, that does not lower the debt (a payment too small, or an
// infinite credit) ends the build with that month as its last entry.
bool BuildSchedule(const LoanParameters& parameters, ScheduleMode mode, Schedule& schedule);

// The remaining debt of every month in order, as the chart draws it.
std::vector<float> RemainingDebts(const Schedule& schedule);

} // namespace tilgomat
