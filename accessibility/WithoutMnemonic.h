#pragma once
#include <QString>

namespace tilgomat {

// A control's text as it is read: "&Drucken …" is "Drucken …", and "&&"
// stands for one "&".
inline QString WithoutMnemonic(const QString& text)
{
    QString read;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == QLatin1Char('&') && ++index == text.size())
            break;
        read += text[index];
    }
    return read;
}

} // namespace tilgomat
