#include "app/AboutText.h"

#include "app/AboutTextLocation.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace tilgomat {

namespace {

// The bytes 0x80 to 0x9F of Windows-1252; the five it leaves undefined
// show as the replacement character. All other bytes equal their code point.
constexpr std::array<char16_t, 32> windows1252High{
    u'\u20AC', u'\uFFFD', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\uFFFD', u'\u017D', u'\uFFFD',
    u'\uFFFD', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\uFFFD', u'\u017E', u'\u0178',
};

} // namespace

std::string LoadAboutText(const QString& programDirectory)
{
    // Opened by its full path, never from the directory the program was
    // started in.
    const QString path = AboutTextPath(programDirectory);
    QFile file(path);
    // Only a plain file can be the about text: a directory of that name is
    // missing text, and opening a pipe would wait for a writer for ever.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::string(AboutTextMissing);
    // Longer files are cut to the capacity; bytes the read does not deliver
    // stay blanks.
    const auto length = static_cast<std::size_t>(
        std::clamp<qint64>(file.size(), 0, static_cast<qint64>(AboutTextCapacity)));
    std::string text(length, ' ');
    if (length > 0)
        file.read(text.data(), static_cast<qint64>(length));
    return text;
}

QString AboutTextForDisplay(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text.append(code >= 0x80 && code <= 0x9F ? QChar(windows1252High[code - 0x80])
                                                 : QChar(code));
    }
    return text;
}

} // namespace tilgomat
