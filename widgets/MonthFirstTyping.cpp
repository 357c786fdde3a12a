/*
 * Redirects digits typed over a fully selected date field to its month section; a filter on the
 * field watches key presses and never consumes them.
 */
#include "widgets/MonthFirstTyping.h"

#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace tilgomat {

namespace {

class MonthFirstFilter final : public QObject {
public:
    // Owned by the field, so it is destroyed along with it.
    explicit MonthFirstFilter(QDateEdit& field) : QObject(&field), field(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const auto* text = field.findChild<QLineEdit*>();
            // Acts only when a digit arrives while all of the line edit's text is selected.
            if (text && !key->text().isEmpty() && key->text().front().isDigit()
                && text->selectedText() == text->text())
                field.setSelectedSection(QDateTimeEdit::MonthSection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDateEdit& field;
};

} // namespace

void TypeFromTheMonthOverASelection(QDateEdit& field)
{
    field.installEventFilter(new MonthFirstFilter(field));
}

} // namespace tilgomat
