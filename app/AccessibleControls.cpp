#include "app/AccessibleControls.h"

#include "app/Announcer.h"
#include "app/MainWindow.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tilgomat {

namespace {

constexpr char divisorProperty[] = "tilgomatAccessibleDivisor";
constexpr char unitProperty[] = "tilgomatAccessibleUnit";

// A line edit read as a whole. Qt 6.4's own interface reports the text
// attributes as runs of length zero, and Orca 43 rebuilds the text from
// those runs without its last character: "65000" is read as "6500",
// "0.00" as "0.0". Here the whole text is one run without attributes.
class AccessibleLineEdit final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !Field()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return ShownText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Field()->isReadOnly();
        state.editable = !Field()->isReadOnly();
        state.selectableText = true;
        state.passwordEdit = Field()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // --- text
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        const int count = characterCount();
        const bool inside = offset >= 0 && offset < count;
        *startOffset = inside ? 0 : offset;
        *endOffset = inside ? count : offset;
        return {};
    }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return ShownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(ShownText().size()); }
    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Field()->hasSelectedText())
            return;
        *startOffset = Field()->selectionStart();
        *endOffset = *startOffset + Field()->selectionLength();
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Field()->deselect();
    }
    void setSelection(int, int startOffset, int endOffset) override
    {
        Field()->setSelection(startOffset, endOffset - startOffset);
    }
    QRect characterRect(int offset) const override
    {
        const QRect area = TextArea();
        const QString shown = Field()->displayText();
        const QFontMetrics metrics = Field()->fontMetrics();
        const int x = area.left() + metrics.horizontalAdvance(shown.left(offset));
        const QRect cell(x, area.top(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                         area.height());
        return QRect(Field()->mapToGlobal(cell.topLeft()), cell.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inField = Field()->mapFromGlobal(point);
        if (!Field()->rect().contains(inField))
            return -1;
        const QString shown = Field()->displayText();
        const QFontMetrics metrics = Field()->fontMetrics();
        const int x = inField.x() - TextArea().left();
        for (int offset = 0; offset < shown.size(); ++offset) {
            if (x < metrics.horizontalAdvance(shown.left(offset + 1)))
                return offset;
        }
        return static_cast<int>(shown.size());
    }
    void scrollToSubstring(int startIndex, int) override { Field()->setCursorPosition(startIndex); }

    // --- editable text
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        QString changed = Field()->text();
        changed.replace(startOffset, endOffset - startOffset, text);
        Field()->setText(changed);
    }

private:
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
    // A password is never read out, only its mask.
    QString ShownText() const
    {
        return Field()->echoMode() == QLineEdit::Normal ? Field()->text() : Field()->displayText();
    }

    // Where the text starts inside the field's frame.
    QRect TextArea() const
    {
        QStyleOptionFrame option;
        option.initFrom(Field());
        QRect area = Field()->style()->subElementRect(QStyle::SE_LineEditContents, &option, Field());
        const QMargins margins = Field()->textMargins();
        return area.marginsRemoved(margins).adjusted(2, 0, 0, 0);
    }
};

// A slider whose value is told in its units: the interest as the percentage
// (4.51), the years as years.
class AccessibleSlider final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSlider(QSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Value)
            return QAccessibleWidget::text(kind);
        const QString unit = Slider()->property(unitProperty).toString();
        return QString::number(Scaled(Slider()->value()), 'f', Decimals()) + unit;
    }

    QVariant currentValue() const override { return Scaled(Slider()->value()); }
    void setCurrentValue(const QVariant& value) override
    {
        Slider()->setValue(qRound(value.toDouble() * Divisor()));
    }
    QVariant maximumValue() const override { return Scaled(Slider()->maximum()); }
    QVariant minimumValue() const override { return Scaled(Slider()->minimum()); }
    QVariant minimumStepSize() const override { return Scaled(Slider()->singleStep()); }

private:
    QSlider* Slider() const { return static_cast<QSlider*>(widget()); }
    int Divisor() const
    {
        const int divisor = Slider()->property(divisorProperty).toInt();
        return divisor > 0 ? divisor : 1;
    }
    double Scaled(int position) const { return static_cast<double>(position) / Divisor(); }
    // As many decimals as one step needs: 2 for hundredths.
    int Decimals() const
    {
        int decimals = 0;
        for (int divisor = Divisor(); divisor > 1; divisor /= 10)
            ++decimals;
        return decimals;
    }
};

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
                : QStringLiteral("Tastenkürzel ") + GermanKeys(action->shortcut());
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
    void doAction(const QString& name) override
    {
        if (name == pressAction() && action->isEnabled())
            action->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != pressAction() || action->shortcut().isEmpty())
            return {};
        return {action->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    // "&Drucken …" is read "Drucken …"; "&&" stands for one "&".
    static QString WithoutMnemonic(const QString& text)
    {
        QString read;
        for (qsizetype index = 0; index < text.size(); ++index) {
            if (text[index] == QLatin1Char('&') && ++index == text.size())
                break;
            read += text[index];
        }
        return read;
    }

    // "Strg+Umschalt+C", as German keyboards label the keys.
    static QString GermanKeys(const QKeySequence& shortcut)
    {
        return shortcut.toString(QKeySequence::PortableText)
            .replace(QLatin1String("Ctrl+"), QLatin1String("Strg+"))
            .replace(QLatin1String("Shift+"), QLatin1String("Umschalt+"));
    }

    QPointer<QMenu> menu;
    QPointer<QAction> action;
};

QMenu* MenuOf(QAction* action)
{
    for (QObject* holder : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder))
            return menu;
    }
    return nullptr;
}

QAccessibleInterface* CreateAccessibleControl(const QString& className, QObject* object)
{
    if (className == QLatin1String(MainWindow::staticMetaObject.className()))
        return CreateAccessibleAnnouncingWindow(*static_cast<QWidget*>(object));
    if (className == QLatin1String("QAction")) {
        auto* action = static_cast<QAction*>(object);
        QMenu* menu = MenuOf(action);
        return menu ? new AccessibleMenuEntry(menu, action) : nullptr;
    }
    if (className == QLatin1String("QLineEdit"))
        return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QSlider"))
        return new AccessibleSlider(static_cast<QSlider*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    QAccessible::installFactory(CreateAccessibleControl);
}

void SpeakSliderValueAs(QSlider& slider, int divisor, const QString& unit)
{
    slider.setProperty(divisorProperty, divisor);
    slider.setProperty(unitProperty, unit);
}

} // namespace tilgomat
