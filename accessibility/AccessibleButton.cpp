/*
 * Gives a marked push button an accessible interface on top of the modal guard: its name drops the
 * mnemonic ampersand, its state adds pressed and default, and a press from assistive technology
 * becomes an animated click unless the button is disabled or blocked.
 */
#include "accessibility/AccessibleControls.h"

#include "accessibility/AccessibleControls_p.h"

#include <QPushButton>

namespace tilgomat {

namespace {

class AccessibleButton final : public BlockableWidget {
public:
    explicit AccessibleButton(QPushButton* button) : BlockableWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        // Only an empty accessible name falls back to the button's text, so "&Drucken" is read
        // "Drucken"; a name set explicitly wins.
        if (kind == QAccessible::Name && Button()->accessibleName().isEmpty())
            return WithoutMnemonic(Button()->text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = BlockableWidget::state();
        state.pressed = Button()->isDown();
        state.defaultButton = Button()->isDefault();
        return state;
    }

    QStringList actionNames() const override
    {
        // The press action is listed first, ahead of the base widget's actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (!Button()->isEnabled() || Blocked())
            return;
        // As Qt's own buttons do: the click follows once the call has
        // returned (see RunAfterReply), and the button is seen pressed
        // meanwhile, as after the space bar.
        if (name == pressAction())
            Button()->animateClick();
        else
            BlockableWidget::doAction(name);
    }

private:
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
};

} // namespace

QAccessibleInterface* CreateAccessibleButton(QPushButton& button)
{
    return new AccessibleButton(&button);
}

void PressOnlyWhenUnblocked(QPushButton& button)
{
    // With this mark, Qt's first question for an interface reaches the factory, which builds this
    // one.
    MarkForOwnInterface(button, OwnInterface::Button);
}

} // namespace tilgomat
