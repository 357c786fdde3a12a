// Copy, CSV, workbook, PDF and print of the plan, on a list that shows the
// program's own plan model of the start-up inputs (and of other plans where
// a case needs them). Runs twice under CTest: with LC_ALL=C and with
// LC_ALL=de_DE.UTF-8.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QProgressDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#endif

#include "ModalBoxWatch.h"
#include "PdfText.h"
#include "WorkbookCells.h"
#include "app/PlanModel.h"
#include "loan/LoanParameters.h"
#include "loan/NumberText.h"
#include "loan/Schedule.h"
#include "loan/YearlySums.h"
#include "planexport/PlanExportMenu.h"

using namespace tilgomat;

namespace {

// The seven column titles of the list, in order; the whole-plan copy and the CSV begin with them,
// joined by the field separator.
const QStringList planTitles{"Nr.",  "Schuld",    "Zahlung",   "Tilgung",
                             "Zins", "Zins Ges.", "Restschuld"};

// What the list shows in the first and, below, the last month of the start-up plan, always with a
// decimal point; the tests swap the point for the separator they expect.
const QStringList firstRow{"1", "65000.00", "500.00", "256.25", "243.75", "243.75", "64743.75"};
const QStringList lastRow{"179", "293.44", "294.54", "293.44", "1.10", "24294.53", "0.00"};
// Months in the start-up plan; the last row above carries number 179 and a Restschuld of 0.00.
constexpr int startUpRows = 179;

// Credit and yearly payment as typed text, then the rate in hundredths of a percent (450 shows as
// "4,50 %" in the PDF header), then the years of fixed interest.
const LoanInputs startUpInputs{"65000", "6000", 450, 10};
// Paid off in month 21, so the second year is partial.
const LoanInputs partialYearInputs{"10000", "6000", 450, 1};
// Paid off in the first month.
const LoanInputs oneMonthInputs{"500", "6002.4", 450, 10};
// 0.10 % with a payment a hair above the first month's interest.
const LoanInputs longestInputs{"16777211", "16783.21", 10, 10};
// Rows in the plan of longestInputs; cancelledPdfLeavesNoFile checks this count before it relies
// on the PDF running long enough for the progress dialog.
constexpr int longestRows = 93849;

// The plan the program shows for these inputs.
Schedule PlanOf(const LoanInputs& inputs)
{
    // Built the way the program builds its plan: the inputs are parsed, then scheduled in Plan
    // mode into an empty schedule.
    Schedule plan;
    BuildSchedule(ParseLoanInputs(inputs), ScheduleMode::Plan, plan);
    return plan;
}

// The plan list as the plan window shows it: the program's model of the
// plan in a table view with one row selectable at a time, and its export
// menu.
struct PlanListFixture {
    // The list is created as the window's child, so destroying the window at the end of a test
    // also frees the list and what it holds. The members must keep this order, because the model's
    // initializer uses list, which is declared above it.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QTableView* list = new QTableView(window.get());
    PlanModel* model;   // owned by the list
    PlanExportMenu* menu = nullptr;

    // firstRateMonth is the month of 2027 in which the first rate falls due; it reaches the export
    // through the PlanSummary and dates the PDF and the workbook.
    explicit PlanListFixture(const LoanInputs& inputs = startUpInputs, int firstRateMonth = 1)
        : model(new PlanModel(PlanOf(inputs), list))
    {
        list->setModel(model);
        // The list selects one whole row at a time, so "Zeile kopieren" never has more than one
        // row to copy.
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->resize(473, 535);
        window->resize(473, 535);
        // The export's entries are then found among the list's own actions, which Action searches.
        menu = InstallPlanExport(*list, PlanSummary{ParseLoanInputs(inputs), CalendarMonth{2027, firstRateMonth}});
        // The window is shown so that it can become active; shortcuts and key clicks reach only
        // the focus of an active window.
        window->show();
    }

    // A negative row clears the selection and leaves no row to copy; any other value selects that
    // row whole.
    void SelectRow(int row) const
    {
        if (row < 0)
            list->clearSelection();
        else
            list->selectRow(row);
    }

