#include "Toolkit.h"

#include "ControlWidgets.h"
#include "DialogFont.h"
#include "EventQueue.h"
#include "ReportList.h"
#include "Utf8Text.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QWindow>

#include <array>
#include <vector>

namespace {

constexpr int windowSlots = 2;
constexpr int controlSlots = 24;

struct ControlRecord {
    QPointer<QWidget> widget;
    int window = -1;
    bool tabStop = false;
    int labelFor = -1;
};

std::array<QPointer<QWidget>, windowSlots> windows;
std::array<ControlRecord, controlSlots> controls;

bool ValidWindow(int window)
{
    return window >= 0 && window < windowSlots;
}

QWidget* ControlOrNull(int control)
{
    if (control < 0 || control >= controlSlots)
        return nullptr;
    return controls[static_cast<std::size_t>(control)].widget;
}

// Tab moves through the window's tab stops in the order they were created,
// wrapping at either end; the same rule for every window of the program.
void MoveFocus(int window, bool forward)
{
    std::vector<QWidget*> tabStops;
    for (const ControlRecord& record : controls) {
        if (record.window == window && record.tabStop && record.widget
            && record.widget->isEnabled() && record.widget->isVisible())
            tabStops.push_back(record.widget);
    }
    if (tabStops.empty())
        return;
    const QWidget* focused = QApplication::focusWidget();
    int focusedIndex = -1;
    for (int index = 0; index < static_cast<int>(tabStops.size()); ++index) {
        if (tabStops[static_cast<std::size_t>(index)] == focused
            || tabStops[static_cast<std::size_t>(index)]->isAncestorOf(focused))
            focusedIndex = index;
    }
    const int count = static_cast<int>(tabStops.size());
    int next;
    if (focusedIndex < 0)
        next = forward ? 0 : count - 1;
    else
        next = (focusedIndex + (forward ? 1 : count - 1)) % count;
    tabStops[static_cast<std::size_t>(next)]->setFocus(forward ? Qt::TabFocusReason
                                                               : Qt::BacktabFocusReason);
}

class ToolkitWindow final : public QWidget {
public:
    explicit ToolkitWindow(int number) : number(number) {}

protected:
    // A close request never closes the window by itself: the program
    // decides. While another window is modal, this one cannot be closed at
    // all; only the modal window's own close request counts.
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        const QWindow* modal = QGuiApplication::modalWindow();
        if (!modal || modal == windowHandle())
            PostEvent(CloseRequestEvent);
    }

    // Only a real change of size counts: showing the window for the first
    // time delivers its size once more, which changes nothing.
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (event->oldSize().isValid() && event->oldSize() != event->size())
            PostEvent(SizeChangedEvent);
    }

    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange)
            PostEvent(SizeChangedEvent);
    }

    bool focusNextPrevChild(bool next) override
    {
        MoveFocus(number, next);
        return true;
    }

private:
    int number;
};

// A caption label's buddy takes the label's current text as its accessible
// name, so a screen reader announces "Nominal Zins: 4.51%" as it changes.
// Captions are created before the control they name, so link them as
// their controls appear.
void LinkCaptionLabels()
{
    for (const ControlRecord& record : controls) {
        auto* label = qobject_cast<QLabel*>(record.widget.data());
        if (label && record.labelFor >= 0 && !label->buddy())
            label->setBuddy(ControlOrNull(record.labelFor));
    }
}

} // namespace

void SetUpToolkit()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tilgomat/tilgomat.xpm")));
}

bool OpenWindow(int window, std::string_view title, int clientWidth, int clientHeight,
                WindowFrame frame, WindowModality modality)
{
    if (!ValidWindow(window) || windows[static_cast<std::size_t>(window)])
        return false;
    auto* widget = new ToolkitWindow(window);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (frame == WindowFrame::Resizable)
        flags |= Qt::WindowMaximizeButtonHint;
    widget->setWindowFlags(flags);
    widget->setWindowTitle(Utf8ToQString(title));
    widget->setFont(DialogFont());
    // Qt's own modality blocks input and close requests to the other windows
    // without disabling them, so they keep their look, and the window
    // manager keeps the modal window in front of them.
    if (modality == WindowModality::BlocksOtherWindows)
        widget->setWindowModality(Qt::ApplicationModal);
    widget->setAttribute(Qt::WA_AlwaysShowToolTips);
    if (frame == WindowFrame::FixedSize)
        widget->setFixedSize(clientWidth, clientHeight);
    else
        widget->resize(clientWidth, clientHeight);
    // No control has the focus when a window opens; Qt would otherwise
    // hand it to the first focusable child on activation.
    widget->setFocus(Qt::OtherFocusReason);
    windows[static_cast<std::size_t>(window)] = widget;
    CentreBeforeShowing(*widget);
    widget->show();
    return true;
}

