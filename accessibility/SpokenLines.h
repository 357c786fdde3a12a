#pragma once
// Plain text as a voice should hear it, line for line.
#include <QString>

namespace tilgomat {

// Each line of the text with German number forms and with words where it
// has signs that a voice under its default settings names aloud (a colon
// "Doppelpunkt", a lone dash "Strich", brackets and slashes): "Kredit Summe
// [Euro]: der Betrag." is said "Kredit Summe in Euro, der Betrag.", "von
// 0.10 % bis 15.00 %" "von 0,10 Prozent bis 15,00 Prozent", "Tilgung =
// Monatsrate - Zins" "Tilgung = Monatsrate minus Zins" ("=" a voice says
// "gleich"); a list's leading dash is not said. The lines stay as many and
// in their order.
QString SpokenLines(const QString& text);

} // namespace tilgomat
