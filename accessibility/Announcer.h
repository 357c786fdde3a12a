#pragma once
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <cstddef>

class QAccessibleInterface;
class QWidget;

namespace tilgomat {

// Says a text through the screen reader without moving the focus.
//
// Qt 6.4 has no announcement event, and Orca 43 cannot speak Qt's changes of
// a name or description: Qt sends them without the new text. What Orca does
// speak is a notification that appears, so the window gets such objects
// that nobody sees: accessible objects only, inside an equally invisible
// status region (which spares the user the word "notification" before every
// text).
//
// Can go from Qt 6.8: QAccessibleAnnouncementEvent says a text directly
// (docs/behaviour.md, "Announcements are notifications that nobody sees").
class Announcer final : public QObject {
    Q_OBJECT

public:
    // Create it before the window's accessible interface is first asked for:
    // only then is the window's interface the one that shows the region.
    explicit Announcer(QWidget& window);
    ~Announcer() override;
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // A result, said once the caller has stopped calling for a second, so
    // typing and dragging are not talked over; the last text wins, and it
    // is left unsaid only when it is what the user heard last, from
    // whichever announcement of whichever window.
    void AnnounceWhenResting(const QString& text);
    // Said at once, every time: a finished action is news however often it
    // is done, and silence would sound like a cancelled one. A text waiting
    // for rest is still said when it is due.
    void AnnounceNow(const QString& text);
    // Said at once in place of a text waiting for rest.
    void AnnounceInsteadOfWaiting(const QString& text);

    // The status region with the notifications, a child of the window.
    QAccessibleInterface* StatusRegion() const;

private:
    class Region;
    class Notification;

    void Say(const QString& text);
    // What the user heard last from the program, whichever window's
    // announcer said it: the user has one pair of ears for all of them.
    static QString& LastSaid();

    QTimer rest;
    QString waiting;
    Region* region;
    std::array<Notification*, 2> notifications{};
    std::size_t turn = 0;  // the one shown last
};

} // namespace tilgomat
