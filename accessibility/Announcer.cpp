#include "accessibility/Announcer.h"

#include "accessibility/AccessibleControls_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <utility>
#include <vector>

namespace tilgomat {

namespace {

// Longer than the pause between two keys of someone typing at an ordinary
// pace (0.55 s), so a number typed in one go is announced once, whole.
constexpr int restMilliseconds = 1000;

// An accessible object without a widget: it occupies no pixel and takes no
// input, so nothing on screen changes for it.
class VirtualObject : public QAccessibleInterface {
public:
    explicit VirtualObject(QWidget& window) : window(&window) {}

    bool isValid() const override { return !window.isNull(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t index = 0; index < children.size(); ++index) {
            if (children[index] == child)
                return static_cast<int>(index);
        }
        return -1;
    }
    int childCount() const override { return static_cast<int>(children.size()); }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? children[static_cast<std::size_t>(index)]
                                                  : nullptr;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }

    QPointer<QWidget> window;
    std::vector<QAccessibleInterface*> children;
};

} // namespace

// Holds the notifications; its parent is the window.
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

// Shown with the text to say, hidden again when the next text appears:
// each appearance is spoken.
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

    void Hide()
    {
        if (!shown)
            return;
        shown = false;
        QAccessibleEvent hide(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hide);
    }

    void Show(const QString& text)
    {
        Hide();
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

Announcer::Announcer(QWidget& window) : QObject(&window), region(new Region(window))
{
    MarkForOwnInterface(window, OwnInterface::AnnouncingWindow);
    QAccessible::registerAccessibleInterface(region);
    for (Notification*& notification : notifications) {
        notification = new Notification(window, *region);
        region->children.push_back(notification);
        QAccessible::registerAccessibleInterface(notification);
    }
    rest.setSingleShot(true);
    rest.setInterval(restMilliseconds);
    connect(&rest, &QTimer::timeout, this, [this] {
        // An edit that ends where it began (a digit typed and deleted again)
        // has nothing new to say. Anything else the user heard meanwhile, a
        // button's or a menu's words, makes the results news again.
        const QString text = std::exchange(waiting, QString());
        if (text != LastSaid())
            Say(text);
    });
}

Announcer::~Announcer()
{
    for (Notification* notification : notifications)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(notification));
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(region));
}

QString& Announcer::LastSaid()
{
    static QString said;
    return said;
}

// The notifications take turns: a screen reader that reads a notification
// only after the next text has appeared still finds the text it was shown
// with, on the object it was told about.
void Announcer::Say(const QString& text)
{
    LastSaid() = text;
    notifications[turn]->Hide();
    turn = (turn + 1) % notifications.size();
    notifications[turn]->Show(text);
}

QAccessibleInterface* Announcer::StatusRegion() const
{
    return region;
}

void Announcer::AnnounceWhenResting(const QString& text)
{
    waiting = text;
    rest.start();
}

void Announcer::AnnounceNow(const QString& text)
{
    Say(text);
}

void Announcer::AnnounceInsteadOfWaiting(const QString& text)
{
    rest.stop();
    waiting.clear();
    Say(text);
}

namespace {

// Qt's own interface for a window, with the announcer's status region as
// its last child, so a screen reader finds the notification in the tree.
class AccessibleAnnouncingWindow final : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncingWindow(QWidget& window)
        : QAccessibleWidget(&window)
    {
    }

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
