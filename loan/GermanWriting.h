#pragma once
// The payment field reads its text as the window always has: a point is the
// decimal point and a comma ends the number (ParseReal). A German writes
// "14.400" for fourteen thousand four hundred and "7200,50" with a decimal
// comma; the field reads these as 14,40 € and 7.200,00 €. The user is told
// what the text was read as, and how the field reads a number.
#include <string>

namespace tilgomat {

// What a yearly payment typed in German writing was read as:
// "14,40 € im Jahr, der Punkt trennt die Dezimalstellen" for "14.400", whose
// points look like thousands' points, or for "7200,50", which holds a comma.
// Empty for any other text. yearlyPayment is what the text was read as.
std::string PaymentReadAsTip(const std::string& typed, float yearlyPayment);

} // namespace tilgomat
