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

// Both plans paid off, the adjusted one with months: they can be compared.
bool Comparable(const AdjustmentEffect& effect)
{
    return effect.adjusted.paidOff && effect.adjusted.months > 0 && effect.unadjusted.paidOff;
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

// `heading` and `percent` as the screen shows them or as a voice says them.
std::string RateText(const EffectiveRate& rate, const char* heading, const char* percent)
{
    std::string text = heading;
    switch (rate.outcome) {
    case EffectiveRateOutcome::Found:
        return text + NumberTextIn(CentsText(rate.hundredths), GermanNumbers()) + percent;
    case EffectiveRateOutcome::CostsRefused:
        return text + "Die Kosten müssen unter dem Kredit liegen";
    case EffectiveRateOutcome::NotPaidOff:
    case EffectiveRateOutcome::NoRate:
        break;
    }
    return text + "nicht bestimmbar";
}

// "2030 (6.000,00 €)" on screen, "2030 mit 6.000,00 €" for the ear.
std::string RightText(const RepaymentRightCheck& check, bool forTheEar)
{
    const std::string right = EuroText(check.right) + " im Jahr";
    if (check.yearsOver.empty())
        return "Innerhalb des Sondertilgungsrechts von " + right;
    std::string text = "Über dem Sondertilgungsrecht von " + right + (forTheEar ? ", " : ": ");
    for (const YearOverRight& year : check.yearsOver) {
        if (&year != check.yearsOver.data())
            text += ", ";
        text += std::to_string(year.year)
            + (forTheEar ? " mit " + EuroText(year.cents) : " (" + EuroText(year.cents) + ")");
    }
    return text;
}

// The lines again, as a default voice reads them well: no colon, bracket,
// slash or dash, which it names aloud; sentences where the screen has lines.
std::string SpokenText(const AdjustmentEffect& effect)
{
    std::string text = PlanText("Ohne Anpassung,", effect.unadjusted) + ". "
        + PlanText("Mit Anpassung,", effect.adjusted);
    if (Comparable(effect))
        text += ", " + DifferenceText(effect);
    if (effect.debtAtFixedInterestEnd)
        text += ". Restschuld am Ende der Zinsfestschreibung " + MonthText(effect.fixedInterestEnd)
            + ", " + AmountText(*effect.debtAtFixedInterestEnd, GermanNumbers()) + " €";
    return text + ". "
        + RateText(effect.effectiveRate, "Effektiver Jahreszins nach PAngV ", " Prozent") + ". "
        + RightText(effect.repaymentRight, true);
}

} // namespace

AdjustmentTexts MakeAdjustmentTexts(const AdjustmentEffect& effect)
{
    AdjustmentTexts texts;
    texts.unadjusted = PlanText("Ohne Anpassung:", effect.unadjusted);
    texts.adjusted = PlanText("Mit Anpassung:", effect.adjusted);
    if (Comparable(effect))
        texts.adjusted += " (" + DifferenceText(effect) + ")";
    if (effect.debtAtFixedInterestEnd)
        texts.debtAtFixedInterestEnd = "Restschuld am Ende der Zinsfestschreibung ("
            + MonthText(effect.fixedInterestEnd)
            + "): " + AmountText(*effect.debtAtFixedInterestEnd, GermanNumbers()) + " €";
    texts.effectiveRate = RateText(effect.effectiveRate, "Effektiver Jahreszins (PAngV): ", " %");
    texts.repaymentRight = RightText(effect.repaymentRight, false);
    texts.applied = PlanText("Plan angepasst,", effect.adjusted);
    texts.spoken = SpokenText(effect);
    return texts;
}

} // namespace tilgomat
