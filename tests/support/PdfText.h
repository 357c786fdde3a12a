#pragma once
// A PDF read back with Debian's poppler-utils (pdfinfo, pdftotext), as a
// user's viewer would show it.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Output of a poppler tool, or a failure text in `error`.
inline QString ToolOutput(const QString& program, const QStringList& arguments, QString& error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        error = program + " failed (" + process.errorString()
            + "); scripts/setup.sh installs poppler-utils";
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PdfText {
    int pageCount = 0;
    QString pageSize;   // "595.276 x 841.89 pts (A4)"
    QStringList pages;   // the text of each page, white space runs made single blanks
    QString error;
};

inline PdfText ReadPdf(const QString& fileName)
{
    PdfText pdf;
    const QString info = ToolOutput("pdfinfo", {fileName}, pdf.error);
    if (!pdf.error.isEmpty())
        return pdf;
    const QRegularExpression pages(R"(^Pages:\s+(\d+)$)", QRegularExpression::MultilineOption);
    const QRegularExpression size(R"(^Page size:\s+(.+)$)", QRegularExpression::MultilineOption);
    pdf.pageCount = pages.match(info).captured(1).toInt();
    pdf.pageSize = size.match(info).captured(1).trimmed();
    const QString text = ToolOutput("pdftotext", {"-layout", "-enc", "UTF-8", fileName, "-"}, pdf.error);
    for (const QString& page : text.split(u'\f', Qt::SkipEmptyParts)) {
        QStringList lines;
        for (const QString& line : page.split(u'\n', Qt::SkipEmptyParts))
            lines << line.simplified();
        pdf.pages << lines.join(u'\n');
    }
    return pdf;
}

// A word of a page and where it stands, in points from the top left.
struct PdfWord {
    QString text;
    double left, top, right, bottom;
};

// The words of every page in turn as poppler finds them (pdftotext -bbox).
inline QList<PdfWord> PdfWords(const QString& fileName, QString& error, const QStringList& pages = {})
{
    const QString html = ToolOutput("pdftotext", QStringList{"-bbox"} + pages + QStringList{fileName, "-"}, error);
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PdfWord> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        words.append({found.captured(5), found.captured(1).toDouble(), found.captured(2).toDouble(),
                      found.captured(3).toDouble(), found.captured(4).toDouble()});
    }
    return words;
}

inline QList<PdfWord> FirstPageWords(const QString& fileName, QString& error)
{
    return PdfWords(fileName, error, {"-f", "1", "-l", "1"});
}

// The plan's months as they read in the text of a page: the month number,
// the month it falls due and six German amounts.
inline int PlanRowsIn(const QString& pageText)
{
    static const QRegularExpression row(R"(^\d+ \d\d\.\d{4}( -?\d{1,3}(\.\d{3})*,\d\d){6}$)",
                                        QRegularExpression::MultilineOption);
    int rows = 0;
    for (auto match = row.globalMatch(pageText); match.hasNext(); match.next())
        ++rows;
    return rows;
}

// The "Seite N von M" of every page, as "N/M".
inline QStringList PageNumbersIn(const PdfText& pdf)
{
    static const QRegularExpression number(R"(Seite (\d+) von (\d+))");
    QStringList numbers;
    for (const QString& page : pdf.pages) {
        const QRegularExpressionMatch match = number.match(page);
        numbers << (match.hasMatch() ? match.captured(1) + "/" + match.captured(2) : QString());
    }
    return numbers;
}
