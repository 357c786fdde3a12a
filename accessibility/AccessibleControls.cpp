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

struct Mark {
    OwnInterface kind;
    // The class the object was when marked, its most derived one.
    const QMetaObject* markedAs;
};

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
    // A widget being destroyed gets no interface (OwnInterfaceOf), as in
    // Qt's own factory, which asks whether the widget's destructor runs.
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
    object.setProperty(markProperty, QVariant::fromValue(Mark{kind, object.metaObject()}));
}

// Qt's factory gives no interface to a widget whose destructor runs: the
// QWidget destructor takes the widget's interface out of Qt's cache when it
// emits destroyed(), and one made after that for the focus or the leave
// event the destruction sends would stay there, for a widget that is gone.
// Qt asks QWidgetPrivate's in_destructor, which is private, and destroyed()
// comes too late to tell. What tells it publicly: C++ makes an object the
// class of each destructor as it runs, so once the marked class's
// destructor has finished, the object is no longer the class it was marked
// as. Every marked class is more than a plain QWidget, whose destructor
// sets in_destructor, so the mark ends no later than Qt's guard begins.
std::optional<OwnInterface> OwnInterfaceOf(const QObject& object)
{
    const QVariant mark = object.property(markProperty);
    if (!mark.isValid() || mark.value<Mark>().markedAs != object.metaObject())
        return std::nullopt;
    return mark.value<Mark>().kind;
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
