#include "accessibility/AccessibleButton.h"

#include "accessibility/ModalBlocking.h"
#include "accessibility/WithoutMnemonic.h"

#include <QAccessibleWidget>
#include <QPushButton>

namespace tilgomat {

namespace {

class AccessibleButton final : public QAccessibleWidget {
public:
    explicit AccessibleButton(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && Button()->accessibleName().isEmpty())
            return WithoutMnemonic(Button()->text());
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button()->isDown();
        state.defaultButton = Button()->isDefault();
        state.disabled = state.disabled || BlockedByModalWindow(*Button());
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (!Button()->isEnabled() || BlockedByModalWindow(*Button()))
            return;
        // As Qt's own buttons do: the click follows once the call has
        // returned (see AfterReply.h), and the button is seen pressed
        // meanwhile, as after the space bar.
        if (name == pressAction())
            Button()->animateClick();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
};

} // namespace

QAccessibleInterface* CreateAccessibleButton(QPushButton& button)
{
    return new AccessibleButton(&button);
}

} // namespace tilgomat
