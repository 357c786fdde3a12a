/*
 * Shows a message in a modal plain-text box after normalizing its line breaks.
 */
#include "widgets/MessageBox.h"

#include <QApplication>

namespace tilgomat {

void ShowMessageBox(const QString& title, QString text, QMessageBox::Icon icon,
                    const std::function<void(QMessageBox&)>& prepare)
{
    // CR LF is replaced before a lone CR, otherwise each pair would become two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QMessageBox box(icon, title, QString(), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (prepare)
        prepare(box);
    box.setText(text);
    box.exec();
}

} // namespace tilgomat
