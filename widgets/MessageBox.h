#pragma once
#include <QMessageBox>
#include <QString>

#include <functional>

namespace tilgomat {

// A modal box with one OK button, owned by the program's window that is
// active now (none when another program has the foreground). A CR, LF or
// CR LF in the text breaks the line, and the text is never taken for markup.
// prepare, if given, sees the box before its text is set.
void ShowMessageBox(const QString& title, QString text, QMessageBox::Icon icon,
                    const std::function<void(QMessageBox&)>& prepare = {});

} // namespace tilgomat
