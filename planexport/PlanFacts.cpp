/*
 * Builds the two lists of German text lines that head the plan's documents, from a PlanSummary and
 * the plan's month count. FactsOf fills the loan's lines in a fixed order, then the adjustment's
 * lines, using the helpers below for euro amounts, months, the initial repayment and the special
 * repayments. Lines that describe nothing adjusted are left out, but the effective yearly rate
 * with its costs is always appended last.
 */
#include "planexport/PlanFacts.h"

#include "loan/AdjustmentEffect.h"
#include "loan/AdjustmentTexts.h"
#include "loan/NumberText.h"
#include "loan/ResultTexts.h"
#include "loan/Schedule.h"
#include "planexport/GermanFigures.h"

#include <QLocale>

#include <cmath>

namespace tilgomat {

namespace {

QString Euros(float amount)
{
    return GermanAmount(amount) + QStringLiteral(" €");
}

QString Month(CalendarMonth month)
{
    return QString::fromStdString(MonthText(month));
}

// (12 × monthly rate − credit × Sollzins) / credit in hundredths of a
// percent, rounded half away from zero; none without a credit.
QString InitialRepayment(const LoanParameters& inputs)
{
    const double credit = inputs.credit;
    // The negated test also turns away a NaN credit as well as zero or negative ones, and keeps
    // the division below from dividing by zero.
    if (!(credit > 0))
        return {};
    // Example: credit 100000, monthly rate 500 and Sollzins 3.0 give yearly 6000 and interest
    // 3000, so (6000 − 3000) / 100000 × 10000 = 300 hundredths of a percent.
    const double yearly = 12.0 * static_cast<double>(MonthlyPayment(inputs.yearlyPayment));
    const double hundredths =
        std::round((yearly - credit * static_cast<double>(inputs.interestPercent) / 100.0) / credit * 10000.0);
    // An infinite or huge result would not fit the int64 cast below, so no line is given then.
    if (!std::isfinite(hundredths) || std::fabs(hundredths) > 1e15)
        return {};
    return QStringLiteral("Anfängliche Tilgung ") + GermanFigure(CentsText(static_cast<std::int64_t>(hundredths)))
        + QStringLiteral(" %");
}

// "Sondertilgung 1.000,00 € jährlich im Dezember 2027–2036; einmalig
// 5.000,00 € im 06.2030", with the parts that are asked for.
QString RepaymentsText(const PlanAdjustment& adjustment)
{
    QStringList parts;
    // The yearly part needs a positive amount and a year range that is not reversed; a single year
    // is written without a dash, e.g. 2030 rather than 2030–2030.
    if (adjustment.yearlyRepayment > 0 && adjustment.firstRepaymentYear <= adjustment.lastRepaymentYear) {
        const QString monthName = QLocale(QLocale::German, QLocale::Germany)
                                      .standaloneMonthName(adjustment.yearlyRepaymentMonth);
        const QString years = adjustment.firstRepaymentYear == adjustment.lastRepaymentYear
            ? QString::number(adjustment.firstRepaymentYear)
            : QStringLiteral("%1–%2").arg(adjustment.firstRepaymentYear).arg(adjustment.lastRepaymentYear);
        parts << Euros(adjustment.yearlyRepayment) + QStringLiteral(" jährlich im ") + monthName
                + u' ' + years;
    }
    if (adjustment.oneOffRepayment > 0)
        parts << QStringLiteral("einmalig ") + Euros(adjustment.oneOffRepayment) + QStringLiteral(" im ")
                + Month(adjustment.oneOffRepaymentMonth);
    return parts.isEmpty() ? QString() : QStringLiteral("Sondertilgung ") + parts.join(QStringLiteral("; "));
}

} // namespace

PlanFacts FactsOf(const PlanSummary& summary, std::int64_t monthCount)
{
    const LoanParameters& inputs = summary.inputs;
    const PlanAdjustment& adjustment = summary.adjustment;
    PlanFacts facts;
    facts.loan << QStringLiteral("Sollzins ") + GermanFigure(FormatReal(inputs.interestPercent, 2))
            + QStringLiteral(" % p. a.")
                << QStringLiteral("Monatliche Rate ") + Euros(MonthlyPayment(inputs.yearlyPayment));
    if (const QString initial = InitialRepayment(inputs); !initial.isEmpty())
        facts.loan << initial;
    QString term = QStringLiteral("Laufzeit ")
        + QString::fromStdString(CountInWords(monthCount, TimeUnit::Month, GrammaticalCase::Nominative));
    // With no months there is no last rate to name, so only the count in words is shown.
    if (monthCount > 0)
        term += QStringLiteral(", letzte Rate ") + Month(summary.DueMonth(monthCount));
    facts.loan << term << QStringLiteral("Unverbindliche Beispielrechnung");

    if (const QString repayments = RepaymentsText(adjustment); !repayments.isEmpty())
        facts.adjustment << repayments;
    // The follow-up values are compared exactly with the inputs; a difference in either one adds
    // the line.
    if (adjustment.followUpInterestPercent != inputs.interestPercent
        || adjustment.followUpYearlyPayment != inputs.yearlyPayment)
        facts.adjustment << QStringLiteral("Nach der Zinsfestschreibung: ")
                + GermanFigure(FormatReal(adjustment.followUpInterestPercent, 2)) + QStringLiteral(" %, ")
                + Euros(adjustment.followUpYearlyPayment) + QStringLiteral(" im Jahr");
    // The effective rate depends on the first rate's month as well as on the inputs and the
    // adjustment, and it is added whether or not anything was adjusted.
    const AdjustmentTexts texts =
        MakeAdjustmentTexts(EffectOfAdjustment(inputs, summary.firstRate, adjustment));
    facts.adjustment << QString::fromStdString(texts.effectiveRate) + QStringLiteral(", Kosten ")
            + GermanFigure(CentsText(adjustment.costCents)) + QStringLiteral(" €");
    return facts;
}

} // namespace tilgomat
