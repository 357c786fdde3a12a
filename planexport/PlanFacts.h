#pragma once
// What heads every document of the plan besides its inputs: the loan's
// facts as a bank states them ("Sollzins 4,50 % p. a.", "Monatliche Rate
// 500,00 €", "Anfängliche Tilgung 4,73 %", "Laufzeit 179 Monate, letzte Rate
// 05.2042", "Unverbindliche Beispielrechnung"), then what the borrower
// adjusted, each line only when adjusted, and the effective yearly rate
// with its costs.
#include "planexport/PlanSummary.h"

#include <QStringList>

namespace tilgomat {

struct PlanFacts {
    QStringList loan;
    QStringList adjustment;   // the effective yearly rate last, always there
};

// For the plan of monthCount months that the summary describes.
PlanFacts FactsOf(const PlanSummary& summary, std::int64_t monthCount);

} // namespace tilgomat
