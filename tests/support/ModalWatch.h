#pragma once
// Watching for the modal dialogs and menus a UI test opens: the one way the
// tests look into the event loop that a dialog's exec() or a menu's popup
// runs, which the test itself waits on.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

// Calls `look` every 10 ms (or `interval`), also inside the loops of the
// dialogs and menus that a key or a click opens, until `look` stops the
// watch.
inline void StartWatch(QTimer& watch, std::function<void()> look,
                       std::chrono::milliseconds interval = std::chrono::milliseconds(10))
{
    watch.setInterval(interval);
    QObject::connect(&watch, &QTimer::timeout, std::move(look));
    watch.start();
}

struct CapturedMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QString ownerTitle;
    QFont font;
};

// Watches for modal dialogs while a UI test runs. An expected message box is
// captured and closed with OK; an unexpected dialog is recorded and closed,
// so the test fails instead of hanging in the dialog's own loop. Modal
// windows of the program that are no dialogs (the plan window) are left to
// the test.
class ModalBoxWatch : public QObject {
public:
    ModalBoxWatch()
    {
        StartWatch(pollTimer, [this] { CloseModalBox(); });
    }

    void ExpectBox() { ++expectedBoxes; }

    std::vector<CapturedMessageBox> captured;
    QStringList unexpected;

private:
    void CloseModalBox()
    {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal)
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (expectedBoxes > 0 && box) {
            --expectedBoxes;
            captured.push_back(CapturedMessageBox{
                box->windowTitle(), box->text(), box->icon(),
                box->parentWidget() ? box->parentWidget()->windowTitle() : QString(),
                box->font()});
        } else {
            unexpected << modal->windowTitle();
        }
        if (box)
            box->done(QMessageBox::Ok);
        else
            modal->close();
    }

    QTimer pollTimer;
    int expectedBoxes = 0;
};
