/*
 * Turns an AdjustmentEffect into the dialog's German lines and into one string for a screen
 * reader. Each part is built by a function taking a Form, and the forms differ only in
 * punctuation: Shown uses colons, brackets and "%", while Said uses commas and words.
 * MakeAdjustmentTexts calls every part in both forms. It joins the non-empty Said sentences into
 * spoken, separated by ". ".
 */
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
    // An empty Cents is a sum out of range, shown as "zu groß" instead of a number.
    if (!cents)
        return "zu groß";
    return NumberTextIn(CentsText(*cents), GermanNumbers()) + " €";
}

// Shown, or said: without the punctuation a voice reads aloud.
enum class Form { Shown, Said };

std::string PlanText(const char* heading, const PlanOutcome& outcome, Form form)
{
    const std::string text = heading;
    // Checked before the month count, so an unpaid plan never shows a last rate.
    if (!outcome.paidOff)
        return text
            + (form == Form::Shown ? ": Die Rate ist zu gering" : ", die Rate ist zu gering")
            + ", der Kredit kann so nicht getilgt werden";
    const std::string colon = form == Form::Shown ? ": " : ", ";
    // A plan with no months had no debt to pay.
    if (outcome.months == 0)
        return text + colon + "kein Kredit";
    return text + colon + "letzte Rate " + MonthText(outcome.lastRate) + ", Zinsen gesamt "
        + EuroText(outcome.interest);
}

// Both plans paid off, the adjusted one with months: they can be compared.
bool Comparable(const AdjustmentEffect& effect)
{
    // Without these, the month and interest differences would compare a plan that never ends or
    // has no months.
    return effect.adjusted.paidOff && effect.adjusted.months > 0 && effect.unadjusted.paidOff;
}

std::string DifferenceText(const AdjustmentEffect& effect)
{
    const std::int64_t months = effect.monthsEarlier;
    // The count is passed without its sign, and the sign picks "früher" or "später"; monthsEarlier
    // −3 reads as three months "später".
    std::string text = months == 0 ? "im selben Monat"
        : CountInWords(std::llabs(months), TimeUnit::Month, GrammaticalCase::Nominative)
            + (months > 0 ? " früher" : " später");
    const Cents saved = effect.interestSaved;
    // With an empty interest difference only the month comparison is given.
    if (!saved)
        return text;
    if (*saved == 0)
        return text + ", gleiche Zinsen";
    // A negative saving is negated through SubtractCents(0, saved), so the amount shows as a
    // magnitude followed by "mehr Zinsen".
    return text + ", " + EuroText(*saved > 0 ? saved : SubtractCents(0, saved))
        + (*saved > 0 ? " weniger Zinsen" : " mehr Zinsen");
}

std::string RateText(const EffectiveRate& rate, Form form)
{
    const bool shown = form == Form::Shown;
    const std::string text
        = shown ? "Effektiver Jahreszins (PAngV): " : "Effektiver Jahreszins nach PAngV";
    switch (rate.outcome) {
    case EffectiveRateOutcome::Found:
        return text + (shown ? "" : " ") + NumberTextIn(CentsText(rate.hundredths), GermanNumbers())
            + (shown ? " %" : " Prozent");
    case EffectiveRateOutcome::CostsRefused:
        return text + (shown ? "Die" : ", die") + " Kosten müssen unter dem Kredit liegen";
    // Both outcomes fall through to "nicht bestimmbar" below the switch.
    case EffectiveRateOutcome::NotPaidOff:
    case EffectiveRateOutcome::NoRate:
        break;
    }
    return text + (shown ? "" : " ") + "nicht bestimmbar";
}

std::string RightText(const RepaymentRightCheck& check, Form form)
{
    const bool shown = form == Form::Shown;
    const std::string right = EuroText(check.right) + " im Jahr";
    if (check.yearsOver.empty())
        return "Innerhalb des Sondertilgungsrechts von " + right;
    std::string text = "Über dem Sondertilgungsrecht von " + right
        + (shown ? ": " : check.yearsOver.size() == 1 ? " liegt " : " liegen ");
    for (const YearOverRight& year : check.yearsOver) {
        // The comma goes before every year but the first, found by comparing the element's address
        // with the vector's start.
        if (&year != check.yearsOver.data())
            text += ", ";
        text += std::to_string(year.year) + (shown ? " (" : " mit ") + EuroText(year.cents)
            + (shown ? ")" : "");
    }
    return text;
}

std::string DebtText(const AdjustmentEffect& effect, Form form)
{
    // With no debt value the text stays empty, and the spoken joining then skips it.
    if (!effect.debtAtFixedInterestEnd)
        return {};
    const bool shown = form == Form::Shown;
    return "Restschuld am Ende der Zinsfestschreibung " + std::string(shown ? "(" : "im ")
        + MonthText(effect.fixedInterestEnd) + (shown ? "): " : ", ")
        + AmountText(*effect.debtAtFixedInterestEnd, GermanNumbers()) + " €";
}

// The adjusted plan with how it differs from the plain one.
std::string AdjustedText(const AdjustmentEffect& effect, Form form)
{
    std::string text = PlanText("Mit Anpassung", effect.adjusted, form);
    // The difference is added only when both plans can be compared; otherwise the plan text stands
    // alone.
    if (Comparable(effect))
        text += form == Form::Shown ? " (" + DifferenceText(effect) + ")"
                                    : ", " + DifferenceText(effect);
    return text;
}

} // namespace

AdjustmentTexts MakeAdjustmentTexts(const AdjustmentEffect& effect)
{
    AdjustmentTexts texts;
    texts.unadjusted = PlanText("Ohne Anpassung", effect.unadjusted, Form::Shown);
    texts.adjusted = AdjustedText(effect, Form::Shown);
    texts.debtAtFixedInterestEnd = DebtText(effect, Form::Shown);
    texts.effectiveRate = RateText(effect.effectiveRate, Form::Shown);
    texts.repaymentRight = RightText(effect.repaymentRight, Form::Shown);
    // Said form, so that the voice reads no colon.
    texts.applied = PlanText("Plan angepasst", effect.adjusted, Form::Said);
    for (const std::string& sentence :
         {PlanText("Ohne Anpassung", effect.unadjusted, Form::Said),
          AdjustedText(effect, Form::Said), DebtText(effect, Form::Said),
          RateText(effect.effectiveRate, Form::Said),
          RightText(effect.repaymentRight, Form::Said)}) {
        // Empty parts are skipped, so no doubled ". " separator appears.
        if (!sentence.empty())
            texts.spoken += (texts.spoken.empty() ? "" : ". ") + sentence;
    }
    return texts;
}

} // namespace tilgomat
