// Copy, CSV, PDF and print of the plan, on a list that shows the program's
// own plan model of the start-up inputs (and of the longest plan for a
// cancelled PDF). Runs twice under CTest: with LC_ALL=C and with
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
#include <QProgressDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStringDecoder>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#endif

#include "ModalBoxWatch.h"
#include "PdfText.h"
#include "app/PlanModel.h"
#include "loan/LoanParameters.h"
#include "loan/Schedule.h"
#include "planexport/PlanExportMenu.h"

using namespace tilgomat;

namespace {

const QStringList planTitles{"Nr.",  "Schuld",    "Zahlung",   "Tilgung",
                             "Zins", "Zins Ges.", "Restschuld"};

const QStringList firstRow{"1", "65000.00", "500.00", "256.25", "243.75", "243.75", "64743.75"};
const QStringList lastRow{"179", "293.44", "294.54", "293.44", "1.10", "24294.53", "0.00"};
constexpr int startUpRows = 179;

const LoanInputs startUpInputs{"65000", "6000", 450, 10};
const PlanInputsSummary startUpInputsShown{"65000", "6000", "4.50%", "10 Jahre"};
// 0.10 % with a payment a hair above the first month's interest.
const LoanInputs longestInputs{"16777211", "16783.21", 10, 10};
constexpr int longestRows = 93849;

// The plan the program shows for these inputs.
Schedule PlanOf(const LoanInputs& inputs)
{
    Schedule plan;
    BuildSchedule(ParseLoanInputs(inputs), ScheduleMode::Plan, plan);
    return plan;
}

// The plan list as the plan window shows it: the program's model of the
// plan in a table view with one row selectable at a time, and its export
// menu.
struct PlanListFixture {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QTableView* list = new QTableView(window.get());
    PlanModel* model;   // owned by the list
    PlanExportMenu* menu = nullptr;

    explicit PlanListFixture(const LoanInputs& inputs = startUpInputs)
        : model(new PlanModel(PlanOf(inputs), list))
    {
        list->setModel(model);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->resize(473, 535);
        window->resize(473, 535);
        menu = InstallPlanExport(*list, startUpInputsShown);
        window->show();
    }

    void SelectRow(int row) const
    {
        if (row < 0)
            list->clearSelection();
        else
            list->selectRow(row);
    }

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
    QStringList local = cells;
    for (QString& cell : local)
        cell.replace(u'.', decimalSeparator);
    return local.join(separator);
}

QString HtmlRow(const QStringList& cells, const QString& tag)
{
    QString html = "<tr>";
    for (const QString& cell : cells)
        html += "<" + tag + ">" + cell + "</" + tag + ">";
    return html + "</tr>";
}

// The separator the desktop of this run has, from the environment CTest
// gives the test, not from the code under test.
QString DesktopSeparatorOfThisRun()
{
    const QString locale = qEnvironmentVariable("LC_ALL");
    if (locale.startsWith("de_DE"))
        return ",";
    if (locale == "C" || locale.startsWith("C.") || locale == "POSIX" || locale.startsWith("en_"))
        return ".";
    return {};
}

// "C", "de_DE" or "desktop" (whatever this run's environment has) as the
// default locale for the duration of a test row.
struct LocaleForRow {
    QString decimalSeparator;

    explicit LocaleForRow(const QString& name)
    {
        if (name == "desktop") {
            QLocale::setDefault(QLocale::system());
            decimalSeparator = DesktopSeparatorOfThisRun();
        } else {
            QLocale::setDefault(QLocale(name));
            decimalSeparator = name == "de_DE" ? "," : ".";
        }
    }

    ~LocaleForRow() { QLocale::setDefault(QLocale::system()); }
};

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

QByteArray Contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& fileName, const QByteArray& contents)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

#ifdef Q_OS_UNIX
// Files this process writes may not grow past `bytes`: a write beyond fails
// with an error as on a full disk, and that holds for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        previousSignal = std::signal(SIGXFSZ, SIG_IGN);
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

enum class Failure { FolderOfThatName, PathUnderAFile, FileTooLarge, ReadOnlyFolder };

} // namespace

Q_DECLARE_METATYPE(Failure)

