#pragma once
#include <QMessageBox>
#include <QString>

namespace tilgomat {

// A modal box with one OK button, owned by the program's window that is
// active now (none when another program has the foreground). A CR, LF or
// CR LF in the text breaks the line, and the text is never taken for markup.
void ShowMessageBox(const QString& title, QString text, QMessageBox::Icon icon);

} // namespace tilgomat
