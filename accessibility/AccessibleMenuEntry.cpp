#include "accessibility/AccessibleControls.h"

#include "accessibility/AccessibleControls_p.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace tilgomat {

namespace {

// A shortcut as Qt's German translation writes it, with the key Orca calls
// "Steuerung" named so: a German voice spells "Strg" letter by letter.
QString SpokenShortcut(const QKeySequence& shortcut)
{
    const QString control = QCoreApplication::translate("QShortcut", "Ctrl") + u'+';
    return shortcut.toString(QKeySequence::NativeText)
        .replace(control, QStringLiteral("Steuerung+"));
}

// An entry of a context menu that names its shortcut in its description:
// Orca 43 does not read the shortcut Qt 6.4 reports for a menu entry.
class AccessibleMenuEntry final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleMenuEntry(QMenu* menu, QAction* action) : menu(menu), action(action) {}

    bool isValid() const override { return menu && action; }
    QObject* object() const override { return action; }
    QWindow* window() const override { return menu ? menu->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(menu.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override
    {
        return action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QRect rect() const override
    {
        const QRect inMenu = menu->actionGeometry(action);
        return QRect(menu->mapToGlobal(inMenu.topLeft()), inMenu.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !menu->isVisible() || !action->isVisible();
        state.focused = menu->activeAction() == action;
        state.focusable = !action->isSeparator();
        state.disabled = action->isSeparator() || !action->isEnabled();
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return WithoutMnemonic(action->text());
        case QAccessible::Accelerator:
            return action->shortcut().toString(QKeySequence::NativeText);
        case QAccessible::Description:
            return action->shortcut().isEmpty()
                ? QString()
                : QStringLiteral("Tastenkürzel ") + SpokenShortcut(action->shortcut());
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override
    {
        return action->isSeparator() ? QStringList() : QStringList{pressAction()};
    }
    // The entry is chosen once the call has returned (see RunAfterReply):
    // the menu closes, as after a click, and what the entry opens waits on
    // its own.
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !action->isEnabled())
            return;
        RunAfterReply(*action, [shownIn = menu, chosen = action] {
            if (!chosen || !chosen->isEnabled())
                return;
            if (shownIn)
                shownIn->hide();
            chosen->trigger();
        });
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != pressAction() || action->shortcut().isEmpty())
            return {};
        return {action->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    QPointer<QMenu> menu;
    QPointer<QAction> action;
};

} // namespace

QAccessibleInterface* CreateAccessibleMenuEntry(QMenu& menu, QAction& action)
{
    return new AccessibleMenuEntry(&menu, &action);
}

void NameShortcutsOfEntries(QMenu& menu)
{
    MarkForOwnInterface(menu, OwnInterface::MenuEntries);
    MakeFirstEntryCurrentOnOpening(menu);
}

} // namespace tilgomat