class PlanExportTest : public QObject {
    Q_OBJECT

private slots:
    // The clipboard gets tab-separated text with the titles first and an
    // HTML table; the list itself keeps its points.
    void copiesRowsWithTheDesktopDecimalSeparator_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("how");   // a menu entry's text, or a shortcut
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<QStringList>("expectedRows");
        const QString copyRow = "Zeile &kopieren";
        const QString copyAll = "&Ganzen Plan kopieren";
        QTest::newRow("C, whole plan, menu entry") << "C" << copyAll << -1 << QStringList{};
        QTest::newRow("C, first row, Ctrl+C") << "C" << "Ctrl+C" << 0 << firstRow;
        QTest::newRow("de_DE, whole plan, Ctrl+Shift+C") << "de_DE" << "Ctrl+Shift+C" << 5
                                                       << QStringList{};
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
        const LocaleForRow rowLocale(locale);
        if (rowLocale.decimalSeparator.isEmpty())
            QSKIP("LC_ALL names no locale this test knows; CTest sets it");
        const QString& separator = rowLocale.decimalSeparator;
        PlanListFixture plan;
        QVERIFY(QTest::qWaitForWindowActive(plan.window.get()));
        plan.SelectRow(selectedRow);
        QGuiApplication::clipboard()->clear();

        if (how.startsWith("Ctrl"))
            QTest::keySequence(plan.window.get(), QKeySequence(how));
        else
            plan.Action(how)->trigger();

        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        const QStringList lines = copied->text().split(u'\n');
        QCOMPARE(lines.last(), QString());   // every line ends with a line feed
        const bool wholePlan = expectedRows.isEmpty();
        QCOMPARE(lines.size() - 2, wholePlan ? startUpRows : 1);
        QCOMPARE(lines[0], planTitles.join(u'\t'));
        const QStringList& first = wholePlan ? firstRow : expectedRows;
        const QStringList& last = wholePlan ? lastRow : expectedRows;
        QCOMPARE(lines[1], JoinedRow(first, "\t", separator));
        QCOMPARE(lines[lines.size() - 2], JoinedRow(last, "\t", separator));

        const QString html = copied->html();
        QVERIFY(html.contains(HtmlRow(planTitles, "th")));
        QVERIFY2(html.contains(HtmlRow(JoinedRow(first, "\n", separator).split('\n'), "td")),
                 qPrintable(html.left(400)));
        QVERIFY(html.contains(HtmlRow(JoinedRow(last, "\n", separator).split('\n'), "td")));
        QCOMPARE(html.count("<tr>"), lines.size() - 1);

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
        plan.list->setCurrentIndex(plan.model->index(3, 0));
        plan.list->clearSelection();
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
        QVERIFY(WriteFile(fileName, QByteArray(100000, 'x')));
        PlanListFixture plan;
        ModalBoxWatch boxes;

        QVERIFY(plan.menu->SaveCsv(fileName));