    // Matches the whole text, including the "&" that marks the accelerator, so callers must pass
    // "Zeile &kopieren" as written; returns nullptr when no entry has that text.
    QAction* Action(const QString& text) const
    {
        for (QAction* action : list->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
};

// Joins what the list shows in one row with the given separator, the
// decimal point swapped for `decimalSeparator`.
QString JoinedRow(const QStringList& cells, const QString& separator, const QString& decimalSeparator)
{
    // Works on a copy so the caller's expected cells keep their points. For example, firstRow with
    // a tab and "," gives "1\t65000,00\t500,00\t256,25\t243,75\t243,75\t64743,75"; the "Nr." cell
    // has no point and stays as it is.
    QStringList local = cells;
    for (QString& cell : local)
        cell.replace(u'.', decimalSeparator);
    return local.join(separator);
}

// A CSV line of the cells: where the decimal separator is a comma every
// amount is quoted, so no importer splits it.
QString CsvRow(const QStringList& cells, const QString& fieldSeparator, const QString& decimalSeparator)
{
    // Joining with a line feed and splitting again reuses JoinedRow's swap for each cell; no cell
    // holds a line feed, so the text splits back into the same seven fields.
    QStringList fields = JoinedRow(cells, "\n", decimalSeparator).split('\n');
    // The loop starts at 1, so the month number is never quoted. With "," the first row becomes
    // 1;"65000,00";"500,00";… and with "." no field is quoted.
    for (qsizetype field = 1; field < fields.size(); ++field) {
        if (decimalSeparator == ",")
            fields[field] = '"' + fields[field] + '"';
    }
    return fields.join(fieldSeparator);
}

// A figure as the list shows it, in cents.
qint64 ListedCents(const QAbstractItemModel& plan, int row, int column)
{
    // Drops the point and reads the rest as an integer, so the text must have exactly two
    // decimals: "64743.75" gives 6474375 and "293.44" gives 29344.
    return plan.index(row, column).data().toString().remove('.').toLongLong();
}

QString GermanAmount(qint64 cents)
{
    // Cents pass through a double and come out with two decimals and German grouping: 2429453
    // becomes "24.294,53".
    return QLocale(QLocale::German, QLocale::Germany).toString(double(cents) / 100.0, 'f', 2);
}

// The yearly sums as a clerk forms them from the list, for a plan whose
// first rate falls due in `firstRateMonth` of 2027: per calendar year how
// far the listed Restschuld fell and the listed "Zins Ges." rose, and the
// two together; the totals from the first and the last row.
struct ListedYear {
    int year;
    // How many plan months fall into this year; the first and last years may hold fewer than 12.
    int months;
    // Index of the year's last month in the list; that row's Restschuld and Zins Ges. close the
    // year.
    int lastRow;
    std::array<qint64, 3> sums;   // Zahlung, Tilgung, Zins
};

struct ListedYears {
    std::vector<ListedYear> years;
    // Credit paid back, interest, and their sum over the whole plan, in the same order as the
    // yearly sums.
    std::array<qint64, 3> totals{};
};

ListedYears ListedPerCalendarYear(const QAbstractItemModel& plan, int firstRateMonth)
{
    ListedYears listed;
    for (int row = 0; row < plan.rowCount(); ++row) {
        // Row n falls due n months after the first rate, so its year is 2027 plus the whole years
        // that have passed. With firstRateMonth 7, rows 0 to 5 give 2027 and row 6 gives 2027 + 12
        // / 12 = 2028, so the first year has 6 months.
        const int year = 2027 + (firstRateMonth - 1 + row) / 12;
        // Rows come in order, so a new year starts exactly when the computed year differs from the
        // last one kept.
        if (listed.years.empty() || listed.years.back().year != year)
            listed.years.push_back({year, 0, row, {}});
        ++listed.years.back().months;
        listed.years.back().lastRow = row;
    }
    // An empty plan has no first row to read the credit from.
    if (listed.years.empty())
        return listed;
    // The credit is the first month's Schuld, in column 1.
    const qint64 credit = ListedCents(plan, 0, 1);
    qint64 debtBefore = credit;
    qint64 interestBefore = 0;
    for (ListedYear& year : listed.years) {
        const qint64 debtAfter = ListedCents(plan, year.lastRow, 6);
        const qint64 interestAfter = ListedCents(plan, year.lastRow, 5);
        // Tilgung is how far the Restschuld (column 6) fell over the year, Zins how far Zins Ges.
        // (column 5) rose, and Zahlung both together. For example, a year whose debt falls by
        // 470308 cents while its interest rises by 129692 paid 600000.
        year.sums = {debtBefore - debtAfter + interestAfter - interestBefore, debtBefore - debtAfter,
                     interestAfter - interestBefore};
        // Each year starts where the previous one ended, so the yearly sums add up to the totals.
        debtBefore = debtAfter;
        interestBefore = interestAfter;
    }
    // After the loop, debtBefore holds the last Restschuld and interestBefore the last Zins Ges.
    // For the start-up plan this gives 6500000 - 0 + 2429453 = 8929453, then 6500000 and 2429453
    // cents, which is the row "Summe 89.294,53 65.000,00 24.294,53".
    listed.totals = {credit - debtBefore + interestBefore, credit - debtBefore, interestBefore};
    return listed;
}

// The overview's rows as the PDF's text shows them.
QStringList OverviewLines(const QAbstractItemModel& plan, const ListedYears& listed)
{
    QStringList lines;
    for (const ListedYear& year : listed.years) {
        // Year, months, the three sums and the year's last Restschuld, separated by single spaces,
        // as the PDF's text shows them.
        lines << QString("%1 %2 %3 %4 %5 %6").arg(year.year).arg(year.months)
                     .arg(GermanAmount(year.sums[0]), GermanAmount(year.sums[1]), GermanAmount(year.sums[2]),
                          GermanAmount(ListedCents(plan, year.lastRow, 6)));
    }
    // The Summe row has neither a month count nor a Restschuld.
    lines << "Summe " + GermanAmount(listed.totals[0]) + " " + GermanAmount(listed.totals[1]) + " "
            + GermanAmount(listed.totals[2]);
    return lines;
}

// Both lines keep their line feeds, so a page matches only where the heading and the column titles
// stand as consecutive whole lines.
const QString overviewHeading = "Jahresübersicht\nJahr Monate Zahlung Tilgung Zins Restschuld\n";

// The overview's rows on each page, in order, after checking that every
// page holding some starts with the overview's heading and column titles.
QStringList OverviewRowsOnPages(const QStringList& pages)
{
    // A row begins with a four-digit year and a month count, or with "Summe", and is followed by
    // three German amounts. Plan months cannot match: in "1261 07.2132 …" the count "07" is
    // followed by a point, not a space.
    static const QRegularExpression overviewRow(R"(^(\d{4} \d{1,2}|Summe)( -?\d{1,3}(\.\d{3})*,\d\d){3}.*$)",
                                                QRegularExpression::MultilineOption);
    QStringList rows;
    for (const QString& page : pages) {
        // Only the first heading on a page counts; a row standing above it, or on a page without
        // one, is reported.
        const qsizetype heading = page.indexOf(overviewHeading);
        for (auto match = overviewRow.globalMatch(page); match.hasNext();) {
            const QRegularExpressionMatch row = match.next();
            // Returning a one-element list that holds the offending row makes the caller's
            // comparison fail and print that row.
            if (heading < 0 || row.capturedStart() < heading)
                return {"overview row without its heading: " + row.captured()};
            rows << row.captured();
        }
    }
    return rows;
}

QString HtmlRow(const QStringList& cells, const QString& tag)
{
    // For example, {"1", "2"} with "td" gives "<tr><td>1</td><td>2</td></tr>"; the copy test
    // searches the clipboard's HTML for exactly these strings.
    QString html = "<tr>";
    for (const QString& cell : cells)
        html += "<" + tag + ">" + cell + "</" + tag + ">";
    return html + "</tr>";
}

// The separator the desktop of this run has, from the environment CTest
// gives the test, not from the code under test.
QString DesktopSeparatorOfThisRun()
{
    // Derives the separator from LC_ALL as CTest sets it: de_DE gives a comma, while C, POSIX and
    // English locales give a point.
    const QString locale = qEnvironmentVariable("LC_ALL");
    if (locale.startsWith("de_DE"))
        return ",";
    if (locale == "C" || locale.startsWith("C.") || locale == "POSIX" || locale.startsWith("en_"))
        return ".";
    // An empty result means the locale is unknown; tests that need a separator then skip.
    return {};
}

// "C", "de_DE" or "desktop" (whatever this run's environment has) as the
// default locale for the duration of a test row.
struct LocaleForRow {
    // The decimal separator the copy and the CSV must use in this row.
    QString decimalSeparator;

    explicit LocaleForRow(const QString& name)
    {
        if (name == "desktop") {
            // The default follows the system locale, while the expected separator comes separately
            // from the environment.
            QLocale::setDefault(QLocale::system());
            decimalSeparator = DesktopSeparatorOfThisRun();
        } else {
            QLocale::setDefault(QLocale(name));
            // Any name but "de_DE" (in these tests only "C") expects a point.
            decimalSeparator = name == "de_DE" ? "," : ".";
        }
    }

    // Restores the system locale, so the next data row starts from the same default whatever this
    // row chose.
    ~LocaleForRow() { QLocale::setDefault(QLocale::system()); }
};

QStringList FilesIn(const QString& folder)
{
    // Hidden entries count too and the list is sorted by name, so a leftover temporary file beside
    // the target makes the comparison fail.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

QByteArray Contents(const QString& fileName)
{
    QFile file(fileName);
    // A missing or unreadable file yields empty contents, which then differ from the expected
    // bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& fileName, const QByteArray& contents)
{
    QFile file(fileName);
    // True only if the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

#ifdef Q_OS_UNIX
// Files this process writes may not grow past `bytes`: a write beyond fails
// with an error as on a full disk, and that holds for root too.
class FileSizeLimit {
public:
    // The limit covers the whole process for as long as the object lives.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Keeps the previous limits so the destructor can put them back.
        getrlimit(RLIMIT_FSIZE, &previous);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // process.
        previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise
        // the soft limit again.
        const rlimit limit{bytes, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousSignal);
    }

private:
    rlimit previous{};
    void (*previousSignal)(int) = nullptr;
};
#endif

// The four ways failedSaveChangesNothing makes a save fail; each is prepared in the folder before
// the save.
enum class Failure { FolderOfThatName, PathUnderAFile, FileTooLarge, ReadOnlyFolder };

} // namespace

// Registers the types so QTest::addColumn and QFETCH can carry them in test data.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(tilgomat::LoanInputs)

class PlanExportTest : public QObject {
    Q_OBJECT

private slots:
    // The clipboard gets tab-separated text and an HTML table; the whole
    // plan has the titles first, a single row comes alone, to be pasted
    // under others. The list itself keeps its points.
    void copiesRowsWithTheDesktopDecimalSeparator_data()
    {
        // The name handed to LocaleForRow: "C", "de_DE" or "desktop".
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("how");   // a menu entry's text, or a shortcut
        // -1 means no row is selected; whole-plan copies are tried both with and without a
        // selection.
        QTest::addColumn<int>("selectedRow");
        // An empty list stands for the whole plan; otherwise it is the one row the clipboard must
        // hold.
        QTest::addColumn<QStringList>("expectedRows");
        const QString copyRow = "Zeile &kopieren";
        const QString copyAll = "&Ganzen Plan kopieren";
        QTest::newRow("C, whole plan, menu entry") << "C" << copyAll << -1 << QStringList{};
        QTest::newRow("C, first row, Ctrl+C") << "C" << "Ctrl+C" << 0 << firstRow;
        // Row 5 is selected here, yet the whole-plan shortcut must still copy every month.
        QTest::newRow("de_DE, whole plan, Ctrl+Shift+C") << "de_DE" << "Ctrl+Shift+C" << 5
                                                       << QStringList{};
        // Row 178 is the last of the 179 months.
        QTest::newRow("de_DE, last row, menu entry") << "de_DE" << copyRow << 178 << lastRow;
        QTest::newRow("desktop, whole plan") << "desktop" << copyAll << 0 << QStringList{};
        QTest::newRow("desktop, last row, Ctrl+C") << "desktop" << "Ctrl+C" << 178 << lastRow;
    }

    void copiesRowsWithTheDesktopDecimalSeparator()
    {
        QFETCH(QString, locale);
        QFETCH(QString, how);
        QFETCH(int, selectedRow);
        QFETCH(QStringList, expectedRows);
        // Lives until the end of the test, so the chosen locale holds during the copy and is reset
        // afterwards.
        const LocaleForRow rowLocale(locale);
        if (rowLocale.decimalSeparator.isEmpty())
            QSKIP("LC_ALL names no locale this test knows; CTest sets it");
        const QString& separator = rowLocale.decimalSeparator;
        PlanListFixture plan;
        // Shortcuts reach only the active window, so the test waits until this one is active.
        QVERIFY(QTest::qWaitForWindowActive(plan.window.get()));
        plan.SelectRow(selectedRow);
        // The clipboard is emptied first, so text left by an earlier row cannot pass for this
        // copy.
        QGuiApplication::clipboard()->clear();

        // Shortcut texts start with "Ctrl"; any other text is a menu entry's text.
        if (how.startsWith("Ctrl"))
            QTest::keySequence(plan.window.get(), QKeySequence(how));
        else
            plan.Action(how)->trigger();

        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        // Splitting on the line feed leaves an empty last element when the text ends with one.
        const QStringList lines = copied->text().split(u'\n');
        QCOMPARE(lines.last(), QString());   // every line ends with a line feed
        const bool wholePlan = expectedRows.isEmpty();
        const int titleLines = wholePlan ? 1 : 0;
        // The count leaves out the empty last element and the title line: for the whole plan 181 -
        // 1 - 1 = 179 months, for a single row 2 - 1 - 0 = 1.
        QCOMPARE(lines.size() - 1 - titleLines, wholePlan ? startUpRows : 1);
        if (wholePlan)
            QCOMPARE(lines[0], planTitles.join(u'\t'));
        const QStringList& first = wholePlan ? firstRow : expectedRows;
        const QStringList& last = wholePlan ? lastRow : expectedRows;
        QCOMPARE(lines[titleLines], JoinedRow(first, "\t", separator));
        QCOMPARE(lines[lines.size() - 2], JoinedRow(last, "\t", separator));

        const QString html = copied->html();
        // Only the whole plan carries th cells; a single row has none, so it can be pasted under
        // rows already there.
        QCOMPARE(html.contains(HtmlRow(planTitles, "th")), wholePlan);
        QCOMPARE(html.contains("<th>"), wholePlan);
        QVERIFY2(html.contains(HtmlRow(JoinedRow(first, "\n", separator).split('\n'), "td")),
                 qPrintable(html.left(400)));
        QVERIFY(html.contains(HtmlRow(JoinedRow(last, "\n", separator).split('\n'), "td")));
        // One HTML row per text line, the title row included.
        QCOMPARE(html.count("<tr>"), lines.size() - 1);

        // The list's own text keeps its point even when the copy used a comma.
        QCOMPARE(plan.model->index(0, 6).data().toString(), QString("64743.75"));
    }

    void copiesNoRowWhenNoneIsSelected_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu entry") << "Zeile &kopieren";
        QTest::newRow("Ctrl+C") << "Ctrl+C";
    }

    void copiesNoRowWhenNoneIsSelected()
    {
        QFETCH(QString, how);
        PlanListFixture plan;
        QVERIFY(QTest::qWaitForWindowActive(plan.window.get()));
        // Row 3 is made current but not selected, so the copy must follow the selection, not the
        // current index.
        plan.list->setCurrentIndex(plan.model->index(3, 0));
        plan.list->clearSelection();
        // A known text, which must still be there after the attempt.
        QGuiApplication::clipboard()->setText("vorher");

        if (how.startsWith("Ctrl"))
            QTest::keySequence(plan.window.get(), QKeySequence(how));
        else
            plan.Action(how)->trigger();

        QCOMPARE(QGuiApplication::clipboard()->text(), QString("vorher"));
    }

    void savesTheWholePlanAsCsv_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("fieldSeparator");
        // The expected field separator; it is empty in the desktop row, where it follows from the
        // run's decimal separator.
        QTest::newRow("C") << "C" << ",";
        QTest::newRow("de_DE") << "de_DE" << ";";
        QTest::newRow("desktop") << "desktop" << "";
    }

    // A longer file of the same name is replaced completely.
    void savesTheWholePlanAsCsv()
    {
        QFETCH(QString, locale);
        QFETCH(QString, fieldSeparator);
        const LocaleForRow rowLocale(locale);
        const QString& separator = rowLocale.decimalSeparator;
        if (separator.isEmpty())
            QSKIP("LC_ALL names no locale this test knows; CTest sets it");
        if (fieldSeparator.isEmpty())
            fieldSeparator = separator == "," ? ";" : ",";
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.csv");
        // Written before the save: if the save only overwrote the start of this file, the text
        // would end in x's and fail the CRLF check.
        QVERIFY(WriteFile(fileName, QByteArray(100000, 'x')));
        PlanListFixture plan;
        ModalBoxWatch boxes;

        QVERIFY(plan.menu->SaveAs("csv", fileName));

        QCOMPARE(boxes.unexpected, QStringList());
        // Only the target remains: no temporary or backup file is left beside it.
        QCOMPARE(FilesIn(folder.path()), QStringList{"Tilgungsplan.csv"});
        const QByteArray bytes = Contents(fileName);
        // Decodes strictly; hasError reports any byte sequence that is not valid UTF-8.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        QVERIFY(!utf8.hasError());
        QVERIFY(text.endsWith("\r\n"));
        // Dropping the final CRLF before splitting leaves exactly the title line plus one line per
        // month, 180 in all.
        const QStringList lines = text.chopped(2).split("\r\n");
        QCOMPARE(lines.size(), 1 + startUpRows);
        QCOMPARE(lines[0], planTitles.join(fieldSeparator));
        QCOMPARE(lines[1], CsvRow(firstRow, fieldSeparator, separator));
        QCOMPARE(lines.last(), CsvRow(lastRow, fieldSeparator, separator));
    }

    // LibreOffice Calc with its usual Text Import settings (comma, semicolon
    // and tab all separators, German language) reads the German CSV as 7
    // numeric columns. LibreOffice is too heavy for the set-up script to
    // install; where it is installed, the German run checks it.
    void germanCsvOpensInLibreOffice()
    {
        // Runs only in the comma run, and only where soffice is on the PATH.
        const QString soffice = QStandardPaths::findExecutable("soffice");
        if (soffice.isEmpty() || DesktopSeparatorOfThisRun() != ",")
            QSKIP("needs LibreOffice (libreoffice-calc-nogui) and the German run");
        QTemporaryDir folder;
        const QString csv = folder.filePath("Tilgungsplan.csv");
        PlanListFixture plan;
        ModalBoxWatch boxes;
        QVERIFY(plan.menu->SaveAs("csv", csv));

        QProcess calc;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // HOME points into the temporary folder, so the converter creates its user profile there
        // and it is removed with the folder.
        environment.insert("HOME", folder.filePath("home"));
        calc.setProcessEnvironment(environment);
        // Converts the CSV headless into xlsx under the folder's "calc" subfolder, keeping the
        // CSV's base name, which ReadWorkbook then opens.
        calc.start(soffice, {"--headless", "--infilter=CSV:44/59/9,34,76,1,,1031", "--convert-to",
                             "xlsx", "--outdir", folder.filePath("calc"), csv});
        // Waits two minutes at most, so a hanging conversion fails the test instead of blocking
        // it.
        QVERIFY(calc.waitForFinished(120000));
        const WorkbookCells book = ReadWorkbook(folder.filePath("calc/Tilgungsplan.xlsx"));
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error + calc.readAllStandardError()));

