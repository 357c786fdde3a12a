#include "accessibility/AccessibleControls.h"

#include "accessibility/AccessibleButton.h"
#include "accessibility/AccessibleLineEdit.h"
#include "accessibility/AccessibleMenuEntry.h"
#include "accessibility/FirstEntryOnOpening.h"
#include "accessibility/AccessibleLabel.h"
#include "accessibility/AccessibleSlider.h"
#include "accessibility/Announcer.h"
#include "accessibility/AccessibleControls_p.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>

namespace tilgomat {

namespace {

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

void ReadWhole(QLineEdit& field)
{
    MarkForOwnInterface(field, OwnInterface::WholeLineEdit);
}

void ReadFileNameWhole(QDialog& dialog)
{
    // The names Qt gives the fields in its file dialog and print dialog.
    for (const char* name : {"fileNameEdit", "filename"}) {
        auto* field = dialog.findChild<QLineEdit*>(QLatin1String(name));
        if (!field)
            continue;
        ReadWhole(*field);
        // Setting the text asked for an interface while a screen reader
        // listens; the next question finds the marked field.
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(field)));
    }
}

void ReadAsEuros(QLineEdit& field)
{
    MarkForOwnInterface(field, OwnInterface::EuroLineEdit);
}

void PressOnlyWhenUnblocked(QPushButton& button)
{
    MarkForOwnInterface(button, OwnInterface::Button);
}

void NameShortcutsOfEntries(QMenu& menu)
{
    MarkForOwnInterface(menu, OwnInterface::MenuEntries);
    MakeFirstEntryCurrentOnOpening(menu);
}

} // namespace tilgomat
