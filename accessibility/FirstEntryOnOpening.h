#pragma once
class QMenu;

namespace tilgomat {

// Each time the menu opens, its first enabled entry becomes current.
void MakeFirstEntryCurrentOnOpening(QMenu& menu);

} // namespace tilgomat
