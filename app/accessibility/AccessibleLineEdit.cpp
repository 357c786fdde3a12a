#include "app/accessibility/AccessibleLineEdit.h"

#include "app/accessibility/ModalBlocking.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tilgomat {

namespace {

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
        state.disabled = state.disabled || Blocked();
        return state;
    }

    void doAction(const QString& name) override
    {
        if (!Blocked())
            QAccessibleWidget::doAction(name);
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
    void setCursorPosition(int position) override
    {
        if (!Blocked())
            Field()->setCursorPosition(position);
    }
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
        if (selectionIndex == 0 && !Blocked())
            Field()->deselect();
    }
    void setSelection(int, int startOffset, int endOffset) override
    {
        if (Blocked())
            return;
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
    void scrollToSubstring(int startIndex, int) override { setCursorPosition(startIndex); }

    // --- editable text
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (Blocked())
            return;
        QString changed = Field()->text();
        changed.replace(startOffset, endOffset - startOffset, text);
        Field()->setText(changed);
    }

private:
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
    bool Blocked() const { return BlockedByModalWindow(*Field()); }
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

} // namespace

QAccessibleInterface* CreateAccessibleLineEdit(QLineEdit& field)
{
    return new AccessibleLineEdit(&field);
}

} // namespace tilgomat