        // Takes the first sheet in the workbook's order; row 0 holds the titles and is skipped
        // below.
        const QJsonArray rows = book.Rows(book.book["order"][0].toString());
        QCOMPARE(rows.size(), 1 + startUpRows);
        for (int row = 1; row < rows.size(); ++row) {
            const QJsonArray cells = rows[row].toArray();
            QCOMPARE(cells.size(), planTitles.size());
            for (int column = 0; column < cells.size(); ++column) {
                // Every cell must be numeric ("n") and hold the value the list shows, read as a
                // double.
                QCOMPARE(cells[column].toObject()["t"].toString(), QString("n"));
                QCOMPARE(cells[column].toObject()["v"].toDouble(),
                         plan.model->index(row - 1, column).data().toString().toDouble());
            }
        }
    }

    // Whatever goes wrong, the message names the file and the cause, and
    // the folder holds just what it held before.
    void failedSaveChangesNothing_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("cause");
        // Each failure is tried in each of the three formats, twelve rows in all.
        for (const char* format : {"csv", "pdf", "xlsx"}) {
            // The workbook is first made in a temporary folder, where a
            // full disk stops it.
            const char* diskFull = QByteArray(format) == "xlsx"
                ? "Der Inhalt der Datei konnte nicht erzeugt werden."
                : "Das System meldet:";
            QTest::addRow("%s: a folder of that name", format)
                << Failure::FolderOfThatName << format << "Unter diesem Namen gibt es schon einen Ordner.";
            QTest::addRow("%s: a path under a file", format)
                << Failure::PathUnderAFile << format << "ist kein Ordner.";
            QTest::addRow("%s: disk full while writing, existing file", format)
                << Failure::FileTooLarge << format << diskFull;
            QTest::addRow("%s: read-only folder, existing file", format)
                << Failure::ReadOnlyFolder << format << "dürfen keine Dateien angelegt werden.";
        }
    }

    void failedSaveChangesNothing()
    {
        QFETCH(Failure, failure);
        QFETCH(QString, format);
        QFETCH(QString, cause);
        QTemporaryDir folder;
        // Rebuilt for PathUnderAFile; in the other cases this is the target inside the empty
        // folder.
        QString fileName = folder.filePath("Tilgungsplan." + format);
        const QByteArray existing = "die alte Datei\n";
        switch (failure) {
        case Failure::FolderOfThatName:
            // A folder takes the target's name, so no file of that name can be written.
            QVERIFY(QDir(folder.path()).mkdir(QFileInfo(fileName).fileName()));
            break;
        case Failure::PathUnderAFile:
            // "Ablage" is an ordinary file, so the target's path runs through a file.
            QVERIFY(WriteFile(folder.filePath("Ablage"), existing));
            fileName = folder.filePath("Ablage/" + QFileInfo(fileName).fileName());
            break;
        case Failure::FileTooLarge:
#ifndef Q_OS_UNIX
            QSKIP("needs a file size limit");
#endif
            // The existing file is written before the limit is set, so only the save runs into the
            // limit.
            QVERIFY(WriteFile(fileName, existing));
            break;
        case Failure::ReadOnlyFolder:
#ifdef Q_OS_UNIX
            // Root ignores folder permissions, so the save would succeed.
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders");
#endif
            QVERIFY(WriteFile(fileName, existing));
            // Leaves the owner read and search permission only: the existing file can still be
            // read, but nothing can be created, renamed or removed in the folder.
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
            break;
        }
        // Taken after the setup, so it lists exactly what the save must leave behind.
        const QStringList filesBefore = FilesIn(folder.path());
        PlanListFixture plan;
        ModalBoxWatch boxes;
        // Exactly one message box is expected; any other counts as unexpected.
        boxes.ExpectBox();

        bool saved = true;
        {
#ifdef Q_OS_UNIX
            // The limit exists only while SaveAs runs and is released at the end of the block,
            // before any later file access.
            std::unique_ptr<FileSizeLimit> limit;
            if (failure == Failure::FileTooLarge)
                limit = std::make_unique<FileSizeLimit>(1024);
#endif
            saved = plan.menu->SaveAs(format, fileName);
        }
        // Write permission comes back before the first check, so that a failing check, which
        // returns early, still leaves a folder QTemporaryDir can remove.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!saved);
        QCOMPARE(boxes.unexpected, QStringList());
        QCOMPARE(boxes.captured.size(), std::size_t(1));
        const CapturedMessageBox& box = boxes.captured.front();
        QCOMPARE(box.title, QString("Speichern fehlgeschlagen"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        // The message starts with the native form of the path in German quotes, then a line feed;
        // the cause follows.
        QVERIFY2(box.text.startsWith("Der Tilgungsplan konnte nicht als „"
                                     + QDir::toNativeSeparators(fileName) + "“ gespeichert werden.\n"),
                 qPrintable(box.text));
        QVERIFY2(box.text.contains(cause), qPrintable(box.text));
        QCOMPARE(FilesIn(folder.path()), filesBefore);
        // Only where a file already existed does the message add that it is unchanged, and then
        // its bytes must match.
        if (failure == Failure::FileTooLarge || failure == Failure::ReadOnlyFolder) {
            QCOMPARE(Contents(fileName), existing);
            QVERIFY(box.text.endsWith("\nDie vorhandene Datei ist unverändert."));
        }
    }

    // Pages in A4, each with the title, "Seite N von M", the inputs the plan
    // was computed from and the date, and the column titles; every month
    // once, German amounts whatever the desktop's locale, the end of the
    // fixed interest after its month, and the yearly overview at the end.
    void savesThePlanAsPdf_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("de_DE") << "de_DE";
    }

    void savesThePlanAsPdf()
    {
        QFETCH(QString, locale);
        // The PDF must show German amounts in both rows.
        const LocaleForRow rowLocale(locale);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.pdf");
        PlanListFixture plan;
        ModalBoxWatch boxes;

        QVERIFY(plan.menu->SaveAs("pdf", fileName));

        QCOMPARE(boxes.unexpected, QStringList());
        QCOMPARE(FilesIn(folder.path()), QStringList{"Tilgungsplan.pdf"});
        const PdfText pdf = ReadPdf(fileName);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        // The start-up plan fills four A4 pages.
        QCOMPARE(pdf.pageCount, 4);
        QVERIFY2(pdf.pageSize.endsWith("(A4)"), qPrintable(pdf.pageSize));
        QCOMPARE(pdf.pages.size(), 4);
        QCOMPARE(PageNumbersIn(pdf), (QStringList{"1/4", "2/4", "3/4", "4/4"}));
        // The date is taken as today's, at the time of saving.
        const QString header = "Kredit: 65.000,00 € Rate: 6.000,00 €/Jahr Nominal Zins: 4,50 % "
                               "Zinsfestschreibung: 10 Jahre Erste Rate: 01.2027 Stand: "
            + QDate::currentDate().toString("dd.MM.yyyy");
        const QString titles = "Nr. Fällig Schuld Zahlung Tilgung Zins Zins Ges. Restschuld";
        int rows = 0;
        for (const QString& text : pdf.pages) {
            QVERIFY2(text.startsWith("Tilgungsplan Seite "), qPrintable(text.left(100)));
            // The inputs take as many lines as the paper needs.
            const QStringList lines = text.split('\n');
            // The lines between the title line and the column titles hold the inputs; joined with
            // spaces, they must read as one header however the paper wraps them.
            const qsizetype titleLine = lines.indexOf(titles);
            // Greater than 1 means at least one line of inputs lies between the title and the
            // column titles.
            QVERIFY2(titleLine > 1, qPrintable(text.left(400)));
            QCOMPARE(lines.mid(1, titleLine - 1).join(' '), header);
            // PlanRowsIn counts the months on a page; together the pages must hold 179, each month
            // once.
            rows += PlanRowsIn(text);
        }
        QCOMPARE(rows, startUpRows);
        QVERIFY(pdf.pages.first().contains("\n1 01.2027 65.000,00 500,00 256,25 243,75 243,75 64.743,75\n"));
        const QString all = pdf.pages.join('\n');
        // Month 120 is the last of the 10 fixed years, due in 12.2036 when the first rate falls in
        // 01.2027; the note follows it directly and repeats its Restschuld.
        QCOMPARE(all.count("Ende der Zinsfestschreibung"), 1);
        QVERIFY2(all.contains("\n120 12.2036 26.655,55 500,00 400,04 99,96 21.255,50 26.255,51\n"
                              "Ende der Zinsfestschreibung nach 10 Jahren (12.2036): Restschuld 26.255,51 €\n"),
                 qPrintable(all));

        // The yearly overview by calendar year, from the listed figures;
        // its sums add up to the credit and the last "Zins Ges.".
        QVERIFY(pdf.pages.last().contains("\n179 11.2041 293,44 294,54 293,44 1,10 24.294,53 0,00\n"));
        // The expected overview is worked out from the list's figures, not from the schedule.
        const QStringList overview = OverviewLines(*plan.model, ListedPerCalendarYear(*plan.model, 1));
        // The same rows in the same order, each one below a heading.
        QCOMPARE(OverviewRowsOnPages(pdf.pages), overview);
        QVERIFY2(pdf.pages.last().endsWith("\n" + overview.join('\n')), qPrintable(pdf.pages.last()));
        // Index 9 is 2036, the tenth calendar year, whose 12 months hold the end of the fixed
        // interest; its Zahlung is 4.703,08 + 1.296,92 = 6.000,00.
        QCOMPARE(overview[9], "2036 12 6.000,00 4.703,08 1.296,92 26.255,51");
        // Summe: 65.000,00 + 24.294,53 = 89.294,53, with the last Zins Ges. as the interest.
        QCOMPARE(overview.last(), "Summe 89.294,53 65.000,00 24.294,53");
    }

    // With the first rate in July the months are dated 07.2027 to 05.2042,
    // the fixed interest ends with 06.2037, and the overview's calendar
    // years run from 2027, with the plan's months 1 to 6, to 2042. An
    // overview longer than a page repeats its heading and column titles.
    void datesThePdfFromTheFirstRate_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<QString>("firstMonth");
        QTest::addColumn<QString>("lastMonth");
        // Month 1 falls due in 07.2027; month 179 comes 178 months later, 14 years and 10 months
        // on, in 05.2042.
        QTest::newRow("start-up inputs") << startUpInputs << "\n1 07.2027 65.000,00 500,00 "
                                         << "\n179 05.2042 293,44 ";
        // 07.2027 plus 1260 months is 07.2132, 105 years on, so the overview's calendar years run
        // from 2027 to 2132 and need more than one page.
        QTest::newRow("105 years: the overview on several pages")
            << LoanInputs{"65000", "1000", 100, 10} << "\n1 07.2027 65.000,00 83,33 " << "\n1261 07.2132 ";
    }

    void datesThePdfFromTheFirstRate()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(QString, firstMonth);
        QFETCH(QString, lastMonth);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.pdf");
        // The first rate falls due in July 2027.
        PlanListFixture plan(inputs, 7);

        QVERIFY(plan.menu->SaveAs("pdf", fileName));

        const PdfText pdf = ReadPdf(fileName);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        const QString all = pdf.pages.join('\n');
        QVERIFY2(all.contains("Erste Rate: 07.2027"), qPrintable(pdf.pages.first()));
        QVERIFY2(all.contains(firstMonth), qPrintable(pdf.pages.first()));
        QVERIFY2(all.contains(lastMonth), qPrintable(pdf.pages.last()));
        // Month 120 falls in 07.2027 plus 119 months, which is 06.2037, and the note follows it
        // directly.
        QVERIFY2(all.contains(QRegularExpression(
                     "\n120 06\\.2037 [^\n]*\nEnde der Zinsfestschreibung nach 10 Jahren \\(06\\.2037\\): ")),
                 qPrintable(all));
        const ListedYears listed = ListedPerCalendarYear(*plan.model, 7);
        // From July, the first calendar year holds only months 1 to 6.
        QCOMPARE(listed.years.front().months, 6);
        const QStringList overview = OverviewLines(*plan.model, listed);
        QCOMPARE(OverviewRowsOnPages(pdf.pages), overview);
        QVERIFY(overview.first().startsWith("2027 6 "));
        // The start-up case ends with its own figures; the long plan goes on to count headings.
        if (plan.model->rowCount() == startUpRows) {
            QVERIFY(all.contains("Ende der Zinsfestschreibung nach 10 Jahren (06.2037): Restschuld 26.255,51 €\n"));
            // Index 15 is 2042 (2027 + 15), which holds the last 5 months, 01.2042 to 05.2042.
            QVERIFY(overview[15].startsWith("2042 5 "));
            return;
        }
        int pagesWithOverview = 0;
        for (const QString& page : pdf.pages)
            pagesWithOverview += page.contains(overviewHeading);
        QVERIFY2(pagesWithOverview >= 2, qPrintable(QString::number(pagesWithOverview)));
    }

    // Columns as wide as the widest figure: the plan of a 20-digit credit,
    // and of the largest float with an infinite payment, fit the printable
    // width without clipping or overlapping; sums beyond 64 bits of cents
    // read "zu groß".
    void giantFiguresFitThePage_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<QString>("header");
        // The header shows the figures as the inputs were parsed, so the amounts differ from the
        // typed digits.
        QTest::newRow("20 digits") << LoanInputs{"99999999999999999999", "1e21", 1500, 10}
                                   << "Kredit: 100.000.002.004.087.734.272,00 € Rate: "
                                      "1.000.000.020.040.877.342.720,00 €/Jahr";
        QTest::newRow("largest float, infinite payment")
            << LoanInputs{"340282346638528859811704183484516925440", "1e39", 1500, 10}
            << "Kredit: 340.282.346.638.528.859.811.704.183.484.516.925.440,00 € Rate: inf €/Jahr";
    }

    void giantFiguresFitThePage()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(QString, header);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.pdf");
        PlanListFixture plan(inputs);
        QVERIFY(plan.menu->SaveAs("pdf", fileName));

        const PdfText pdf = ReadPdf(fileName);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        // A single page: however large its figures, the whole plan falls in the first calendar
        // year, as the check of the page's end shows.
        QCOMPARE(pdf.pageCount, 1);
        const QString& text = pdf.pages.first();
        QVERIFY2(text.section('\n', 1, 2).replace('\n', ' ').startsWith(header), qPrintable(text));
        const QLocale german(QLocale::German, QLocale::Germany);
        QStringList row{"1", "01.2027"};
        for (int column = 1; column < planTitles.size(); ++column) {
            const QString listed = plan.model->index(0, column).data().toString();
            // Each figure as the list shows it, turned into German form; "inf" stays as it is.
            row << (listed == "inf" ? listed : german.toString(listed.toDouble(), 'f', 2));
        }
        QVERIFY2(text.contains("\n" + row.join(' ') + "\n"), qPrintable(text));
        // Expects a single 2027 row whose sums exceed 64 bits of cents, with a Restschuld of 0,00,
        // then the Summe row.
        QVERIFY2(text.endsWith(QString("\n2027 %1 zu groß zu groß zu groß 0,00\nSumme zu groß zu groß zu groß")
                                   .arg(plan.model->rowCount())),
                 qPrintable(text));

        // The first month's words side by side, inside the 15 mm margins of
        // A4: the line below the column titles.
        QString error;
        const QList<PdfWord> words = FirstPageWords(fileName, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The starting values -1 and 1e9 make sure any word below the titles lowers monthTop.
        double titlesTop = -1, monthTop = 1e9;
        for (const PdfWord& word : words) {
            if (word.text == "Nr.")
                titlesTop = word.top;
        }
        for (const PdfWord& word : words) {
            // The first month's line is the highest one lying more than 1 point below the titles
            // line.
            if (word.top > titlesTop + 1)
                monthTop = std::min(monthTop, word.top);
        }
        QList<PdfWord> monthWords;
        for (const PdfWord& word : words) {
            // Words within half a point of that line belong to it.
            if (std::abs(word.top - monthTop) < 0.5)
                monthWords << word;
        }
        QCOMPARE(monthWords.size(), planTitles.size() + 1);   // and the due month
        // 15 mm in points is 15 / 25.4 * 72 ≈ 42.52; A4 is 595.28 points wide, so each word must
        // lie between about 42.5 and 552.8, with half a point of tolerance.
        const double margin = 15 / 25.4 * 72;
        for (qsizetype word = 0; word < monthWords.size(); ++word) {
            QVERIFY(monthWords[word].left >= margin - 0.5);
            QVERIFY(monthWords[word].right <= 595.28 - margin + 0.5);
            // Each word must end to the left of where the next one begins.
            if (word > 0)
                QVERIFY2(monthWords[word - 1].right < monthWords[word].left,
                         qPrintable(monthWords[word - 1].text + " overlaps " + monthWords[word].text));
        }
    }

    // What is chosen in the print dialog reaches the paper, and a file:
    // paper size, orientation, a range of pages, copies collated or not,
    // and the last page first. Where the device makes no copies itself,
    // the plan paints them.
    void printsWhatThePrintDialogChose_data()
    {
        // A QPageSize id, carried as int.
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("fromPage");   // 0: all pages
        QTest::addColumn<int>("toPage");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("lastPageFirst");
        // The expected page numbers in output order; empty where only the paper and orientation
        // are checked.
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("all pages") << int(QPageSize::A4) << false << 0 << 0 << 1 << true << false
                                   << QStringList{"1/4", "2/4", "3/4", "4/4"};
        QTest::newRow("pages 2 to 2") << int(QPageSize::A4) << false << 2 << 2 << 1 << true << false
                                      << QStringList{"2/4"};
        QTest::newRow("pages 1 to 2, two copies collated")
            << int(QPageSize::A4) << false << 1 << 2 << 2 << true << false
            << QStringList{"1/4", "2/4", "1/4", "2/4"};
        QTest::newRow("pages 3 to 4, two copies uncollated")
            << int(QPageSize::A4) << false << 3 << 4 << 2 << false << false
            << QStringList{"3/4", "3/4", "4/4", "4/4"};
        QTest::newRow("last page first") << int(QPageSize::A4) << false << 0 << 0 << 1 << true << true
                                         << QStringList{"4/4", "3/4", "2/4", "1/4"};
        QTest::newRow("landscape") << int(QPageSize::A4) << true << 0 << 0 << 1 << true << false
                                   << QStringList{};
        QTest::newRow("A5") << int(QPageSize::A5) << false << 0 << 0 << 1 << true << false
                            << QStringList{};
    }

    void printsWhatThePrintDialogChose()
    {
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        QFETCH(int, fromPage);
        QFETCH(int, toPage);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, lastPageFirst);
        QFETCH(QStringList, pages);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Druck.pdf");
        // A printer that writes PDF carries the dialog's choices and is handed straight to Print.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (fromPage > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(fromPage, toPage);
        }
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        printer.setPageOrder(lastPageFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        PlanListFixture plan;
        ModalBoxWatch boxes;

        QVERIFY(plan.menu->Print(printer));

        QCOMPARE(boxes.unexpected, QStringList());
        QCOMPARE(FilesIn(folder.path()), QStringList{"Druck.pdf"});
        const PdfText pdf = ReadPdf(fileName);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QCOMPARE(pdf.pages.size(), pdf.pageCount);
        const QString paperName = QPageSize(QPageSize::PageSizeId(paper)).name();
        QVERIFY2(pdf.pageSize.endsWith("(" + paperName + ")"), qPrintable(pdf.pageSize));
        const QStringList size = pdf.pageSize.split(' ');
        // The first and third words of the page size are taken as width and height; a width
        // greater than the height means landscape.
        QCOMPARE(size.value(0).toDouble() > size.value(2).toDouble(), landscape);
        if (!pages.isEmpty()) {
            QCOMPARE(PageNumbersIn(pdf), pages);
            return;
        }
        // Every month once, over however many pages the paper needs.
        int rows = 0;
        for (const QString& page : pdf.pages)
            rows += PlanRowsIn(page);
        QCOMPARE(rows, startUpRows);
        // Exactly four pages on portrait A4; other paper or landscape changes the count.
        QCOMPARE(pdf.pageCount != 4, paper != int(QPageSize::A4) || landscape);
        // The last page names itself as page N of N.
        QVERIFY(pdf.pages.last().contains(QString("Seite %1 von %1").arg(pdf.pageCount)));
    }

    // The workbook as a spreadsheet program reads it: the inputs, the first
    // rate's month and the date above the months, the titles frozen, every
    // month dated and every figure a number equal to what the list shows,
    // the end of the fixed interest ruled off; the yearly sheet by calendar
    // year with the listed figures' sums, the year in which the fixed
    // interest ends in bold, and the totals. Both sheets print on A4, one
    // page wide, with their titles on every page.
    void savesThePlanAsWorkbook_data()
    {
        QTest::addColumn<LoanInputs>("inputs");
        QTest::addColumn<int>("firstRateMonth");
        QTest::addColumn<int>("months");
        QTest::newRow("start-up inputs") << startUpInputs << 1 << startUpRows;
        QTest::newRow("start-up inputs from 07.2027") << startUpInputs << 7 << startUpRows;
        QTest::newRow("partial last year") << partialYearInputs << 1 << 21;
        QTest::newRow("one month") << oneMonthInputs << 12 << 1;
    }

    void savesThePlanAsWorkbook()
    {
        QFETCH(LoanInputs, inputs);
        QFETCH(int, firstRateMonth);
        QFETCH(int, months);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.xlsx");
        PlanListFixture plan(inputs, firstRateMonth);
        // Checks the month count before saving, so each row tests the plan it is named for.
        QCOMPARE(plan.model->rowCount(), months);
        ModalBoxWatch boxes;

        QVERIFY(plan.menu->SaveAs("xlsx", fileName));

        QCOMPARE(boxes.unexpected, QStringList());
        QCOMPARE(FilesIn(folder.path()), QStringList{"Tilgungsplan.xlsx"});
        const WorkbookCells book = ReadWorkbook(fileName);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        // Two sheets, in this order.
        QCOMPARE(book.book["order"].toArray(), (QJsonArray{"Tilgungsplan", "Jahresübersicht"}));

        const LoanParameters parameters = ParseLoanInputs(inputs);
        const QJsonArray sheet = book.Rows("Tilgungsplan");
        // Returns one sheet cell as a JSON object; rows and columns count from 0.
        const auto cell = [&sheet](int row, int column) {
            return sheet[row].toArray()[column].toObject();
        };
        QCOMPARE(cell(0, 0)["v"].toString(), QString("Tilgungsplan"));
        QCOMPARE(cell(1, 0)["v"].toString(), QString("Kredit:"));
        // The credit is in row 1; payment, rate and fixed years follow in rows 2 to 4, with their
        // values in column 2.
        QCOMPARE(cell(1, 2)["v"].toDouble(), double(parameters.credit));
        QCOMPARE(cell(1, 2)["f"].toString(), QString("#,##0.00 \"€\""));
        // The payment as FormatReal gives it with two decimals, so the sheet holds the rounded
        // figure.
        QCOMPARE(cell(2, 2)["v"].toDouble(),
                 QString::fromStdString(FormatReal(parameters.yearlyPayment, 2)).toDouble());
        // 450 hundredths of a percent is 4.5.
        QCOMPARE(cell(3, 2)["v"].toDouble(), 4.5);
        QCOMPARE(cell(4, 2)["v"].toDouble(), double(parameters.fixedYears));
        const QDate firstRate(2027, firstRateMonth, 1);
        QCOMPARE(cell(5, 0)["v"].toString(), QString("Erste Rate:"));
        // The first rate's month is a date cell ("d") on the 1st of that month, shown as month and
        // year.
        QCOMPARE(cell(5, 2)["t"].toString(), QString("d"));
        QCOMPARE(cell(5, 2)["v"].toString(), firstRate.toString("dd.MM.yyyy"));
        QCOMPARE(cell(5, 2)["f"].toString(), QString("mm.yyyy"));
        QCOMPARE(cell(6, 0)["v"].toString(), QString("Stand:"));
        QCOMPARE(cell(6, 2)["t"].toString(), QString("d"));
        QCOMPARE(cell(6, 2)["v"].toString(), QDate::currentDate().toString("dd.MM.yyyy"));

        // The list's columns with the due month after "Nr.".
        const int titleRow = 8;
        // The titles are the list's, with "Fällig" inserted as column 1.
        QStringList sheetTitles = planTitles;
        sheetTitles.insert(1, "Fällig");
        // Maps a sheet column to the list's: 0 stays 0, and 2 to 7 become 1 to 6; column 1 holds
        // the due month, which the list lacks.
        const auto listColumn = [](int sheetColumn) { return sheetColumn == 0 ? 0 : sheetColumn - 1; };
        // The titles stand in sheet row 9 (index 8), so the panes freeze from A10.
        QCOMPARE(book.Frozen("Tilgungsplan"), QString("A%1").arg(titleRow + 2));
        for (int column = 0; column < sheetTitles.size(); ++column) {
            QCOMPARE(cell(titleRow, column)["v"].toString(), sheetTitles[column]);
            QVERIFY(cell(titleRow, column)["b"].toBool());
        }
        QCOMPARE(sheet.size(), titleRow + 1 + months);
        // Zero-based index of the last fixed-interest month: 10 years give 119 and one year gives
        // 11; the one-month plan has no such row.
        const int fixedEndRow = parameters.fixedYears * 12 - 1;
        for (int row = 0; row < months; ++row) {
            for (int column = 0; column < sheetTitles.size(); ++column) {
                const QJsonObject figure = cell(titleRow + 1 + row, column);
                // Only that row is underlined, and in every column.
                QCOMPARE(figure["u"].toBool(), row == fixedEndRow);
                if (column == 1) {
                    QCOMPARE(figure["t"].toString(), QString("d"));
                    // Month n's date is the first rate's date plus n months.
                    QCOMPARE(figure["v"].toString(), firstRate.addMonths(row).toString("dd.MM.yyyy"));
                    QCOMPARE(figure["f"].toString(), QString("mm.yyyy"));
                    continue;
                }
                QCOMPARE(figure["t"].toString(), QString("n"));
                // The decimal the list shows, not the float behind it.
                QCOMPARE(figure["v"].toDouble(),
                         plan.model->index(row, listColumn(column)).data().toString().toDouble());
                if (column > 0)
                    QCOMPARE(figure["f"].toString(), QString("#,##0.00 \"€\""));
            }
        }

        const QJsonArray years = book.Rows("Jahresübersicht");
        QCOMPARE(book.Frozen("Jahresübersicht"), QString("A2"));
        const ListedYears listed = ListedPerCalendarYear(*plan.model, firstRateMonth);
        const int yearCount = int(listed.years.size());
        // One title row, one row per calendar year, then the Summe row.
        QCOMPARE(years.size(), 1 + yearCount + 1);
        QStringList yearTitles;
        for (const QJsonValue& title : years[0].toArray())
            yearTitles << title.toObject()["v"].toString();
        QCOMPARE(yearTitles, (QStringList{"Jahr", "Monate", "Zahlung", "Tilgung", "Zins", "Restschuld"}));
        for (int year = 0; year < yearCount; ++year) {
            const ListedYear& expected = listed.years[std::size_t(year)];
            const QJsonArray cells = years[1 + year].toArray();
            QCOMPARE(cells[0].toObject()["t"].toString(), QString("n"));
            QCOMPARE(cells[0].toObject()["v"].toInt(), expected.year);
            QCOMPARE(cells[1].toObject()["v"].toInt(), expected.months);
            for (int sum = 0; sum < 3; ++sum) {
                const QJsonObject figure = cells[2 + sum].toObject();
                QCOMPARE(figure["t"].toString(), QString("n"));
                // The sums are compared in cents, rounded, against the differences read from the
                // list.
                QCOMPARE(qRound64(figure["v"].toDouble() * 100), expected.sums[std::size_t(sum)]);
            }
            QCOMPARE(cells[5].toObject()["v"].toDouble(),
                     plan.model->index(expected.lastRow, 6).data().toString().toDouble());
            // The year's first plan row, derived from its last row and its month count.
            const int firstRow = expected.lastRow - expected.months + 1;
            // Bold marks the Zahlung cell of the year holding the last fixed-interest month: 2036
            // when the first rate is in January, 2037 when it is in July.
            QCOMPARE(cells[2].toObject()["b"].toBool(), firstRow <= fixedEndRow && fixedEndRow <= expected.lastRow);
        }
        // The overview starts in 2027 whatever the first month.
        QCOMPARE(years[1].toArray()[0].toObject()["v"].toInt(), 2027);
        const QJsonArray totalRow = years.last().toArray();
        QCOMPARE(totalRow[0].toObject()["v"].toString(), QString("Summe"));
        for (int sum = 0; sum < 3; ++sum)
            QCOMPARE(qRound64(totalRow[2 + sum].toObject()["v"].toDouble() * 100),
                     listed.totals[std::size_t(sum)]);

        for (const QString& name : {QString("Tilgungsplan"), QString("Jahresübersicht")}) {
            const QJsonObject printing = book.Printing(name);
            QCOMPARE(printing["paper"].toInt(), 9);   // A4
            // The plan sheet repeats sheet row 9, its titles; the yearly sheet repeats its row 1.
            QCOMPARE(printing["titleRows"].toString(),
                     name == "Tilgungsplan" ? QString("$%1:$%1").arg(titleRow + 1) : QString("$1:$1"));
            QVERIFY(printing["fitToPage"].toBool());
            QCOMPARE(printing["fitToWidth"].toInt(), 1);
            // 0 leaves the height free, so a sheet one page wide may run over many pages.
            QCOMPARE(printing["fitToHeight"].toInt(), 0);
            // The footer keeps the spreadsheet's page-number and page-count codes as written.
            QCOMPARE(printing["footer"].toString(), QString("Seite &P von &N"));
        }
    }

    // The longest plan takes long enough to show the progress dialog; its
    // "Abbrechen" stops the PDF, and nothing is left of it.
    void cancelledPdfLeavesNoFile_data()
    {
        QTest::addColumn<bool>("existingFile");
        QTest::newRow("new file") << false;
        QTest::newRow("existing file") << true;
    }

    void cancelledPdfLeavesNoFile()
    {
        QFETCH(bool, existingFile);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.pdf");
        const QByteArray existing = "die alte Datei\n";
        if (existingFile)
            QVERIFY(WriteFile(fileName, existing));
        const QStringList filesBefore = FilesIn(folder.path());
        PlanListFixture plan(longestInputs);
        // With 93849 months the PDF runs long enough for the progress dialog to appear.
        QCOMPARE(plan.model->rowCount(), longestRows);

        // Once the dialog shows, the program must go on handling events
        // (this timer's among them) while the pages advance.
        int pagesWhenShown = -1;
        int pagesWhenCancelled = 0;
        int ticksWhileShown = 0;
        bool cancelButtonShown = false;
        QStringList unexpected;
        // Polls every 10 ms while SaveAs is running and processing events.
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* progress = qobject_cast<QProgressDialog*>(modal);
            // Any other modal window is recorded and closed, so it cannot block the save.
            if (modal && !progress) {
                unexpected << modal->windowTitle();
                modal->close();
            }
            // Waits until the progress dialog is visible and not yet cancelled.
            if (!progress || !progress->isVisible() || progress->wasCanceled())
                return;
            // The progress value the first time the dialog is seen.
            if (pagesWhenShown < 0)
                pagesWhenShown = progress->value();
            // Five ticks must pass with the dialog shown, so the value has time to advance.
            if (++ticksWhileShown < 5)
                return;
            pagesWhenCancelled = progress->value();
            const auto buttons = progress->findChildren<QPushButton*>();
            // Requires exactly one button, labelled "Abbrechen"; otherwise the dialog is still
            // cancelled, but the test fails on cancelButtonShown.
            cancelButtonShown = buttons.size() == 1 && buttons.front()->text() == "Abbrechen";
            if (cancelButtonShown)
                buttons.front()->click();
            else
                progress->cancel();
        });
        watch.start();

        // A cancelled save reports failure.
        QVERIFY(!plan.menu->SaveAs("pdf", fileName));

        QCOMPARE(unexpected, QStringList());
        QVERIFY(cancelButtonShown);
        // The pages advanced while the dialog was shown, which shows the timer ran during the
        // writing.
        QVERIFY2(pagesWhenCancelled > pagesWhenShown,
                 qPrintable(QString("%1 pages when shown, %2 when cancelled")
                                .arg(pagesWhenShown)
                                .arg(pagesWhenCancelled)));
        // No partial PDF or temporary file remains, and an existing file keeps its bytes.
        QCOMPARE(FilesIn(folder.path()), filesBefore);
        if (existingFile)
            QCOMPARE(Contents(fileName), existing);
    }

    // Right click, the Menu key and Shift+F10 open the same menu; its
    // entries carry shortcuts, accelerators and names for screen readers.
    void contextMenuOffersEveryExport_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("selectedRow");
        // The keyboard rows select a row, since a keyboard-opened menu is placed at the selected
        // row.
        QTest::newRow("right click, no row selected") << "right click" << -1;
        QTest::newRow("Menu key") << "Menu key" << 2;
        QTest::newRow("Shift+F10") << "Shift+F10" << 4;
    }

    void contextMenuOffersEveryExport()
    {
        QFETCH(QString, how);
        QFETCH(int, selectedRow);
        PlanListFixture plan;
        QVERIFY(QTest::qWaitForWindowActive(plan.window.get()));
        // Puts the focus on the list so Shift+F10 and the context menu event reach it.
        plan.list->setFocus();
        plan.SelectRow(selectedRow);
        QGuiApplication::clipboard()->clear();

        QStringList names, shortcuts, separators;
        QList<bool> enabled;
        QRect menuPlace;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // While the menu is open it is the active popup.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stops at once, so the menu is read only once.
            watch.stop();
            menuPlace = menu->geometry();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
            // The accessible names include the separator, with an empty name, and carry no "&".
            for (int entry = 0; entry < accessible->childCount(); ++entry)
                names << accessible->child(entry)->text(QAccessible::Name);
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator()) {
                    // Records the separator's place as the number of entries before it: 2, after
                    // the two copy entries.
                    separators << QString::number(shortcuts.size());
                    continue;
                }
                shortcuts << action->shortcut().toString(QKeySequence::PortableText);
                enabled << action->isEnabled();
            }
            // The accelerator of "Ganzen Plan kopieren".
            QTest::keyClick(menu, Qt::Key_G);
        });
        QTimer giveUp;
        giveUp.setSingleShot(true);
        // Closes any popup still open after 10 s, so a menu the watch never caught cannot block
        // the test.
        QObject::connect(&giveUp, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        watch.start();
        giveUp.start(10000);

        // The centre of row 7's second cell, where the right click lands.
        const QPoint inRow = plan.list->visualRect(plan.model->index(7, 1)).center();
        if (how == "right click") {
            QContextMenuEvent click(QContextMenuEvent::Mouse, inRow,
                                    plan.list->viewport()->mapToGlobal(inRow));
            QApplication::sendEvent(plan.list->viewport(), &click);
        } else if (how == "Menu key") {
            // A keyboard context event carries no position, so the menu must place itself at the
            // selected row.
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QApplication::sendEvent(plan.list, &key);
        } else {
            QTest::keyClick(plan.list, Qt::Key_F10, Qt::ShiftModifier);
        }

        QCOMPARE(names, (QStringList{"Zeile kopieren", "Ganzen Plan kopieren", "",
                                     "Speichern unter …", "Drucken …", "Als PDF speichern …",
                                     "Als Excel-Datei speichern …"}));
        QCOMPARE(shortcuts, (QStringList{"Ctrl+C", "Ctrl+Shift+C", "Ctrl+S", "Ctrl+P", "", ""}));
        QCOMPARE(separators, QStringList{"2"});
        // "Zeile kopieren" is enabled only while a row is selected; the other entries always are.
        QCOMPARE(enabled, (QList<bool>{selectedRow >= 0, true, true, true, true, true}));
        if (how == "right click") {
            // A mouse-opened menu opens at the click; a keyboard-opened menu opens at the
            // bottom-left corner of the selected row's first cell.
            QCOMPARE(menuPlace.topLeft(), plan.list->viewport()->mapToGlobal(inRow));
        } else {
            const QRect row = plan.list->visualRect(plan.model->index(selectedRow, 0));
            QCOMPARE(menuPlace.topLeft(), plan.list->viewport()->mapToGlobal(row.bottomLeft()));
        }
        // The G accelerator copied the whole plan: titles, 179 months, and the empty element after
        // the last line feed.
        const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(copied.size(), 1 + startUpRows + 1);
        // Once the menu is gone, the list's copy-row action is enabled in every row, including the
        // one with no selection.
        QVERIFY(plan.Action("Zeile &kopieren")->isEnabled());
    }
};

// Creates the QApplication that the widgets, clipboard and printing need, and runs every slot with
// each of its data rows.
QTEST_MAIN(PlanExportTest)
#include "PlanExportTest.moc"
