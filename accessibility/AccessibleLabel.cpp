#include "accessibility/AccessibleControls.h"

#include "accessibility/AccessibleControls_p.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace tilgomat {

namespace {

// Where each line of the text starts, and where it ends with its line break.
struct LineSpan {
    int start;
    int end;
};

LineSpan LineAt(const QString& text, int offset)
{
    const int clamped = std::clamp(offset, 0, static_cast<int>(text.size()));
    const int start = clamped == 0 ? 0 : static_cast<int>(text.lastIndexOf(u'\n', clamped - 1)) + 1;
    const int lineFeed = static_cast<int>(text.indexOf(u'\n', start));
    return {start, lineFeed < 0 ? static_cast<int>(text.size()) : lineFeed + 1};
}

// The line the reader is on, moved by the keys a reader moves a caret
// with. The label draws no caret and nothing else changes on screen.
class LineCursor final : public QObject {
public:
    explicit LineCursor(QLabel& label) : QObject(&label), label(label) {}

    int offset = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = SpokenLines(label.text());
        const LineSpan line = LineAt(text, offset);
        int moved;
        if (key->key() == Qt::Key_Down && line.end < text.size())
            moved = line.end;
        else if (key->key() == Qt::Key_Up && line.start > 0)
            moved = LineAt(text, line.start - 1).start;
        else if (key->key() == Qt::Key_Home && key->modifiers() & Qt::ControlModifier)
            moved = 0;
        else if (key->key() == Qt::Key_End && key->modifiers() & Qt::ControlModifier)
            moved = LineAt(text, static_cast<int>(text.size())).start;
        else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)
            return true;  // at the first or last line: stays
        else
            return QObject::eventFilter(watched, event);  // Tab, Return, Escape: the box's
        offset = moved;
        QAccessibleTextCursorEvent caret(&label, offset);
        QAccessible::updateAccessibility(&caret);
        return true;
    }

private:
    QLabel& label;
};

// The text as a read-only document with a caret on line starts, so a
// screen reader reads it line by line instead of as one long utterance, in
// words where the label shows signs that a voice would name. Offsets count
// in the words read.
class AccessibleLabel final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && Label()->accessibleName().isEmpty())
            return Label()->window()->windowTitle();
        if (kind == QAccessible::Value)
            return {};
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // --- text
    QString text(int startOffset, int endOffset) const override
    {
        return startOffset > endOffset ? QString() : Text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    int cursorPosition() const override { return Cursor() ? Cursor()->offset : 0; }
    void setCursorPosition(int position) override
    {
        if (Cursor())
            Cursor()->offset = LineAt(Text(), position).start;
    }
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return NoAttributesInOneRun(characterCount(), offset, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        const LineSpan line = LineAt(Text(), offset);
        *startOffset = line.start;
        *endOffset = line.end;
        return text(line.start, line.end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        const LineSpan line = LineAt(Text(), offset);
        if (line.start == 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return textAtOffset(line.start - 1, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        const LineSpan line = LineAt(Text(), offset);
        if (line.end >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return textAtOffset(line.end, boundary, startOffset, endOffset);
    }
    // Where the character is drawn, for magnifiers and flat review: the
    // label draws its lines one line spacing apart from its top left. A
    // line read has the line shown at its place, and a character the one
    // shown as far into it, as near as the words allow.
    QRect characterRect(int offset) const override
    {
        const QString text = Text();
        const LineSpan line = LineAt(text, offset);
        const int lineIndex = static_cast<int>(text.left(line.start).count(u'\n'));
        const QString shown = Label()->text().section(u'\n', lineIndex, lineIndex);
        const int inLine = std::min(offset - line.start, static_cast<int>(shown.size()));
        const QFontMetrics metrics = Label()->fontMetrics();
        const QRect area = Label()->contentsRect();
        const QPoint topLeft(area.left() + metrics.horizontalAdvance(shown.left(inLine)),
                             area.top() + lineIndex * metrics.lineSpacing());
        const int width = inLine < shown.size() ? metrics.horizontalAdvance(shown.mid(inLine, 1)) : 0;
        return QRect(Label()->mapToGlobal(topLeft), QSize(width, metrics.height()));
    }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
    QString Text() const { return SpokenLines(Label()->text()); }
    LineCursor* Cursor() const
    {
        return Label()->findChild<LineCursor*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

} // namespace

QAccessibleInterface* CreateAccessibleLabel(QLabel& label)
{
    return new AccessibleLabel(&label);
}

void ReadLineByLine(QLabel& label)
{
    MarkForOwnInterface(label, OwnInterface::Label);
    label.setFocusPolicy(Qt::StrongFocus);
    label.installEventFilter(new LineCursor(label));
}

} // namespace tilgomat
