#include "ControlWidgets.h"

#include "EventQueue.h"
#include "ReportList.h"
#include "Utf8Text.h"

#include <QAbstractSlider>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace {

// Edit fields report focus entering and leaving them; the digits-only field
// refuses typed characters other than 0-9 (pasted text is not filtered).
class EditFieldWatcher final : public QObject {
public:
    EditFieldWatcher(QObject* parent, int control, bool digitsOnly)
        : QObject(parent), control(control), digitsOnly(digitsOnly)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            PostEvent(ControlEvent, control);
            break;
        case QEvent::KeyPress:
            if (digitsOnly && IsTypedNonDigit(*static_cast<QKeyEvent*>(event)))
                return true;
            break;
        case QEvent::InputMethod:
            if (digitsOnly && !IsAllDigits(static_cast<QInputMethodEvent*>(event)->commitString()))
                return true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool IsAllDigits(const QString& text)
    {
        for (const QChar character : text) {
            if (character < u'0' || character > u'9')
                return false;
        }
        return true;
    }

    // Control characters (Backspace, Ctrl+V's ^V) and shortcuts pass: only
    // printable characters that are not digits are refused.
    static bool IsTypedNonDigit(const QKeyEvent& key)
    {
        if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        const QString text = key.text();
        if (text.isEmpty() || !text.front().isPrint())
            return false;
        return !IsAllDigits(text);
    }

    int control;
    bool digitsOnly;
};

QLineEdit* CreateEditField(QWidget* parent, const ControlSpec& description)
{
    auto* field = new QLineEdit(Utf8ToQString(description.text), parent);
    field->setReadOnly(description.kind == ControlKind::ReadOnlyEditField);
    field->installEventFilter(
        new EditFieldWatcher(field, description.number, description.kind == ControlKind::DigitsEditField));
    QObject::connect(field, &QLineEdit::textChanged, field,
                     [number = description.number] { PostEvent(ControlEvent, number); });
    return field;
}

QSlider* CreateSlider(QWidget* parent, const ControlSpec& description)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setSingleStep(1);
    const auto report = [number = description.number] { PostEvent(ControlEvent, number); };
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider, report);
    QObject::connect(slider, &QAbstractSlider::sliderReleased, slider, report);
    return slider;
}

QLabel* CreateImage(QWidget* parent, const ControlSpec& description)
{
    auto* image = new QLabel(parent);
    image->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    image->setLineWidth(1);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setAccessibleName(Utf8ToQString(description.text));
    return image;
}

// Frames come after the controls they surround; they must stay beneath
// them so no style's panel paints over a field or the chart. Among
// themselves they keep their order of creation.
void StackBeneathControls(QGroupBox* frame)
{
    for (QObject* sibling : frame->parentWidget()->children()) {
        auto* widget = qobject_cast<QWidget*>(sibling);
        if (widget && widget != frame && !qobject_cast<QGroupBox*>(widget)) {
            frame->stackUnder(widget);
            return;
        }
    }
}

} // namespace

QWidget* CreateControlWidget(QWidget* parent, const ControlSpec& description)
{
    const QString text = Utf8ToQString(description.text);
    switch (description.kind) {
    case ControlKind::Label:
    case ControlKind::RightAlignedLabel: {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignTop
                            | (description.kind == ControlKind::Label ? Qt::AlignLeft : Qt::AlignRight));
        return label;
    }
    case ControlKind::EditField:
    case ControlKind::DigitsEditField:
    case ControlKind::ReadOnlyEditField:
        return CreateEditField(parent, description);
    case ControlKind::PushButton:
    case ControlKind::MultiLinePushButton: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, button,
                         [number = description.number] { PostEvent(ControlEvent, number); });
        return button;
    }
    case ControlKind::GroupFrame: {
        auto* frame = new QGroupBox(text, parent);
        StackBeneathControls(frame);
        return frame;
    }
    case ControlKind::Slider:
        return CreateSlider(parent, description);
    case ControlKind::Image:
        return CreateImage(parent, description);
    case ControlKind::ReportList:
        return CreateReportList(parent, description.text);
    }
    return nullptr;
}

bool IsTabStop(ControlKind kind)
{
    switch (kind) {
    case ControlKind::EditField:
    case ControlKind::DigitsEditField:
    case ControlKind::ReadOnlyEditField:
    case ControlKind::PushButton:
    case ControlKind::MultiLinePushButton:
    case ControlKind::Slider:
    case ControlKind::ReportList:
        return true;
    case ControlKind::Label:
    case ControlKind::RightAlignedLabel:
    case ControlKind::GroupFrame:
    case ControlKind::Image:
        return false;
    }
    return false;
}
