// The plan's rows on the clipboard: tab-separated text and an HTML table,
// amounts with the desktop's decimal separator. Runs under CTest with
// LC_ALL=C and with LC_ALL=de_DE.UTF-8.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest/QTest>

#include "ExportFixture.h"

using namespace exportfixture;

namespace {

// Wraps each cell in the given tag, so {"1", "2"} with "td" gives "<tr><td>1</td><td>2</td></tr>";
// the HTML checks below match this exact text.
QString HtmlRow(const QStringList& cells, const QString& tag)
{
    QString html = "<tr>";
    for (const QString& cell : cells)
        html += "<" + tag + ">" + cell + "</" + tag + ">";
    return html + "</tr>";
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    // The whole plan has the titles first; a single row comes alone, to be
    // pasted under others. The list itself keeps its points.
    void copiesRowsInTheDesktopStyle_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("row");   // -1: the whole plan
        QTest::addColumn<QStringList>("expectedRow");
        // expectedRow stays empty for the whole plan, whose first and last rows come from firstRow
        // and lastRow.
        QTest::newRow("C, whole plan") << "C" << -1 << QStringList{};
        QTest::newRow("C, first row") << "C" << 0 << firstRow;
        QTest::newRow("de_DE, whole plan") << "de_DE" << -1 << QStringList{};
        // 178 is the last row's index, since the plan has startUpRows = 179 rows.
        QTest::newRow("de_DE, last row") << "de_DE" << 178 << lastRow;
        QTest::newRow("desktop, whole plan") << "desktop" << -1 << QStringList{};
        QTest::newRow("desktop, last row") << "desktop" << 178 << lastRow;
    }

    void copiesRowsInTheDesktopStyle()
    {
        QFETCH(QString, locale);
        QFETCH(int, row);
        QFETCH(QStringList, expectedRow);
        const LocaleForRow rowLocale(locale);
        // Only the "desktop" row can reach this, when LC_ALL is neither C, POSIX, en_ nor de_DE;
        // the other two names always set a separator.
        if (rowLocale.decimalSeparator.isEmpty())
            QSKIP("LC_ALL names no locale this test knows; CTest sets it");
        const QString& separator = rowLocale.decimalSeparator;
        const ExportedPlan plan;
        // Clearing first makes the checks below see only what this Copy put there.
        QGuiApplication::clipboard()->clear();
        const bool wholePlan = row < 0;

        if (wholePlan)
            plan.exporter->Copy({0, startUpRows}, ColumnTitles::Included);
        else
            plan.exporter->Copy({row, 1}, ColumnTitles::Left);

        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        // Because of the final line feed, split leaves an empty last element: the whole plan gives
        // 181 parts, one title line, 179 rows and the empty one.
        const QStringList lines = copied->text().split(u'\n');
        QCOMPARE(lines.last(), QString());   // every line ends with a line feed
        const int titleLines = wholePlan ? 1 : 0;
        QCOMPARE(lines.size() - 1 - titleLines, wholePlan ? startUpRows : 1);
        if (wholePlan)
            QCOMPARE(lines[0], planTitles.join(u'\t'));
        const QStringList& first = wholePlan ? firstRow : expectedRow;
        const QStringList& last = wholePlan ? lastRow : expectedRow;
        QCOMPARE(lines[titleLines], JoinedRow(first, "\t", separator));
        // lines.size() - 2 is the last data line, because the element after it is empty.
        QCOMPARE(lines[lines.size() - 2], JoinedRow(last, "\t", separator));

        const QString html = copied->html();
        QCOMPARE(html.contains(HtmlRow(planTitles, "th")), wholePlan);
        QCOMPARE(html.contains("<th>"), wholePlan);
        QVERIFY2(html.contains(HtmlRow(JoinedRow(first, "\n", separator).split('\n'), "td")),
                 qPrintable(html.left(400)));
        QVERIFY(html.contains(HtmlRow(JoinedRow(last, "\n", separator).split('\n'), "td")));
        // One <tr> per text line: 180 for the whole plan (titles and rows), 1 for a single row.
        QCOMPARE(html.count("<tr>"), lines.size() - 1);

        // After the copy, the model still shows the point whatever the default locale; column 6 of
        // row 0 is the Restschuld.
        QCOMPARE(plan.model->index(0, 6).data().toString(), QString("64743.75"));
    }
};

QTEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
