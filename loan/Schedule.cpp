#include "Schedule.h"

#include "LoanParameters.h"

#include <cmath>

Schedule schedule;

void Schedule::Clear()
{
    // clear() keeps the capacity: the next build fills the same storage.
    entries.clear();
    current = -1;
}

ScheduleEntry& Schedule::AddEntry()
{
    const auto position = entries.begin() + (current + 1);
    entries.insert(position, ScheduleEntry{});
    ++current;
    return entries[static_cast<std::size_t>(current)];
}

void Schedule::SelectFirst()
{
    current = entries.empty() ? -1 : 0;
}

void Schedule::SelectLast()
{
    current = EntryCount() - 1;
}

void Schedule::ResetCursor()
{
    current = -1;
}

ScheduleEntry* Schedule::NextEntry()
{
    if (current + 1 >= EntryCount())
        return nullptr;
    ++current;
    return &entries[static_cast<std::size_t>(current)];
}

int Schedule::CurrentIndex() const
{
    return current;
}

ScheduleEntry& Schedule::Current()
{
    return entries[static_cast<std::size_t>(current)];
}

const ScheduleEntry& Schedule::Current() const
{
    return entries[static_cast<std::size_t>(current)];
}

namespace {

float Monthly(float yearly)
{
    return static_cast<float>(static_cast<double>(yearly) / 12.0);
}

float MonthlyInterest(float debt, float interestPercent)
{
    return static_cast<float>(static_cast<double>(debt) * static_cast<double>(interestPercent)
                              / 12.0 / 100.0);
}

} // namespace

bool BuildSchedule(bool planMode)
{
    ReadLoanParameters();
    const LoanParameters parameters = loanParameters;
    const float monthly = Monthly(parameters.annualRate);
    // Summary mode ends after the fixed-interest period; 64 bits keep the
    // product of any year count exact.
    const std::int64_t summaryMonths = std::int64_t{parameters.fixedYears} * 12;

    float debt = parameters.credit;
    bool result = true;
    schedule.monthCount = 0;
    // A whole number of euros rounded anew each month (nearbyint: ties to even
    // in the default rounding mode). A double holds every total a 32-bit
    // integer could, and larger ones too, without overflow.
    double paidTotal = 0.0;
    float interestTotal = 0.0f;
    schedule.Clear();

    while (debt > 0.0f) {
        ScheduleEntry& entry = schedule.AddEntry();
        ++schedule.monthCount;
        const float debtAtStart = debt;
        entry.debtAtStart = debtAtStart;
        const float interest = MonthlyInterest(debtAtStart, parameters.interestPercent);
        entry.interest = interest;

        float payment = monthly;
        if (monthly > debtAtStart) {
            payment = static_cast<float>(static_cast<double>(debtAtStart) + interest);
            debt = 0.0f;
        } else {
            debt = static_cast<float>((static_cast<double>(debtAtStart) - monthly) + interest);
        }
        entry.payment = payment;
        entry.remainingDebt = debt;

        paidTotal = std::nearbyint(paidTotal + payment);
        entry.paidToDate = static_cast<float>(paidTotal);
        interestTotal = static_cast<float>(static_cast<double>(interestTotal) + interest);
        entry.interestToDate = interestTotal;
        entry.principal = static_cast<float>(static_cast<double>(payment) - interest);

        if (planMode) {
            // The payment cannot pay the loan off when the debt grows beyond
            // the credit, or when it does not fall at all (an unchanged debt
            // repeats the same month for ever; an infinite credit gives an
            // infinite or NaN debt). Only the first month starts at the credit,
            // and once the debt has fallen its interest can only shrink, so a
            // debt not below the month's start covers both cases. The final
            // month ends at 0 and never stops here.
            if (!(debt < debtAtStart)) {
                debt = 0.0f;
                result = false;
            }
        } else if (schedule.monthCount >= summaryMonths) {
            debt = 0.0f;
        }
    }
    return result;
}
