#pragma once
// A finished action is said before the screen reader reads the window again.
//
// Orca 43 queues a notification behind whatever it is saying, and a key
// stops it all. When a dialog closes, its end stops Orca's speech, then
// Orca reads the window it returns to and the control that takes the focus,
// at a voice's pace some half a minute for the plan and its row; a
// confirmation shown after that waits behind all of it, and the user's next
// key throws it away unheard. Shown as the focus comes back into the window,
// after the dialog's end and before the control's focus is reported, it is
// the first thing said after the window's title.
#include <QObject>
#include <QString>

class QWidget;

namespace tilgomat {

class Announcer;

class ConfirmationBeforeReread final : public QObject {
public:
    // Said through the window's announcer; owned by the window.
    ConfirmationBeforeReread(QWidget& window, Announcer& announcer);

    // Said at once while the focus is in the window, otherwise when it
    // comes back into it.
    void Confirm(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    Announcer& announcer;
    QString waiting;
};

} // namespace tilgomat
