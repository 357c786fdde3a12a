#pragma once
class QLineEdit;

namespace tilgomat {

// The field accepts only the digits 0 to 9 from the keyboard and input
// methods. Unlike a validator, text set by the program or pasted is taken as
// it is, and deleting characters always works.
void AcceptOnlyTypedDigits(QLineEdit& field);

} // namespace tilgomat
