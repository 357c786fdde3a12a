#include "accessibility/AccessibleControls.h"

#include "accessibility/AccessibleControls_p.h"
#include "loan/SpokenTexts.h"

#include <QAccessible>
#include <QDialog>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <vector>

namespace tilgomat {

namespace {

constexpr char earlierResultProperty[] = "tilgomatEarlierResult";

// A figure in euros as a German hears it, "26255.51" as "26.255,51 €", and
// where each of the figure's characters lies in it: a caret or selection
// between two digits of the figure lies between the same two digits here.
struct SpokenAmount {
    QString text;
    std::vector<int> offsets;  // one for each offset in the figure, its end included

    // earlier: the figure belongs to earlier inputs, which is said after it.
    // The figure's end is the end of all that is read, so the whole figure
    // selected is read with those words, never as a current figure alone.
    SpokenAmount(const QString& figure, bool earlier)
    {
        if (figure.isEmpty()) {
            offsets.push_back(0);
            return;
        }
        text = QString::fromUtf8(SpokenFigure(figure.toStdString()) + " €");
        int spoken = 0;
        for (const QChar character : figure) {
            const QChar said = character == u'.' ? u',' : character;
            // Skips the thousands' points, which the figure does not have.
            while (spoken < text.size() && text[spoken] != said)
                ++spoken;
            offsets.push_back(spoken);
            spoken = std::min(spoken + 1, static_cast<int>(text.size()));
        }
        if (earlier)
            text = QString::fromUtf8(SpokenAsEarlierResult(text.toStdString()));
        offsets.push_back(static_cast<int>(text.size()));
    }

    int FieldOffset(int spokenOffset) const
    {
        const auto at = std::lower_bound(offsets.begin(), offsets.end(), spokenOffset);
        return static_cast<int>((at == offsets.end() ? offsets.end() - 1 : at) - offsets.begin());
    }
    int SpokenOffset(int fieldOffset) const
    {
        return offsets[std::clamp(fieldOffset, 0, static_cast<int>(offsets.size()) - 1)];
    }
};

// A line edit read as a whole. Qt 6.4's own interface reports the text
// attributes as runs of length zero, and Orca 43 rebuilds the text from
// those runs without its last character: "65000" is read as "6500",
// "0.00" as "0.0". Here the whole text is one run without attributes. A
// field of euros is read as a German amount, while the caret and selection
// stay on the digits they are on in the field.
class AccessibleLineEdit final : public BlockableWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    AccessibleLineEdit(QLineEdit* field, bool euros)
        : BlockableWidget(field, QAccessible::EditableText), euros(euros)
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
            return SpokenText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = BlockableWidget::state();
        state.readOnly = Field()->isReadOnly();
        state.editable = !Field()->isReadOnly();
        state.selectableText = true;
        state.passwordEdit = Field()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // --- text
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return NoAttributesInOneRun(characterCount(), offset, startOffset, endOffset);
    }
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return SpokenText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(SpokenText().size()); }
    int cursorPosition() const override { return SpokenOffset(Field()->cursorPosition()); }
    void setCursorPosition(int position) override
    {
        if (!Blocked())
            Field()->setCursorPosition(FieldOffset(position));
    }
    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Field()->hasSelectedText())
            return;
        const int start = Field()->selectionStart();
        *startOffset = SpokenOffset(start);
        *endOffset = SpokenOffset(start + Field()->selectionLength());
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
        const int start = FieldOffset(startOffset);
        Field()->setSelection(start, FieldOffset(endOffset) - start);
    }
    QRect characterRect(int spokenOffset) const override
    {
        const int offset = FieldOffset(spokenOffset);
        const QRect area = TextArea();
        const QString shown = Field()->displayText();
        const QFontMetrics metrics = Field()->fontMetrics();
        const int x = area.left() + metrics.horizontalAdvance(shown.left(offset));
        const QRect cell(x, area.top(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                         area.height());
        return QRect(Field()->mapToGlobal(cell.topLeft()), cell.size());
    }
    // The caret position nearest the point, as Qt's own interface finds
    // it, on the same digits in the text read.
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint inField = Field()->mapFromGlobal(point);
        if (!Field()->rect().contains(inField))
            return -1;
        return SpokenOffset(Field()->cursorPositionAt(inField));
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
    const bool euros;

    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
    // A password is never read out, only its mask.
    QString ShownText() const
    {
        return Field()->echoMode() == QLineEdit::Normal ? Field()->text() : Field()->displayText();
    }
    SpokenAmount Amount() const
    {
        return SpokenAmount(ShownText(), Field()->property(earlierResultProperty).toBool());
    }
    QString SpokenText() const { return euros ? Amount().text : ShownText(); }
    // Between an offset in the field and one in the text read.
    int SpokenOffset(int fieldOffset) const
    {
        return euros ? Amount().SpokenOffset(fieldOffset) : fieldOffset;
    }
    int FieldOffset(int spokenOffset) const
    {
        return euros ? Amount().FieldOffset(spokenOffset) : spokenOffset;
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

QAccessibleInterface* CreateAccessibleLineEdit(QLineEdit& field, bool euros)
{
    return new AccessibleLineEdit(&field, euros);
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

void ReadAsEarlierResult(QLineEdit& field, bool earlier)
{
    if (field.property(earlierResultProperty).toBool() == earlier)
        return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
    const QString before = accessible ? accessible->text(QAccessible::Value) : QString();
    field.setProperty(earlierResultProperty, earlier);
    if (!accessible || !QAccessible::isActive())
        return;
    QAccessibleTextUpdateEvent changed(&field, 0, before, accessible->text(QAccessible::Value));
    QAccessible::updateAccessibility(&changed);
}

} // namespace tilgomat
