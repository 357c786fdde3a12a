#include "widgets/MessageBox.h"

#include <QApplication>

namespace tilgomat {

void ShowMessageBox(const QString& title, QString text, QMessageBox::Icon icon)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace tilgomat
