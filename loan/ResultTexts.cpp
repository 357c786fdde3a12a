#include "loan/ResultTexts.h"

#include "loan/NumberText.h"

namespace tilgomat {

namespace {

// A shorter schedule leaves the balance and the chart as they were.
constexpr std::size_t fewestMonthsShown = 3;

// The two slider values as the captions show them: "4.51%" and "10 Jahre".
std::string InterestText(const LoanParameters& parameters)
{
    return FormatReal(parameters.interestPercent, 2) + "%";
}

std::string FixedYearsText(const LoanParameters& parameters)
{
    return FormatInteger(parameters.fixedYears) + " Jahre";
}

} // namespace

ParameterCaptions MakeParameterCaptions(const LoanParameters& parameters)
{
    return ParameterCaptions{
        "Nominal Zins: " + InterestText(parameters),
        "Zinsfestschr. " + FixedYearsText(parameters),
        // The frame speaks of the balance "after 10 years": the dative plural.
        "Bilanz nach: " + FixedYearsText(parameters) + "n",
    };
}

std::string CountInWords(std::int64_t count, TimeUnit unit, GrammaticalCase grammaticalCase)
{
    const std::string noun = unit == TimeUnit::Year ? " Jahr" : " Monat";
    const char* ending = count == 1                                   ? ""
                         : grammaticalCase == GrammaticalCase::Dative ? "en"
                                                                      : "e";
    return std::to_string(count) + noun + ending;
}

std::string MonthlyPaymentEuros(const LoanParameters& parameters)
{
    // The twelfth is rounded straight from double, never stored as a float;
    // FormatWholeNumber goes on where a 32-bit integer would end.
    return FormatWholeNumber(static_cast<double>(parameters.yearlyPayment) / 12.0);
}

ResultTexts MakeResultTexts(const LoanParameters& parameters, const Schedule& summary)
{
    ResultTexts texts;
    texts.monthlyPayment = "(=" + MonthlyPaymentEuros(parameters) + " €/Monat)";
    if (summary.size() >= fewestMonthsShown) {
        const ScheduleEntry& last = summary.back();
        texts.balance = BalanceTexts{FormatReal(last.remainingDebt, 2),
                                     FormatReal(last.interestToDate, 2),
                                     FormatReal(last.paidToDate, 2)};
    } else {
        texts.paidOffInMonth = summary.size();
    }
    return texts;
}

} // namespace tilgomat
