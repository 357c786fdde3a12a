// The factory that gives the program's interfaces to the marked objects, the
// marks, and the pieces the interfaces share.
#include "accessibility/AccessibleControls.h"

#include "accessibility/AccessibleControls_p.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPushButton>
#include <QSlider>
#include <QVariant>

#include <utility>

namespace tilgomat {

namespace {

constexpr char markProperty[] = "tilgomatOwnInterface";

QMenu* MenuOf(QAction& action)
{
    for (QObject* holder : action.associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder))
            return menu;
    }
    return nullptr;
}

// Qt asks once for each class of the object, from its own class up; the
// answer depends on the mark alone, so the first question decides.
QAccessibleInterface* CreateAccessibleControl(const QString&, QObject* object)
{
    if (!object)
        return nullptr;
    if (auto* action = qobject_cast<QAction*>(object)) {
        QMenu* menu = MenuOf(*action);
        if (menu && OwnInterfaceOf(*menu) == OwnInterface::MenuEntries)
            return CreateAccessibleMenuEntry(*menu, *action);
        return nullptr;
    }
    const std::optional<OwnInterface> own = OwnInterfaceOf(*object);
    if (!own || !object->isWidgetType())
        return nullptr;
    switch (*own) {
    case OwnInterface::WholeLineEdit:
    case OwnInterface::EuroLineEdit:
        if (auto* field = qobject_cast<QLineEdit*>(object))
            return CreateAccessibleLineEdit(*field, *own == OwnInterface::EuroLineEdit);
        return nullptr;
    case OwnInterface::Slider:
        if (auto* slider = qobject_cast<QSlider*>(object))
            return CreateAccessibleSlider(*slider);
        return nullptr;
    case OwnInterface::Button:
        if (auto* button = qobject_cast<QPushButton*>(object))
            return CreateAccessibleButton(*button);
        return nullptr;
    case OwnInterface::Label:
        if (auto* label = qobject_cast<QLabel*>(object))
            return CreateAccessibleLabel(*label);
        return nullptr;
    case OwnInterface::AnnouncingWindow:
        return CreateAccessibleAnnouncingWindow(*static_cast<QWidget*>(object));
    case OwnInterface::MenuEntries:
        return nullptr;  // the menu is Qt's; only its entries are the program's
    }
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    QAccessible::installFactory(CreateAccessibleControl);
}

void MarkForOwnInterface(QObject& object, OwnInterface kind)
{
    object.setProperty(markProperty, QVariant::fromValue(kind));
}

std::optional<OwnInterface> OwnInterfaceOf(const QObject& object)
{
    const QVariant kind = object.property(markProperty);
    if (!kind.isValid())
        return std::nullopt;
    return kind.value<OwnInterface>();
}

void RunAfterReply(QObject& context, std::function<void()> work)
{
    QMetaObject::invokeMethod(&context, std::move(work), Qt::QueuedConnection);
}

QString NoAttributesInOneRun(int count, int offset, int* startOffset, int* endOffset)
{
    const bool inside = offset >= 0 && offset < count;
    *startOffset = inside ? 0 : offset;
    *endOffset = inside ? count : offset;
    return {};
}

QString WithoutMnemonic(const QString& text)
{
    QString read;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == QLatin1Char('&') && ++index == text.size())
            break;
        read += text[index];
    }
    return read;
}

} // namespace tilgomat
