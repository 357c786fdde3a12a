/*
 * Lets a window speak text without anything changing on screen. Each Announcer adds a widgetless
 * status region to its window's accessible tree, holding one notification object; speaking hides
 * that notification, gives it the new name and shows it again. AnnounceWhenResting speaks only
 * after 500 ms without a further call, AnnounceNow speaks at once and leaves a waiting text
 * pending, and AnnounceInsteadOfWaiting drops the waiting text and speaks at once. Both objects
 * are registered with QAccessible when the announcer is built and deleted by their ids when it is
 * destroyed. The window's own interface looks up the announcer on each call and appends the region
 * as its last child.
 */
#include "app/accessibility/Announcer.h"

#include "app/accessibility/OwnInterface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace tilgomat {

namespace {

constexpr int restMilliseconds = 500;

// An accessible object without a widget: it occupies no pixel and takes no
// input, so nothing on screen changes for it.
class VirtualObject : public QAccessibleInterface {
public:
    explicit VirtualObject(QWidget& window) : window(&window) {}

    // The QPointer turns null once the window is destroyed, which makes both objects report
    // themselves invalid.
    bool isValid() const override { return !window.isNull(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The notification is the region's single child, so it is index 0 and anything else is not
        // a child.
        return child && child == onlyChild ? 0 : -1;
    }
    int childCount() const override { return onlyChild ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? onlyChild : nullptr;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }

    QPointer<QWidget> window;
    QAccessibleInterface* onlyChild = nullptr;
};

} // namespace

// Holds the notification; its parent is the window.
class Announcer::Region final : public VirtualObject {
public:
    using VirtualObject::VirtualObject;
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(window.data());
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
};

// Shown with the text to say, hidden again before the next one: each
// appearance is spoken.
class Announcer::Notification final : public VirtualObject {
public:
    Notification(QWidget& window, Region& region) : VirtualObject(window), region(region) {}
    QAccessibleInterface* parent() const override { return &region; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? said : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !shown;
        return state;
    }

    void Show(const QString& text)
    {
        if (shown) {
            shown = false;
            // Hiding first makes the next show a new appearance even when an earlier text is still
            // shown.
            QAccessibleEvent hide(this, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&hide);
        }
        said = text;
        // Makes a screen reader forget the name it may hold from before.
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        shown = true;
        QAccessibleEvent show(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&show);
    }

private:
    Region& region;
    QString said;
    bool shown = false;
};

Announcer::Announcer(QWidget& window)
    : QObject(&window), region(new Region(window)), notification(new Notification(window, *region))
{
    MarkForOwnInterface(window, OwnInterface::AnnouncingWindow);
    // Links the notification in before either object is registered, so the region already reports
    // its child when first queried.
    region->onlyChild = notification;
    QAccessible::registerAccessibleInterface(region);
    QAccessible::registerAccessibleInterface(notification);
    rest.setSingleShot(true);
    rest.setInterval(restMilliseconds);
    // The waiting text is handed to the notification and cleared in one step, so a timeout speaks
    // it only once.
    connect(&rest, &QTimer::timeout, this,
            [this] { notification->Show(std::exchange(waiting, QString())); });
}

Announcer::~Announcer()
{
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(notification));
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(region));
}

QAccessibleInterface* Announcer::StatusRegion() const
{
    return region;
}

void Announcer::AnnounceWhenResting(const QString& text)
{
    waiting = text;
    // Restarting a running timer pushes the announcement back: three calls 200 ms apart speak only
    // the third text, 500 ms after it.
    rest.start();
}

void Announcer::AnnounceNow(const QString& text)
{
    notification->Show(text);
}

void Announcer::AnnounceInsteadOfWaiting(const QString& text)
{
    rest.stop();
    // Clearing the waiting text keeps a stopped announcement from being spoken by a later timeout.
    waiting.clear();
    notification->Show(text);
}

namespace {

class AccessibleAnnouncingWindow final : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncingWindow(QWidget& window)
        : QAccessibleWidget(&window)
    {
    }

    // The region follows the widget's own children: with 3 widget children it is index 3 and the
    // count is 4.
    int childCount() const override { return QAccessibleWidget::childCount() + (Region() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        QAccessibleInterface* region = Region();
        return region && index == QAccessibleWidget::childCount() ? region
                                                                  : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        QAccessibleInterface* region = Region();
        return region && child == region ? QAccessibleWidget::childCount()
                                         : QAccessibleWidget::indexOfChild(child);
    }

private:
    // Looked up on every call: the window may be asked before its announcer exists.
    QAccessibleInterface* Region() const
    {
        // The announcer is created with the window as its QObject parent, so it is found among the
        // direct children.
        const auto* announcer = widget()->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
        return announcer ? announcer->StatusRegion() : nullptr;
    }
};

} // namespace

QAccessibleInterface* CreateAccessibleAnnouncingWindow(QWidget& window)
{
    return new AccessibleAnnouncingWindow(window);
}

} // namespace tilgomat
