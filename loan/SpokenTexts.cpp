/*
 * Turns the window's result texts into German sentences for a screen reader. Each figure goes
 * through SpokenFigure, which reads the window's own string with GermanNumbers, so the spoken
 * figure comes from the same text as the shown one. SpokenResults, SpokenRequiredPayment and
 * SpokenMaximumCredit branch the same way: with a balance they name the remaining debt after the
 * fixed years, and without one KeptResults says why the earlier figures stay. DescribeDebtChart
 * compares the first and last plotted labels as whole-number strings.
 */
#include "loan/SpokenTexts.h"

#include "loan/NumberText.h"

#include <cstdint>

namespace tilgomat {

namespace {

// "nach 10 Jahren", "nach 1 Jahr".
std::string AfterYears(const LoanParameters& parameters)
{
    // Dative because it follows "nach": fixedYears 10 gives "nach 10 Jahren", 1 gives "nach 1
    // Jahr".
    return "nach " + CountInWords(parameters.fixedYears, TimeUnit::Year, GrammaticalCase::Dative);
}

// "Restschuld nach 10 Jahren 26.255,51 €".
std::string RemainingDebtAfterYears(const LoanParameters& parameters, const BalanceTexts& balance)
{
    return "Restschuld " + AfterYears(parameters) + " " + SpokenFigure(balance.remainingDebt) + " €";
}

std::string Euros(const std::string& shown)
{
    return SpokenFigure(shown) + " €";
}

// Why the balance and the chart still show the figures of earlier inputs
// (see MakeResultTexts).
std::string KeptResults(const LoanParameters& parameters, const ResultTexts& texts)
{
    // paidOffInMonth is 0 only when there is no credit; otherwise it is the month, 1 or 2, named
    // below.
    if (texts.paidOffInMonth == 0)
        return "Ergebnisse unverändert, ohne Kredit gibt es nichts zu tilgen";
    // The credit is named: typing "25" and then "250" gives two different
    // texts, so each is said once the typing rests.
    return "Ergebnisse unverändert, der Kredit von " + Euros(FormatReal(parameters.credit, 2))
        + " ist nach "
        + CountInWords(static_cast<std::int64_t>(texts.paidOffInMonth), TimeUnit::Month,
                       GrammaticalCase::Dative)
        + " getilgt";
}

// Labels are whole numbers without leading zeros; a debt below zero has
// none and lies below every labelled one.
bool SmallerDebt(const std::string& label, const std::string& than)
{
    // An empty label is a debt below zero. It is smaller only than a labelled debt, and two empty
    // labels count as equal, so neither is smaller.
    if (label.empty() || than.empty())
        return label.empty() && !than.empty();
    // Without leading zeros, more digits mean a larger number, and equal lengths compare digit by
    // digit. "9999" against "64744" is smaller by length, though '9' sorts after '6'. "26256"
    // against "64744" is smaller by its characters.
    return label.size() != than.size() ? label.size() < than.size() : label < than;
}

// A debt below zero gets no label on the chart. Whole euros are grouped as
// a German reader groups them: "64744" is said as "64.744".
std::string ChartFigure(const PlottedMonth& month)
{
    return month.label.empty() ? std::string("unter 0 €") : Euros(month.label);
}

} // namespace

SpokenParameterNames MakeSpokenParameterNames(const LoanParameters& parameters)
{
    return SpokenParameterNames{
        "Nominal Zins " + SpokenPercent(parameters.interestPercent),
        "Zinsfestschreibung "
            + CountInWords(parameters.fixedYears, TimeUnit::Year, GrammaticalCase::Nominative),
    };
}

std::string SpokenPercent(float percent)
{
    return SpokenFigure(FormatReal(percent, 2)) + " Prozent";
}

std::string SpokenFigure(const std::string& shown)
{
    return NumberTextIn(shown, GermanNumbers());
}

std::string SpokenMonthlyPayment(const LoanParameters& parameters)
{
    return Euros(MonthlyPaymentEuros(parameters)) + " im Monat";
}

SpokenBalanceNames MakeSpokenBalanceNames(const LoanParameters& parameters)
{
    // The frame goes before each of the three names, so each field is heard with its years.
    const std::string frame = "Bilanz " + AfterYears(parameters) + ", ";
    return SpokenBalanceNames{frame + "Restschuld in Euro", frame + "Gezahlter Betrag in Euro",
                              frame + "Zinsanteil in Euro"};
}

std::string SpokenResults(const LoanParameters& parameters, const ResultTexts& texts)
{
    const std::string rate = "Rate " + SpokenMonthlyPayment(parameters);
    if (!texts.balance)
        return KeptResults(parameters, texts) + ", " + rate;
    return RemainingDebtAfterYears(parameters, *texts.balance) + ", " + rate + ", gezahlt "
        + Euros(texts.balance->paidToDate) + ", Zinsanteil " + Euros(texts.balance->interestToDate);
}

std::string SpokenRequiredPayment(const std::string& yearlyPaymentText,
                                  const LoanParameters& parameters, const ResultTexts& texts)
{
    std::string spoken = "Rate " + Euros(yearlyPaymentText) + " im Jahr, "
        + SpokenMonthlyPayment(parameters);
    spoken += ", "
        + (texts.balance ? RemainingDebtAfterYears(parameters, *texts.balance)
                         : KeptResults(parameters, texts));
    return spoken;
}

std::string SpokenMaximumCredit(const std::string& creditText, const LoanParameters& parameters,
                                const ResultTexts& texts)
{
    return "Kredit " + Euros(creditText) + ", "
        + (texts.balance ? RemainingDebtAfterYears(parameters, *texts.balance)
                         : KeptResults(parameters, texts));
}

std::string SpokenAsEarlierResult(const std::string& spoken)
{
    return spoken + ", unverändert, gilt für frühere Eingaben";
}

std::string DescribeDebtChart(const ChartLayout& layout)
{
    // No plotted months means only the axis could be drawn.
    if (layout.months.empty())
        return "Restschuld Verlauf ohne Kurve, die Restschuld lässt sich nicht darstellen";
    const PlottedMonth& first = layout.months.front();
    const PlottedMonth& last = layout.months.back();
    // The last plotted month's number is the span: a 120-month summary reads "in 120 Monaten".
    const std::string span = " in " + FormatInteger(last.month) + " Monaten ";
    // Labels are compared, not the amounts behind them, so the spoken verb always matches the
    // figures on the chart.
    if (first.label == last.label)
        return "Restschuld bleibt" + span + "bei " + ChartFigure(last);
    // SmallerDebt chooses the verb. An unlabelled last debt, below zero, after a labelled first
    // one reads "fällt". A larger last label reads "steigt".
    return std::string("Restschuld ") + (SmallerDebt(last.label, first.label) ? "fällt" : "steigt") + span + "von "
        + ChartFigure(first) + " auf " + ChartFigure(last);
}

} // namespace tilgomat
