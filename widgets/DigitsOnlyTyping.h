#pragma once
#include <functional>

class QLineEdit;
class QString;

namespace tilgomat {

// The field accepts only the digits 0 to 9 from the keyboard and input
// methods. Unlike a validator, text set by the program or pasted is taken as
// it is, and deleting characters always works. A refused character is not
// refused silently: a tip at the field says why, and sayHint gets the same
// words for a screen reader, which may echo the key but not its refusal.
void AcceptOnlyTypedDigits(QLineEdit& field, std::function<void(const QString& hint)> sayHint);

} // namespace tilgomat
