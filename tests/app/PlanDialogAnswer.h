#pragma once
// The plan window's menu entries by their text, and the dialogs they open
// answered as a user does: a field reached with Tab, typed over, and
// Return or Escape.
#include "support/ModalWatch.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QtTest/QTest>

#include <utility>

// The entry of the list's menu whose text begins so.
inline QAction* MenuEntry(const QAbstractItemView& list, const QString& beginning)
{
    for (QAction* action : list.actions()) {
        if (action->text().startsWith(beginning))
            return action;
    }
    return nullptr;
}

// Answers the next dialog: types each text into the field of that
// accessible name, then ends with the key. What the first field showed
// when the dialog opened is kept.
class DialogAnswer {
public:
    DialogAnswer(QList<std::pair<QString, QString>> typed, Qt::Key end)
    {
        StartWatch(watch, [this, typed, end] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Keys go where the focus is, and only the active window has
            // it: a field reached with Tab is selected whole only there.
            if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog)
                return;
            watch.stop();
            title = dialog->windowTitle();
            QWidget* last = dialog;
            for (const auto& [name, text] : typed) {
                for (auto* field : dialog->findChildren<QAbstractSpinBox*>()) {
                    if (field->accessibleName() != name)
                        continue;
                    if (last == dialog)
                        firstShown = field->text();
                    // Reached with Tab, a number field is selected whole,
                    // a month field from its month.
                    field->clearFocus();
                    field->setFocus(Qt::TabFocusReason);
                    QTest::keyClicks(field, text);
                    last = field;
                }
            }
            QTest::keyClick(last, end);
        });
    }

    QString title;
    QString firstShown;

private:
    QTimer watch;
};
