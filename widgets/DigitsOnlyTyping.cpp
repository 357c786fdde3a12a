#include "widgets/DigitsOnlyTyping.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace tilgomat {

namespace {

bool IsAllDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar character) { return character >= u'0' && character <= u'9'; });
}

// Control characters (Backspace, Ctrl+V's ^V) and shortcuts pass: only
// printable characters that are not digits are refused.
bool IsTypedNonDigit(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    if (text.isEmpty() || !text.front().isPrint())
        return false;
    return !IsAllDigits(text);
}

class DigitsOnlyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && IsTypedNonDigit(*static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == QEvent::InputMethod
            && !IsAllDigits(static_cast<QInputMethodEvent*>(event)->commitString()))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void AcceptOnlyTypedDigits(QLineEdit& field)
{
    field.installEventFilter(new DigitsOnlyFilter(&field));
}

} // namespace tilgomat
