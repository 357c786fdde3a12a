#include "loan/AdjustmentTexts.h"

#include "loan/NumberText.h"
#include "loan/ResultTexts.h"

#include <cstdlib>

namespace tilgomat {

namespace {

// Sums beyond 64 bits of cents, which only absurd credits reach, read as
// the documents read them.
std::string EuroText(Cents cents)
{
    if (!cents)
        return "zu groß";
    return NumberTextIn(CentsText(*cents), GermanNumbers()) + " €";
}

// `heading` ends with the colon a line on screen takes, or with the comma
// a text only said takes, since a voice reads a colon's name aloud.
std::string PlanText(const char* heading, const PlanOutcome& outcome)
{
    std::string text = std::string(heading) + " ";
    if (!outcome.paidOff)
        return text + "Die Rate ist zu gering, der Kredit kann so nicht getilgt werden";
    if (outcome.months == 0)
        return text + "kein Kredit";
    return text + "letzte Rate " + MonthText(outcome.lastRate) + ", Zinsen gesamt "
        + EuroText(outcome.interest);
}

std::string DifferenceText(const AdjustmentEffect& effect)
{
    const std::int64_t months = effect.monthsEarlier;
    std::string text = months == 0 ? "im selben Monat"
        : CountInWords(std::llabs(months), TimeUnit::Month, GrammaticalCase::Nominative)
            + (months > 0 ? " früher" : " später");
    const Cents saved = effect.interestSaved;
    if (!saved)
        return text;
    if (*saved == 0)
        return text + ", gleiche Zinsen";
    return text + ", " + EuroText(*saved > 0 ? saved : SubtractCents(0, saved))
        + (*saved > 0 ? " weniger Zinsen" : " mehr Zinsen");
}

std::string RateText(const EffectiveRate& rate)
{
    std::string text = "Effektiver Jahreszins (PAngV): ";
    switch (rate.outcome) {
    case EffectiveRateOutcome::Found:
        return text + NumberTextIn(CentsText(rate.hundredths), GermanNumbers()) + " %";
    case EffectiveRateOutcome::CostsRefused:
        return text + "Die Kosten müssen unter dem Kredit liegen";
    case EffectiveRateOutcome::NotPaidOff:
    case EffectiveRateOutcome::NoRate:
        break;
    }
    return text + "nicht bestimmbar";
}

std::string RightText(const RepaymentRightCheck& check)
{
    const std::string right = EuroText(check.right) + " im Jahr";
    if (check.yearsOver.empty())
        return "Innerhalb des Sondertilgungsrechts von " + right;
    std::string text = "Über dem Sondertilgungsrecht von " + right + ": ";
    for (const YearOverRight& year : check.yearsOver) {
        if (&year != check.yearsOver.data())
            text += ", ";
        text += std::to_string(year.year) + " (" + EuroText(year.cents) + ")";
    }
    return text;
}

} // namespace

AdjustmentTexts MakeAdjustmentTexts(const AdjustmentEffect& effect)
{
    AdjustmentTexts texts;
    texts.unadjusted = PlanText("Ohne Anpassung:", effect.unadjusted);
    texts.adjusted = PlanText("Mit Anpassung:", effect.adjusted);
    if (effect.adjusted.paidOff && effect.adjusted.months > 0 && effect.unadjusted.paidOff)
        texts.adjusted += " (" + DifferenceText(effect) + ")";
    if (effect.debtAtFixedInterestEnd)
        texts.debtAtFixedInterestEnd = "Restschuld am Ende der Zinsfestschreibung ("
            + MonthText(effect.fixedInterestEnd)
            + "): " + AmountText(*effect.debtAtFixedInterestEnd, GermanNumbers()) + " €";
    texts.effectiveRate = RateText(effect.effectiveRate);
    texts.repaymentRight = RightText(effect.repaymentRight);
    texts.applied = PlanText("Plan angepasst,", effect.adjusted);
    return texts;
}

} // namespace tilgomat
