#include "widgets/FieldTip.h"

#include <QToolTip>
#include <QWidget>

namespace tilgomat {

void ShowTipAtField(QWidget& field, const QString& tip)
{
    QToolTip::showText(field.mapToGlobal(QPoint(0, field.height())), tip, &field);
}

} // namespace tilgomat
