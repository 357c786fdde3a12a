#pragma once
// Everything the main window writes from a reading of its inputs, as text.
#include "loan/LoanParameters.h"
#include "loan/Schedule.h"

#include <cstddef>
#include <optional>
#include <string>

namespace tilgomat {

// The captions that follow the sliders, rewritten after every change.
struct ParameterCaptions {
    std::string interest;      // "Nominal Zins: 4.51%"
    std::string fixedYears;    // "Zinsfestschr. 10 Jahre"
    std::string balanceFrame;  // "Bilanz nach: 10 Jahren"
};

ParameterCaptions MakeParameterCaptions(const LoanParameters& parameters);

// A count of years or months in correct German, for documents and speech:
// "1 Jahr", "10 Jahre", "1 Monat", "179 Monate"; after "nach" the dative,
// "10 Jahren", "2 Monaten". (The window's captions keep their own forms, see
// MakeParameterCaptions.)
enum class TimeUnit { Year, Month };
enum class GrammaticalCase { Nominative, Dative };
std::string CountInWords(std::int64_t count, TimeUnit unit, GrammaticalCase grammaticalCase);

// A twelfth of the yearly payment in whole euros: "500".
std::string MonthlyPaymentEuros(const LoanParameters& parameters);

// The loan at the end of the summary schedule.
struct BalanceTexts {
    std::string remainingDebt;
    std::string interestToDate;
    std::string paidToDate;
};

struct ResultTexts {
    std::string monthlyPayment;  // "(=500 €/Monat)"
    // None when the summary schedule has two months or fewer: the balance
    // fields and the chart then keep what they showed before.
    std::optional<BalanceTexts> balance;
    // Without a balance: the month in which the loan is paid off, 1 or 2,
    // or 0 when there is no credit to pay off.
    std::size_t paidOffInMonth = 0;
};

// summary is the summary schedule built from the same parameters.
ResultTexts MakeResultTexts(const LoanParameters& parameters, const Schedule& summary);

} // namespace tilgomat
