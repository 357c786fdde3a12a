#pragma once
// What the adjustment dialog shows, and a screen reader says, of an
// adjustment's effect, in German forms: "Ohne Anpassung: letzte Rate
// 05.2042, Zinsen gesamt 24.294,53 €" on the screen, "Ohne Anpassung, letzte
// Rate 05.2042, Zinsen gesamt 24.294,53 €" for the ear: a voice reads
// colons, brackets and percent signs aloud.
#include "loan/AdjustmentEffect.h"

#include <string>

namespace tilgomat {

struct AdjustmentTexts {
    std::string unadjusted;   // "Ohne Anpassung: letzte Rate …, Zinsen gesamt … €"
    // "Mit Anpassung: letzte Rate …, Zinsen gesamt … € (45 Monate früher,
    // 7.316,81 € weniger Zinsen)", or that the plan cannot be paid off.
    std::string adjusted;
    // "Restschuld am Ende der Zinsfestschreibung (06.2037): 6.785,87 €";
    // empty where the adjusted plan stops before that month.
    std::string debtAtFixedInterestEnd;
    std::string effectiveRate;    // "Effektiver Jahreszins (PAngV): 4,75 %"
    // "Über dem Sondertilgungsrecht von 3.250,00 € im Jahr: 2030
    // (6.000,00 €)", or that every year keeps within it.
    std::string repaymentRight;
    // Said once the plan window shows the adjusted plan, with no colon a
    // voice would name: "Plan angepasst, letzte Rate 08.2038, Zinsen gesamt
    // 16.977,72 €".
    std::string applied;
    // The shown lines, but applied, as they are said, one sentence each:
    // "Ohne Anpassung, letzte Rate 05.2042, … Zinsen gesamt 16.977,72 €, 45
    // Monate früher, 7.316,81 € weniger Zinsen. Restschuld am Ende der Zinsfestschreibung im 06.2037,
    // 6.785,87 €. Effektiver Jahreszins nach PAngV 4,75 Prozent. Über dem
    // Sondertilgungsrecht von 3.250,00 € im Jahr liegt 2030 mit 6.000,00 €"
    std::string spoken;
};

AdjustmentTexts MakeAdjustmentTexts(const AdjustmentEffect& effect);

} // namespace tilgomat
