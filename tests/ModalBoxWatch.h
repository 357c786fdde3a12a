#pragma once
// Watches for modal message boxes while a UI test runs. An expected box is
// captured and closed with OK; an unexpected one is recorded and closed, so
// the test fails instead of hanging in the box's own loop.
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <vector>

struct CapturedMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QString ownerTitle;
};

class ModalBoxWatch : public QObject {
public:
    ModalBoxWatch()
    {
        pollTimer.setInterval(10);
        QObject::connect(&pollTimer, &QTimer::timeout, this, [this] { CloseModalBox(); });
        pollTimer.start();
    }

    void ExpectBox() { ++expectedBoxes; }

    std::vector<CapturedMessageBox> captured;
    QStringList unexpected;

private:
    void CloseModalBox()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (expectedBoxes > 0 && box) {
            --expectedBoxes;
            captured.push_back(CapturedMessageBox{
                box->windowTitle(), box->text(), box->icon(),
                box->parentWidget() ? box->parentWidget()->windowTitle() : QString()});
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
