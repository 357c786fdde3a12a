#pragma once
// What a screen reader says about the loan: the results with their meaning
// and units, and the chart in words. The figures are the ones the window
// shows, so what is heard and what is seen never differ, but in German forms
// and in words where the window has punctuation or abbreviations: "4.51%"
// is said "4,51 Prozent", "26255.51" "26.255,51", "(=500 €/Monat)" "500 €
// im Monat". A German voice reads a decimal point as nothing at all.
#include "loan/ChartGeometry.h"
#include "loan/LoanParameters.h"
#include "loan/ResultTexts.h"

#include <string>

namespace tilgomat {

// The names of the three balance fields with the frame around them:
// "Bilanz nach 10 Jahren, Restschuld in Euro".
struct SpokenBalanceNames {
    std::string remainingDebt;
    std::string paidToDate;
    std::string interestToDate;
};

SpokenBalanceNames MakeSpokenBalanceNames(const LoanParameters& parameters);

// The names of the two sliders with their values, as their captions show
// them in full words: "Nominal Zins 4,51 Prozent", "Zinsfestschreibung 10
// Jahre".
struct SpokenParameterNames {
    std::string interest;
    std::string fixedYears;
};

SpokenParameterNames MakeSpokenParameterNames(const LoanParameters& parameters);

// A percentage as the interest caption shows it, in German: "4,51 Prozent".
std::string SpokenPercent(float percent);

// A figure of the window ("26255.51", "500") as it is said: "26.255,51".
std::string SpokenFigure(const std::string& shown);

// The monthly rate: "500 € im Monat".
std::string SpokenMonthlyPayment(const LoanParameters& parameters);

// The results after a change of the inputs, what matters most first:
// "Restschuld nach 10 Jahren 26.255,51 €, Rate 500 € im Monat, gezahlt
// 60.000,00 €, Zinsanteil 21.255,50 €". Without a balance (two months or
// fewer), where the window keeps the figures of earlier inputs, that it
// keeps them and why, then the rate: "Ergebnisse unverändert, der Kredit
// von 900,00 € ist nach 1 Monat getilgt, Rate 500 € im Monat".
std::string SpokenResults(const LoanParameters& parameters, const ResultTexts& texts);

// A result the window still shows from earlier inputs, as it is said, so
// that no old figure is heard as current: "26.255,51 €, unverändert, gilt
// für frühere Eingaben".
std::string SpokenAsEarlierResult(const std::string& spoken);

// After "erf. Rate" wrote yearlyPaymentText into its field: "Rate 8.214,63 €
// im Jahr, 685 € im Monat, Restschuld nach 10 Jahren 0,00 €"; without a
// balance, that the results are kept, as SpokenResults says it.
std::string SpokenRequiredPayment(const std::string& yearlyPaymentText,
                                  const LoanParameters& parameters, const ResultTexts& texts);

// After "max. Kredit" wrote creditText into its field: "Kredit 47.470,89 €,
// Restschuld nach 10 Jahren 0,00 €"; without a balance, as above.
std::string SpokenMaximumCredit(const std::string& creditText, const LoanParameters& parameters,
                                const ResultTexts& texts);

// The chart in words, from the figures its value labels show: "Restschuld
// fällt in 120 Monaten von 64.744 € auf 26.256 €", "steigt", "bleibt ...
// bei", or, when only the axis could be drawn, that no curve can be shown.
std::string DescribeDebtChart(const ChartLayout& layout);

} // namespace tilgomat
