#pragma once
class QDateEdit;

namespace tilgomat {

// A month field shown as MM.JJJJ: typed over a whole selection (Ctrl+A),
// the digits would go into whatever section the cursor was in; they start
// again from the month instead, so "07.2027" reads as a user means it.
void TypeFromTheMonthOverASelection(QDateEdit& field);

} // namespace tilgomat
