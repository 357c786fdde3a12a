#include "widgets/DigitsOnlyTyping.h"

#include "widgets/FieldTip.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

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
    DigitsOnlyFilter(QLineEdit& field, std::function<void(const QString&)> sayHint)
        : QObject(&field), field(field), sayHint(std::move(sayHint))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool refused
            = (event->type() == QEvent::KeyPress && IsTypedNonDigit(*static_cast<QKeyEvent*>(event)))
            || (event->type() == QEvent::InputMethod
                && !IsAllDigits(static_cast<QInputMethodEvent*>(event)->commitString()));
        if (!refused)
            return QObject::eventFilter(watched, event);
        TellRefused();
        return true;
    }

private:
    void TellRefused()
    {
        const QString hint = QStringLiteral("Nur Ziffern möglich");
        ShowTipAtField(field, hint);
        if (sayHint)
            sayHint(hint);
    }

    QLineEdit& field;
    const std::function<void(const QString&)> sayHint;
};

} // namespace

void AcceptOnlyTypedDigits(QLineEdit& field, std::function<void(const QString& hint)> sayHint)
{
    field.installEventFilter(new DigitsOnlyFilter(field, std::move(sayHint)));
}

} // namespace tilgomat
