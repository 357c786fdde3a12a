/*
 * Records which own accessible interface an object gets, in a dynamic property on the object
 * itself.
 */
#include "accessibility/AccessibleControls_p.h"

#include <QVariant>

namespace tilgomat {

namespace {

constexpr char ownInterfaceProperty[] = "tilgomatOwnInterface";

} // namespace

void MarkForOwnInterface(QObject& object, OwnInterface kind)
{
    object.setProperty(ownInterfaceProperty, QVariant::fromValue(kind));
}

std::optional<OwnInterface> OwnInterfaceOf(const QObject& object)
{
    const QVariant kind = object.property(ownInterfaceProperty);
    // An unmarked object lacks the property, which gives an invalid variant and no kind.
    if (!kind.isValid())
        return std::nullopt;
    return kind.value<OwnInterface>();
}

} // namespace tilgomat