bool CreateControl(int window, const ControlSpec& description)
{
    if (!ValidWindow(window) || !windows[static_cast<std::size_t>(window)]
        || description.number < 0 || description.number >= controlSlots)
        return false;
    QWidget* parent = windows[static_cast<std::size_t>(window)];
    QWidget* widget = CreateControlWidget(parent, description);
    if (!widget)
        return false;
    const bool tabStop = IsTabStop(description.kind);
    widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
    if (description.kind == ControlKind::Image) {
        const int border = static_cast<QFrame*>(widget)->frameWidth();
        widget->setGeometry(description.x - border, description.y - border, description.width + 2 * border,
                            description.height + 2 * border);
    } else {
        widget->setGeometry(description.x, description.y, description.width, description.height);
    }
    if (description.tooltip)
        widget->setToolTip(Utf8ToQString(description.tooltip));
    widget->show();
    controls[static_cast<std::size_t>(description.number)] =
        ControlRecord{widget, window, tabStop, description.labelFor};
    LinkCaptionLabels();
    return true;
}

void CloseWindow(int window)
{
    if (!ValidWindow(window))
        return;
    delete windows[static_cast<std::size_t>(window)].data();
    for (ControlRecord& record : controls) {
        if (record.window == window)
            record = ControlRecord{};
    }
}

void CloseAllWindows()
{
    for (int window = windowSlots - 1; window >= 0; --window)
        CloseWindow(window);
}

void SetControlText(int control, std::string_view text)
{
    QWidget* widget = ControlOrNull(control);
    const QString newText = Utf8ToQString(text);
    // Text written by the program is no user action: it raises no event.
    const QSignalBlocker blocker(widget);
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        if (field->text() != newText)
            field->setText(newText);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(newText);
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(newText);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(newText);
    }
}

std::string ControlText(int control)
{
    QWidget* widget = ControlOrNull(control);
    QString text;
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        text = field->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        text = frame->title();
    else if (auto* button = qobject_cast<QPushButton*>(widget))
        text = button->text();
    return text.toStdString();
}

void SetSliderRange(int control, int minimum, int maximum)
{
    if (auto* slider = qobject_cast<QSlider*>(ControlOrNull(control))) {
        const QSignalBlocker blocker(slider);
        slider->setRange(minimum, maximum);
    }
}

void SetSliderPosition(int control, int position)
{
    if (auto* slider = qobject_cast<QSlider*>(ControlOrNull(control))) {
        const QSignalBlocker blocker(slider);
        slider->setValue(position);
    }
}

int SliderPosition(int control)
{
    auto* slider = qobject_cast<QSlider*>(ControlOrNull(control));
    return slider ? slider->value() : 0;
}

void BringWindowToForeground(int window)
{
    if (!ValidWindow(window) || !windows[static_cast<std::size_t>(window)])
        return;
    QWidget* widget = windows[static_cast<std::size_t>(window)];
    widget->raise();
    widget->activateWindow();
}

int WindowClientWidth(int window)
{
    return ValidWindow(window) && windows[static_cast<std::size_t>(window)]
        ? windows[static_cast<std::size_t>(window)]->width()
        : 0;
}

int WindowClientHeight(int window)
{
    return ValidWindow(window) && windows[static_cast<std::size_t>(window)]
        ? windows[static_cast<std::size_t>(window)]->height()
        : 0;
}

void ResizeControl(int control, int width, int height)
{
    if (QWidget* widget = ControlOrNull(control))
        widget->resize(width, height);
}

void ShowMessageBox(std::string_view title, std::string_view text, MessageIcon icon)
{
    QString shownText = Utf8ToQString(text);
    shownText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shownText.replace(u'\r', u'\n');
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    Utf8ToQString(title), shownText, QMessageBox::Ok, QApplication::activeWindow());
    // A file's contents are shown as they are, never interpreted as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowImage(int control, const QImage& image)
{
    if (auto* label = qobject_cast<QLabel*>(ControlOrNull(control)))
        label->setPixmap(QPixmap::fromImage(image));
}

void InsertListColumn(int control, int column, std::string_view title, int width)
{
    if (QWidget* list = ControlOrNull(control))
        InsertReportColumn(list, column, title, width);
}

void SetListColumnWidth(int control, int column, int width)
{
    if (QWidget* list = ControlOrNull(control))
        SetReportColumnWidth(list, column, width);
}

void SetListColumnAlignment(int control, int column, ColumnAlignment alignment)
{
    if (QWidget* list = ControlOrNull(control))
        SetReportColumnAlignment(list, column, alignment);
}

void AppendListRow(int control, std::string_view rowText)
{
    if (QWidget* list = ControlOrNull(control))
        AppendReportRow(list, rowText);
}

QWidget* WindowWidget(int window)
{
    return ValidWindow(window) ? windows[static_cast<std::size_t>(window)].data() : nullptr;
}

QWidget* ControlWidget(int control)
{
    return ControlOrNull(control);
}
