#include "accessibility/AccessibleControls_p.h"

#include <QRegularExpression>
#include <QStringList>

namespace tilgomat {

namespace {

// A lone dash is a minus in a formula, after an "=" in the same clause, and
// otherwise a pause between two parts, "Tilgomat - Annuitätendarlehn".
QString DashesInWords(const QString& line)
{
    static const QRegularExpression dash(QStringLiteral(R"(\s+[-–]\s+)"));
    QString spoken;
    qsizetype done = 0;
    for (auto match = dash.globalMatch(line); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString before = line.mid(done, found.capturedStart() - done);
        spoken += before;
        const QString clause = spoken.mid(spoken.lastIndexOf(u',') + 1);
        spoken += clause.contains(u'=') ? QStringLiteral(" minus ") : QStringLiteral(", ");
        done = found.capturedEnd();
    }
    return spoken + line.mid(done);
}

QString SpokenLine(QString line)
{
    struct Rule {
        QRegularExpression pattern;
        QString words;
    };
    static const Rule beforeDashes[] = {
        // A list's dash at the start of a line.
        {QRegularExpression(QStringLiteral(R"(^(\s*)[-–•]\s+)")), QStringLiteral("\\1")},
        // A decimal point in a figure with one or two decimals, "0.10";
        // a date ("03.2027") and a German grouping ("65.000") keep theirs.
        {QRegularExpression(QStringLiteral(R"((?<![\d.])(\d+)\.(\d{1,2})(?!\d)(?!\.\d))")),
         QStringLiteral("\\1,\\2")},
        {QRegularExpression(QStringLiteral(R"(\s*%)")), QStringLiteral(" Prozent")},
        // A unit in brackets, "[Euro]", and per year or per anything else.
        {QRegularExpression(QStringLiteral(R"(\s*\[([^\]]*)\])")), QStringLiteral(" in \\1")},
        {QRegularExpression(QStringLiteral(R"((?<=\S)/a\b)")), QStringLiteral(" pro Jahr")},
        {QRegularExpression(QStringLiteral(R"((?<=\S)/(?=\S))")), QStringLiteral(" pro ")},
        // Arithmetic between words.
        {QRegularExpression(QStringLiteral(R"(\s+/\s+)")), QStringLiteral(" durch ")},
        {QRegularExpression(QStringLiteral(R"((?<=\s)x(?=\s))")), QStringLiteral("mal")},
    };
    static const Rule afterDashes[] = {
        // Brackets and colons become pauses, then the pauses are tidied.
        {QRegularExpression(QStringLiteral(R"([()])")), QStringLiteral(", ")},
        {QRegularExpression(QStringLiteral(R"(:(?=\s|$))")), QStringLiteral(",")},
        {QRegularExpression(QStringLiteral(R"(\s*,(\s*,)*)")), QStringLiteral(",")},
        {QRegularExpression(QStringLiteral(R"(,\s*(?=[.!?]|$))")), QString()},
        {QRegularExpression(QStringLiteral(R"(^(\s*),)")), QStringLiteral("\\1")},
        {QRegularExpression(QStringLiteral(R"((?<=\S) {2,})")), QStringLiteral(" ")},
    };
    for (const Rule& rule : beforeDashes)
        line.replace(rule.pattern, rule.words);
    line = DashesInWords(line);
    for (const Rule& rule : afterDashes)
        line.replace(rule.pattern, rule.words);
    return line;
}

} // namespace

QString SpokenLines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = SpokenLine(line);
    return lines.join(u'\n');
}

} // namespace tilgomat