        QCOMPARE(boxes.unexpected, QStringList());
        QCOMPARE(FilesIn(folder.path()), QStringList{"Tilgungsplan.csv"});
        const QByteArray bytes = Contents(fileName);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        QVERIFY(!utf8.hasError());
        QVERIFY(text.endsWith("\r\n"));
        const QStringList lines = text.chopped(2).split("\r\n");
        QCOMPARE(lines.size(), 1 + startUpRows);
        QCOMPARE(lines[0], planTitles.join(fieldSeparator));
        QCOMPARE(lines[1], JoinedRow(firstRow, fieldSeparator, separator));
        QCOMPARE(lines.last(), JoinedRow(lastRow, fieldSeparator, separator));
    }

    // Whatever goes wrong, the message names the file and the cause, and
    // the folder holds just what it held before.
    void failedSaveChangesNothing_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("cause");
        for (const bool pdf : {false, true}) {
            const char* format = pdf ? "PDF" : "CSV";
            QTest::addRow("%s: a folder of that name", format)
                << Failure::FolderOfThatName << pdf << "Unter diesem Namen gibt es schon einen Ordner.";
            QTest::addRow("%s: a path under a file", format)
                << Failure::PathUnderAFile << pdf << "ist kein Ordner.";
            QTest::addRow("%s: disk full while writing, existing file", format)
                << Failure::FileTooLarge << pdf << "Das System meldet:";
            QTest::addRow("%s: read-only folder, existing file", format)
                << Failure::ReadOnlyFolder << pdf << "dürfen keine Dateien angelegt werden.";
        }
    }

    void failedSaveChangesNothing()
    {
        QFETCH(Failure, failure);
        QFETCH(bool, pdf);
        QFETCH(QString, cause);
        QTemporaryDir folder;
        QString fileName = folder.filePath(pdf ? "Tilgungsplan.pdf" : "Tilgungsplan.csv");
        const QByteArray existing = "die alte Datei\n";
        switch (failure) {
        case Failure::FolderOfThatName:
            QVERIFY(QDir(folder.path()).mkdir(QFileInfo(fileName).fileName()));
            break;
        case Failure::PathUnderAFile:
            QVERIFY(WriteFile(folder.filePath("Ablage"), existing));
            fileName = folder.filePath("Ablage/" + QFileInfo(fileName).fileName());
            break;
        case Failure::FileTooLarge:
#ifndef Q_OS_UNIX
            QSKIP("needs a file size limit");
#endif
            QVERIFY(WriteFile(fileName, existing));
            break;
        case Failure::ReadOnlyFolder:
#ifdef Q_OS_UNIX
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders");
#endif
            QVERIFY(WriteFile(fileName, existing));
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
            break;
        }
        const QStringList filesBefore = FilesIn(folder.path());
        PlanListFixture plan;
        ModalBoxWatch boxes;
        boxes.ExpectBox();

        bool saved = true;
        {
#ifdef Q_OS_UNIX
            std::unique_ptr<FileSizeLimit> limit;
            if (failure == Failure::FileTooLarge)
                limit = std::make_unique<FileSizeLimit>(1024);
#endif
            saved = pdf ? plan.menu->SavePdf(fileName, PlanExportMenu::DefaultPageLayout())
                        : plan.menu->SaveCsv(fileName);
        }
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!saved);
        QCOMPARE(boxes.unexpected, QStringList());
        QCOMPARE(boxes.captured.size(), std::size_t(1));
        const CapturedMessageBox& box = boxes.captured.front();
        QCOMPARE(box.title, QString("Speichern fehlgeschlagen"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(box.text.startsWith("Der Tilgungsplan konnte nicht als „"
                                     + QDir::toNativeSeparators(fileName) + "“ gespeichert werden.\n"),
                 qPrintable(box.text));
        QVERIFY2(box.text.contains(cause), qPrintable(box.text));
        QCOMPARE(FilesIn(folder.path()), filesBefore);
        if (failure == Failure::FileTooLarge || failure == Failure::ReadOnlyFolder) {
            QCOMPARE(Contents(fileName), existing);
            QVERIFY(box.text.endsWith("\nDie vorhandene Datei ist unverändert."));
        }
    }

    // Pages in A4 with the inputs, the date, the titles and "Seite N von M"
    // on each; every row once, with the points the list shows also on a
    // German desktop.
    void savesThePlanAsPdf_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("de_DE") << "de_DE";
    }

    void savesThePlanAsPdf()
    {
        QFETCH(QString, locale);
        const LocaleForRow rowLocale(locale);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.pdf");
        PlanListFixture plan;
        ModalBoxWatch boxes;

        QVERIFY(plan.menu->SavePdf(fileName, PlanExportMenu::DefaultPageLayout()));

        QCOMPARE(boxes.unexpected, QStringList());
        QCOMPARE(FilesIn(folder.path()), QStringList{"Tilgungsplan.pdf"});
        const PdfText pdf = ReadPdf(fileName);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QCOMPARE(pdf.pageCount, 4);
        QVERIFY2(pdf.pageSize.endsWith("(A4)"), qPrintable(pdf.pageSize));
        QCOMPARE(pdf.pages.size(), 4);
        const QString date = "Stand: " + QDate::currentDate().toString("dd.MM.yyyy");
        int rows = 0;
        for (int page = 0; page < pdf.pages.size(); ++page) {
            const QString& text = pdf.pages[page];
            QVERIFY2(text.startsWith("Tilgungsplan " + date + "\n"
                                     "Kredit: 65000 € Rate: 6000 €/Jahr Nominal Zins: 4.50% "
                                     "Zinsfestschreibung: 10 Jahre\n"
                                     "Nr. Schuld Zahlung Tilgung Zins Zins Ges. Restschuld\n"),
                     qPrintable(text.left(300)));
            QVERIFY2(text.endsWith(QString("\nSeite %1 von 4").arg(page + 1)),
                     qPrintable(text.right(100)));
            rows += PlanRowsIn(text);
        }
        QCOMPARE(rows, startUpRows);
        QVERIFY(pdf.pages.first().contains("\n" + firstRow.join(' ') + "\n"));
        QVERIFY(pdf.pages.last().contains("\n" + lastRow.join(' ') + "\n"));
    }

    // A printer set up in its dialog for another paper gets pages of that
    // size; one that prints into a file gives a complete PDF.
    void printsOnThePaperOfThePrinter()
    {
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Druck.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        printer.setPageSize(QPageSize(QPageSize::A5));
        PlanListFixture plan;
        ModalBoxWatch boxes;

        QVERIFY(plan.menu->Print(printer));

        QCOMPARE(boxes.unexpected, QStringList());
        const PdfText pdf = ReadPdf(fileName);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QVERIFY2(pdf.pageSize.endsWith("(A5)"), qPrintable(pdf.pageSize));
        QVERIFY(pdf.pageCount > 4);
        QCOMPARE(pdf.pages.size(), pdf.pageCount);
        int rows = 0;
        for (const QString& page : pdf.pages)
            rows += PlanRowsIn(page);
        QCOMPARE(rows, startUpRows);
        QVERIFY(pdf.pages.last().endsWith(QString("Seite %1 von %1").arg(pdf.pageCount)));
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
        QCOMPARE(plan.model->rowCount(), longestRows);

        // Once the dialog shows, the program must go on handling events
        // (this timer's among them) while the pages advance.
        int pagesWhenShown = -1;
        int pagesWhenCancelled = 0;
        int ticksWhileShown = 0;
        bool cancelButtonShown = false;
        QStringList unexpected;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* progress = qobject_cast<QProgressDialog*>(modal);
            if (modal && !progress) {
                unexpected << modal->windowTitle();
                modal->close();
            }
            if (!progress || !progress->isVisible() || progress->wasCanceled())
                return;
            if (pagesWhenShown < 0)
                pagesWhenShown = progress->value();
            if (++ticksWhileShown < 5)
                return;
            pagesWhenCancelled = progress->value();
            const auto buttons = progress->findChildren<QPushButton*>();
            cancelButtonShown = buttons.size() == 1 && buttons.front()->text() == "Abbrechen";
            if (cancelButtonShown)
                buttons.front()->click();
            else
                progress->cancel();
        });
        watch.start();

        QVERIFY(!plan.menu->SavePdf(fileName, PlanExportMenu::DefaultPageLayout()));

        QCOMPARE(unexpected, QStringList());
        QVERIFY(cancelButtonShown);
        QVERIFY2(pagesWhenCancelled > pagesWhenShown,
                 qPrintable(QString("%1 pages when shown, %2 when cancelled")
                                .arg(pagesWhenShown)
                                .arg(pagesWhenCancelled)));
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
        plan.list->setFocus();
        plan.SelectRow(selectedRow);
        QGuiApplication::clipboard()->clear();

        QStringList names, shortcuts, separators;
        QList<bool> enabled;
        QRect menuPlace;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            watch.stop();
            menuPlace = menu->geometry();
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
            for (int entry = 0; entry < accessible->childCount(); ++entry)
                names << accessible->child(entry)->text(QAccessible::Name);
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator()) {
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
        QObject::connect(&giveUp, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        watch.start();
        giveUp.start(10000);

        const QPoint inRow = plan.list->visualRect(plan.model->index(7, 1)).center();
        if (how == "right click") {
            QContextMenuEvent click(QContextMenuEvent::Mouse, inRow,
                                    plan.list->viewport()->mapToGlobal(inRow));
            QApplication::sendEvent(plan.list->viewport(), &click);
        } else if (how == "Menu key") {
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QApplication::sendEvent(plan.list, &key);
        } else {
            QTest::keyClick(plan.list, Qt::Key_F10, Qt::ShiftModifier);
        }

        QCOMPARE(names, (QStringList{"Zeile kopieren", "Ganzen Plan kopieren", "",
                                     "Speichern unter …", "Drucken …", "Als PDF speichern …"}));
        QCOMPARE(shortcuts, (QStringList{"Ctrl+C", "Ctrl+Shift+C", "Ctrl+S", "Ctrl+P", ""}));
        QCOMPARE(separators, QStringList{"2"});
        QCOMPARE(enabled, (QList<bool>{selectedRow >= 0, true, true, true, true}));
        if (how == "right click") {
            QCOMPARE(menuPlace.topLeft(), plan.list->viewport()->mapToGlobal(inRow));
        } else {
            const QRect row = plan.list->visualRect(plan.model->index(selectedRow, 0));
            QCOMPARE(menuPlace.topLeft(), plan.list->viewport()->mapToGlobal(row.bottomLeft()));
        }
        const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(copied.size(), 1 + startUpRows + 1);
        QVERIFY(plan.Action("Zeile &kopieren")->isEnabled());
    }
};

QTEST_MAIN(PlanExportTest)
#include "PlanExportTest.moc"
