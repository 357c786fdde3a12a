#pragma once
class QString;
class QWidget;

namespace tilgomat {

// Shows tip below the field, where a tip of the field itself would appear;
// it goes as any tip goes, at the next key or after a while.
void ShowTipAtField(QWidget& field, const QString& tip);

} // namespace tilgomat
