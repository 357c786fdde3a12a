// The plan's context menu and shortcuts on a list that shows the program's
// own plan model: what they offer, and that they reach the clipboard, the
// file dialog, the progress dialog and the message boxes.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include "ExportFixture.h"
#include "support/ModalWatch.h"
#include "support/NameReadFor.h"
#include "support/PdfText.h"
#include "planexport/PlanExportMenu.h"

using namespace exportfixture;

namespace {

// What the plan windows of one run share, as the main window holds it.
PlanChoices runChoices;

// The plan list as the plan window shows it: the program's model of the
// plan in a table view with one row selectable at a time, and its export
// menu.
struct PlanListFixture {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QTableView* list = new QTableView(window.get());
    PlanModel* model;   // owned by the list
    PlanExportMenu* menu = nullptr;   // owned by the list
    PlanExporter* exporter = nullptr;   // owned by the list

    explicit PlanListFixture(const LoanInputs& inputs = startUpInputs)
        : model(new PlanModel(PlanOf(inputs), CalendarMonth{2027, 1},
                              ParseLoanInputs(inputs).fixedYears * 12, list))
    {
        list->setModel(model);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->resize(473, 535);
        window->resize(473, 535);
        exporter = new PlanExporter(*model, SummaryOf(inputs), list);
        menu = new PlanExportMenu(*list, *exporter, runChoices);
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

// Answers the save dialog with the file name, and its question whether to
// replace an existing file with yes; a message box of the program's own is
// captured and closed. Without a file name, the dialog is cancelled.
class FileDialogAnswer : public QObject {
public:
    explicit FileDialogAnswer(QString fileName) : fileName(std::move(fileName))
    {
        StartWatch(poll, [this] {
            if (QWidget* modal = QApplication::activeModalWidget())
                Handles(modal);
        });
    }

    // True for the dialogs this answers.
    bool Handles(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            dialogTitle = dialog->windowTitle();
            if (openedIn.isEmpty())
                openedIn = dialog->directory().absolutePath();
            if (fileName.isEmpty()) {
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                return true;
            }
            // Typed into the name field, as a user does: selectFile()
            // leaves the field alone while it has the focus. The dialog
            // may still be filling in its proposed name while it reads its
            // folder, so the name is taken once it has held.
            const QString chosen = dialog->selectedFiles().value(0);
            if (QFileInfo(chosen).fileName() != QFileInfo(fileName).fileName()) {
                if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                    name->setText(fileName);
                else
                    dialog->selectFile(fileName);
                settledTicks = 0;
            } else if (++settledTicks == 3) {
                // As its Save button does; later, so that its question
                // whether to replace a file meets this watch again.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                answered = true;
#ifdef Q_OS_UNIX
                if (fullDiskAfterAnswer)
                    fullDisk = std::make_unique<FileSizeLimit>(1024);
#endif
            }
            return true;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        if (qobject_cast<QFileDialog*>(box->parentWidget()) && box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
        else {
            boxes << box->windowTitle() + "\n" + box->text();
            box->done(QMessageBox::Ok);
        }
        return true;
    }

    const QString fileName;
    QString dialogTitle;
    QString openedIn;   // the folder the dialog showed first
    bool answered = false;
    QStringList boxes;   // title and text of each
#ifdef Q_OS_UNIX
    // Files may not grow past 1 KiB once the dialog is answered, as on a
    // full disk.
    bool fullDiskAfterAnswer = false;
    std::unique_ptr<FileSizeLimit> fullDisk;
#endif

private:
    QTimer poll;
    int settledTicks = 0;
};

// Answers the print dialog by printing into the file, as its "Print to
// File (PDF)" does with the name typed in; without a file name, the dialog
// is cancelled.
class PrintDialogAnswer {
public:
    explicit PrintDialogAnswer(const QString& fileName)
    {
        StartWatch(watch, [this, fileName] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            watch.stop();
            if (fileName.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(fileName);
            dialog->QDialog::accept();
        });
    }

private:
    QTimer watch;
};

} // namespace

class ExportMenuTest : public QObject {
    Q_OBJECT

private slots:
    // Each copying entry and its shortcut; the text itself is the
    // clipboard test's.
    void copiesByEntryAndShortcut_data()
    {
        QTest::addColumn<QString>("how");   // a menu entry's text, or a shortcut
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<int>("lines");
        QTest::newRow("whole plan, menu entry") << "&Ganzen Plan kopieren" << -1 << 1 + startUpRows;
        QTest::newRow("whole plan, Ctrl+Shift+C") << "Ctrl+Shift+C" << 5 << 1 + startUpRows;
        QTest::newRow("row, menu entry") << "Zeile &kopieren" << 178 << 1;
        QTest::newRow("row, Ctrl+C") << "Ctrl+C" << 0 << 1;
    }

    void copiesByEntryAndShortcut()
    {
        QFETCH(QString, how);
        QFETCH(int, selectedRow);
        QFETCH(int, lines);
        PlanListFixture plan;
        QVERIFY(QTest::qWaitForWindowActive(plan.window.get()));
        plan.SelectRow(selectedRow);
        QGuiApplication::clipboard()->clear();

        if (how.startsWith("Ctrl"))
            QTest::keySequence(plan.window.get(), QKeySequence(how));
        else
            plan.Action(how)->trigger();

        const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(copied.size(), lines + 1);
        QCOMPARE(copied.first().startsWith("Nr.\t"), lines > 1);
        if (lines == 1)
            QVERIFY(copied.first().startsWith(QString::number(selectedRow + 1) + "\t"));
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

    // "Erste Rate im 01.2027 …" asks for the month in a dialog of its own,
    // with the month the documents have now; typed over and confirmed with
    // Return it dates the documents from then on, the window hears of it, the
    // entry names it and it is said, the same month too; Escape leaves the
    // month as it was and says nothing.
    void firstRateIsTypedInItsDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::newRow("07.2027, Return") << "07.2027" << true << 2027 << 7;
        QTest::newRow("12.2030, Return") << "12.2030" << true << 2030 << 12;
        QTest::newRow("07.2027, Escape") << "07.2027" << false << 2027 << 1;
        QTest::newRow("01.2027 as it was, Return") << "01.2027" << true << 2027 << 1;
    }

    void firstRateIsTypedInItsDialog()
    {
        QFETCH(QString, typed);
        QFETCH(bool, confirmed);
        QFETCH(int, year);
        QFETCH(int, month);
        PlanListFixture plan;
        QVERIFY(QTest::qWaitForWindowActive(plan.window.get()));
        QList<CalendarMonth> heard;
        QObject::connect(plan.menu, &PlanExportMenu::firstRateChosen,
                         [&heard](CalendarMonth chosen) { heard << chosen; });
        QSignalSpy finished(plan.menu, &PlanExportMenu::finished);
        QString title, shownBefore, focusClass, spokenName;
        QTimer watch;
        StartWatch(watch, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            watch.stop();
            title = dialog->windowTitle();
            QWidget* field = dialog->focusWidget();
            focusClass = field ? field->metaObject()->className() : QString();
            if (auto* edit = qobject_cast<QDateEdit*>(field)) {
                shownBefore = edit->text();
                spokenName = NameReadFor(*edit);
            }
            if (!field) {
                dialog->reject();
                return;
            }
            QTest::keySequence(field, QKeySequence::SelectAll);
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, confirmed ? Qt::Key_Return : Qt::Key_Escape);
        });

        plan.Action("Erste &Rate im 01.2027 …")->trigger();

        QCOMPARE(title, QString("Erste Rate"));
        QCOMPARE(focusClass, QString("QDateEdit"));
        QCOMPARE(shownBefore, QString("01.2027"));
        QCOMPARE(spokenName, QString("Erste Rate im Monat"));
        QCOMPARE(plan.exporter->FirstRate(), (CalendarMonth{year, month}));
        QCOMPARE(heard.size(), confirmed ? 1 : 0);
        const QString chosen = QString("%1.%2").arg(month, 2, 10, QChar('0')).arg(year);
        QVERIFY(plan.Action("Erste &Rate im " + chosen + " …"));
        QCOMPARE(finished.size(), confirmed ? 1 : 0);
        if (confirmed)
            QCOMPARE(finished.front().front().toString(), "Erste Rate " + chosen);
    }

    // "Plan anpassen …" opens its dialog on the exporter's adjustment;
    // "Übernehmen" gives the documents the adjustment, holds it for the run
    // and tells the window, which builds the plan; "Abbrechen" changes
    // nothing and tells nothing.
    void adjustmentIsAppliedThroughItsDialog_data()
    {
        QTest::addColumn<bool>("applied");
        QTest::newRow("Übernehmen") << true;
        QTest::newRow("Abbrechen") << false;
    }

    void adjustmentIsAppliedThroughItsDialog()
    {
        QFETCH(bool, applied);
        runChoices.adjustment.reset();
        PlanListFixture plan;
        QVERIFY(QTest::qWaitForWindowActive(plan.window.get()));
        QList<float> heard;
        QObject::connect(plan.menu, &PlanExportMenu::adjustmentChosen,
                         [&heard](const PlanAdjustment& chosen) { heard << chosen.yearlyRepayment; });
        QSignalSpy finished(plan.menu, &PlanExportMenu::finished);
        QString title, shownBefore;
        QTimer watch;
        StartWatch(watch, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            watch.stop();
            title = dialog->windowTitle();
            auto* field = qobject_cast<QSpinBox*>(dialog->focusWidget());
            if (!field) {
                dialog->reject();
                return;
            }
            shownBefore = field->text();
            QTest::keySequence(field, QKeySequence::SelectAll);
            QTest::keyClicks(field, "1000");
            QTest::keyClick(field, applied ? Qt::Key_Return : Qt::Key_Escape);
        });

        plan.Action("Plan &anpassen …")->trigger();

        QCOMPARE(title, QString("Plan anpassen"));
        QCOMPARE(shownBefore, QString("0"));
        QCOMPARE(heard, applied ? QList<float>{1000} : QList<float>());
        QCOMPARE(plan.exporter->Summary().adjustment.yearlyRepayment, applied ? 1000.0f : 0.0f);
        QCOMPARE(runChoices.adjustment.has_value(), applied);
        QCOMPARE(finished.size(), 0);
        runChoices.adjustment.reset();
    }

    // The print dialog's range reaches the last page of the plan in either
    // orientation: 5 pages of A4 in portrait, 7 in landscape.
    void printDialogRangeCoversEitherOrientation()
    {
        PlanListFixture plan;
        QVERIFY(QTest::qWaitForWindowActive(plan.window.get()));
        int minPage = -1, maxPage = -1, toPage = -1;
        QTimer watch;
        StartWatch(watch, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            watch.stop();
            minPage = dialog->minPage();
            maxPage = dialog->maxPage();
            toPage = dialog->toPage();
            dialog->reject();
        });

        QTest::keySequence(plan.window.get(), QKeySequence::Print);

        QCOMPARE(minPage, 1);
        QCOMPARE(maxPage, 7);
        QCOMPARE(toPage, 5);
    }

    // Paper and orientation confirmed in the dialog's properties set the
    // range's end to the plan's last page on that paper; "to" moves with it
    // unless the user had narrowed it, and the pages printed are those of
    // the range. Cancelled, the properties leave the range as it was; the
    // printer chosen anew drops them, and the starting range returns.
    void printDialogRangeFollowsThePaper_data()
    {
        QTest::addColumn<QString>("paper");    // as the properties dialog lists it
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("narrowedTo");   // typed into "to" first; 0: left alone
        QTest::addColumn<QString>("then");     // after paper and orientation
        QTest::addColumn<int>("lastPage");     // the range's end
        QTest::addColumn<int>("toPage");
        QTest::addColumn<int>("paperPages");   // the plan's pages on the paper printed
        QTest::newRow("A4 landscape") << "A4" << true << 0 << "OK" << 7 << 7 << 7;
        QTest::newRow("A5 portrait") << "A5" << false << 0 << "OK" << 7 << 7 << 7;
        QTest::newRow("A5 landscape") << "A5" << true << 0 << "OK" << 12 << 12 << 12;
        QTest::newRow("A5 landscape, to narrowed to 2") << "A5" << true << 2 << "OK" << 12 << 2 << 12;
        QTest::newRow("A4 portrait, to 6 beyond the end") << "A4" << false << 6 << "OK" << 5 << 5 << 5;
        // Custom keeps the size it starts with, A4's, shown turned.
        QTest::newRow("custom, landscape") << "Custom" << true << 0 << "OK" << 7 << 7 << 7;
        QTest::newRow("Letter portrait") << "Letter / ANSI A" << false << 0 << "OK" << 5 << 5 << 5;
        QTest::newRow("A5 landscape, cancelled") << "A5" << true << 0 << "Cancel" << 7 << 5 << 5;
        QTest::newRow("A5 landscape, then the printer chosen anew")
            << "A5" << true << 0 << "OK, printer anew" << 7 << 5 << 5;
    }

    void printDialogRangeFollowsThePaper()
    {
        QFETCH(QString, paper);
        QFETCH(bool, landscape);
        QFETCH(int, narrowedTo);
        QFETCH(QString, then);
        QFETCH(int, lastPage);
        QFETCH(int, toPage);
        QFETCH(int, paperPages);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Gedruckt.pdf");
        PlanListFixture plan;
        QVERIFY(QTest::qWaitForWindowActive(plan.window.get()));
        enum { Printer, Properties, Range, Done } step = Printer;
        int fromEnd = -1, toEnd = -1, toValue = -1;
        QString missing;
        // Each button is pressed once the watch has returned: a dialog it
        // opens runs its own loop, in which the watch goes on.
        auto press = [](QAbstractButton* button) {
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        };
        QTimer watch;
        StartWatch(watch, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            auto* print = qobject_cast<QPrintDialog*>(modal);
            if (print && step == Printer) {
                // The file printer before the properties: choosing a printer
                // drops what its properties held.
                auto* printers = print->findChild<QComboBox*>("printers");
                auto* file = print->findChild<QLineEdit*>("filename");
                auto* range = print->findChild<QRadioButton*>("printRange");
                auto* to = print->findChild<QSpinBox*>("to");
                auto* properties = print->findChild<QPushButton*>("properties");
                if (!printers || !file || !range || !to || !properties) {
                    missing = "print dialog's controls";
                    watch.stop();
                    print->reject();
                    return;
                }
                printers->setCurrentIndex(printers->count() - 1);   // "Print to File (PDF)"
                file->setText(fileName);
                range->click();
                if (narrowedTo > 0)
                    to->setValue(narrowedTo);
                step = Properties;
                press(properties);
            } else if (!print && step == Properties) {
                auto* sizes = modal->findChild<QComboBox*>("pageSizeCombo");
                auto* orientation = modal->findChild<QRadioButton*>(landscape ? "landscape" : "portrait");
                auto* buttons = modal->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
                if (!sizes || sizes->findText(paper) < 0 || !orientation || !buttons) {
                    missing = "properties dialog's controls";
                    watch.stop();
                    qobject_cast<QDialog*>(modal)->reject();
                    return;
                }
                sizes->setCurrentIndex(sizes->findText(paper));
                orientation->click();
                step = Range;
                press(buttons->button(then == "Cancel" ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok));
            } else if (print && step == Range) {
                watch.stop();
                step = Done;
                // As the printer list does when the user picks an entry,
                // even the one it shows.
                if (then == "OK, printer anew"
                    && !QMetaObject::invokeMethod(print->findChild<QWidget*>("QPrintWidget"),
                                                  "_q_printerChanged",
                                                  Q_ARG(int, print->findChild<QComboBox*>("printers")
                                                                 ->currentIndex())))
                    missing = "print dialog's printer choice";
                fromEnd = print->findChild<QSpinBox*>("from")->maximum();
                toEnd = print->findChild<QSpinBox*>("to")->maximum();
                toValue = print->findChild<QSpinBox*>("to")->value();
                press(print->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)
                          ->button(QDialogButtonBox::Ok));
            }
        });

        QTest::keySequence(plan.window.get(), QKeySequence::Print);

        QCOMPARE(missing, QString());
        QCOMPARE(step, Done);
        QCOMPARE(fromEnd, lastPage);
        QCOMPARE(toEnd, lastPage);
        QCOMPARE(toValue, toPage);
        const PdfText pdf = ReadPdf(fileName);
        QCOMPARE(pdf.error, QString());
        QCOMPARE(pdf.pageCount, toPage);
        QVERIFY2(pdf.pages.last().contains(QString("Seite %1 von %2").arg(toPage).arg(paperPages)),
                 qPrintable(pdf.pages.last().left(200)));
    }

    // Each file entry asks for the file in its own dialog and saves there,
    // replacing a file of that name once the user agrees; a failure is told
    // in a message box.
    void savesWhereTheDialogSays_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dialogTitle");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("CSV, Ctrl+S") << "Ctrl+S" << "Speichern unter" << "csv" << false << false;
        QTest::newRow("PDF, replacing a file")
            << "Als &PDF speichern …" << "Als PDF speichern" << "pdf" << true << false;
        QTest::newRow("workbook") << "Als &Excel-Datei speichern …" << "Als Excel-Datei speichern"
                                  << "xlsx" << false << false;
        QTest::newRow("CSV, disk full") << "&Speichern unter …" << "Speichern unter" << "csv"
                                        << false << true;
    }

    void savesWhereTheDialogSays()
    {
        QFETCH(QString, entry);
        QFETCH(QString, dialogTitle);
        QFETCH(QString, suffix);
        QFETCH(bool, existing);
        QFETCH(bool, diskFull);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Plan." + suffix);
        if (existing)
            QVERIFY(WriteFile(fileName, "die alte Datei\n"));
        PlanListFixture plan;
        QVERIFY(QTest::qWaitForWindowActive(plan.window.get()));
        FileDialogAnswer answer(fileName);

#ifdef Q_OS_UNIX
        answer.fullDiskAfterAnswer = diskFull;
#else
        if (diskFull)
            QSKIP("needs a file size limit");
#endif

        if (entry.startsWith("Ctrl"))
            QTest::keySequence(plan.window.get(), QKeySequence(entry));
        else
            plan.Action(entry)->trigger();
#ifdef Q_OS_UNIX
        answer.fullDisk.reset();
#endif

        QVERIFY(answer.answered);
        QCOMPARE(answer.dialogTitle, dialogTitle);
        if (diskFull) {
            QCOMPARE(answer.boxes.size(), 1);
            QVERIFY2(answer.boxes.first().startsWith("Speichern fehlgeschlagen\nDer Tilgungsplan "
                                                     "konnte nicht als „"),
                     qPrintable(answer.boxes.first()));
            QCOMPARE(FilesIn(folder.path()), QStringList());
            return;
        }
        QCOMPARE(answer.boxes, QStringList());
        QCOMPARE(FilesIn(folder.path()), QStringList{"Plan." + suffix});
        QVERIFY(Contents(fileName).size() > 1000);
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
        FileDialogAnswer answer(fileName);

        // Once the dialog shows, the program must go on handling events
        // (this timer's among them) while the pages advance.
        int pagesWhenShown = -1;
        int pagesWhenCancelled = 0;
        int ticksWhileShown = 0;
        bool cancelButtonShown = false;
        QStringList unexpected;
        QTimer watch;
        StartWatch(watch, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* progress = qobject_cast<QProgressDialog*>(modal);
            if (modal && !progress && !answer.Handles(modal)) {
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

        plan.Action("Als &PDF speichern …")->trigger();

        QCOMPARE(unexpected, QStringList());
        QVERIFY(answer.answered);
        QVERIFY(cancelButtonShown);
        QVERIFY2(pagesWhenCancelled > pagesWhenShown,
                 qPrintable(QString("%1 pages when shown, %2 when cancelled")
                                .arg(pagesWhenShown)
                                .arg(pagesWhenCancelled)));
        QCOMPARE(FilesIn(folder.path()), filesBefore);
        if (existingFile)
            QCOMPARE(Contents(fileName), existing);
    }

    // Each copy, file and printout done is told in words for a screen
    // reader, the file by its name alone; a cancelled dialog, a failure
    // with its message box and a copy of nothing tell nothing.
    void finishedActionIsTold_data()
    {
        QTest::addColumn<QString>("how");        // a menu entry's text, or a shortcut
        QTest::addColumn<QString>("fileName");   // chosen in the dialog; empty: cancelled
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<bool>("diskFull");
        QTest::addColumn<QString>("told");       // empty: nothing
        QTest::newRow("row, Ctrl+C") << "Ctrl+C" << "" << 3 << false << "Zeile 4 kopiert";
        QTest::newRow("no row selected, Ctrl+C") << "Ctrl+C" << "" << -1 << false << "";
        QTest::newRow("whole plan, menu entry")
            << "&Ganzen Plan kopieren" << "" << -1 << false << "Ganzer Plan kopiert";
        QTest::newRow("CSV, Ctrl+S") << "Ctrl+S" << "Plan 2027.csv" << -1 << false
                                     << "Tilgungsplan als CSV gespeichert, Datei Plan 2027.csv";
        QTest::newRow("PDF") << "Als &PDF speichern …" << "Kredit 2027.pdf" << -1 << false
                             << "Tilgungsplan als PDF gespeichert, Datei Kredit 2027.pdf";
        QTest::newRow("workbook") << "Als &Excel-Datei speichern …" << "Plan.xlsx" << -1 << false
                                  << "Tilgungsplan als Excel-Datei gespeichert, Datei Plan.xlsx";
        QTest::newRow("print to a PDF file") << "Ctrl+P" << "Gedruckt.pdf" << -1 << false
                                             << "Tilgungsplan als PDF gespeichert, Datei Gedruckt.pdf";
        QTest::newRow("CSV, dialog cancelled") << "Ctrl+S" << "" << -1 << false << "";
        QTest::newRow("print dialog cancelled") << "Ctrl+P" << "" << -1 << false << "";
        QTest::newRow("CSV, disk full") << "Ctrl+S" << "Plan.csv" << -1 << true << "";
    }

    void finishedActionIsTold()
    {
        QFETCH(QString, how);
        QFETCH(QString, fileName);
        QFETCH(int, selectedRow);
        QFETCH(bool, diskFull);
        QFETCH(QString, told);
        QTemporaryDir folder;
        PlanListFixture plan;
        QVERIFY(QTest::qWaitForWindowActive(plan.window.get()));
        plan.list->setCurrentIndex(plan.model->index(3, 0));
        plan.SelectRow(selectedRow);
        QSignalSpy finished(plan.menu, &PlanExportMenu::finished);
        FileDialogAnswer answer(fileName.isEmpty() ? QString() : folder.filePath(fileName));
#ifdef Q_OS_UNIX
        answer.fullDiskAfterAnswer = diskFull;
#else
        if (diskFull)
            QSKIP("needs a file size limit");
#endif
        const PrintDialogAnswer printAnswer(fileName.isEmpty() ? QString() : folder.filePath(fileName));

        if (how.startsWith("Ctrl"))
            QTest::keySequence(plan.window.get(), QKeySequence(how));
        else
            plan.Action(how)->trigger();
#ifdef Q_OS_UNIX
        answer.fullDisk.reset();
#endif

        QStringList heard;
        for (const QList<QVariant>& signal : finished)
            heard << signal.at(0).toString();
        QCOMPARE(heard, told.isEmpty() ? QStringList() : QStringList{told});
        QCOMPARE(answer.boxes.size(), diskFull ? 1 : 0);
        if (!fileName.isEmpty() && !diskFull)
            QCOMPARE(FilesIn(folder.path()), QStringList{fileName});
    }

    // After a file is saved or printed into in some folder, the next save
    // dialog of any format opens there, in a later plan window too.
    void saveDialogOpensInTheFolderLastUsed_data()
    {
        QTest::addColumn<QString>("first");   // a shortcut or a menu entry's text
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("next");
        QTest::newRow("CSV, then PDF") << "Ctrl+S" << "Plan.csv" << "Als &PDF speichern …";
        QTest::newRow("PDF, then workbook")
            << "Als &PDF speichern …" << "Plan.pdf" << "Als &Excel-Datei speichern …";
        QTest::newRow("workbook, then CSV") << "Als &Excel-Datei speichern …" << "Plan.xlsx" << "Ctrl+S";
        QTest::newRow("printed into a file, then CSV") << "Ctrl+P" << "Plan.pdf" << "Ctrl+S";
    }

    void saveDialogOpensInTheFolderLastUsed()
    {
        QFETCH(QString, first);
        QFETCH(QString, fileName);
        QFETCH(QString, next);
        const auto use = [](const PlanListFixture& plan, const QString& how) {
            if (how.startsWith("Ctrl"))
                QTest::keySequence(plan.window.get(), QKeySequence(how));
            else
                plan.Action(how)->trigger();
        };
        QTemporaryDir folder;
        {
            PlanListFixture plan;
            QVERIFY(QTest::qWaitForWindowActive(plan.window.get()));
            FileDialogAnswer answer(folder.filePath(fileName));
            const PrintDialogAnswer printAnswer(folder.filePath(fileName));
            use(plan, first);
            QCOMPARE(FilesIn(folder.path()), QStringList{fileName});
        }
        PlanListFixture laterPlan;
        QVERIFY(QTest::qWaitForWindowActive(laterPlan.window.get()));
        FileDialogAnswer cancel{QString()};
        use(laterPlan, next);
        QCOMPARE(cancel.openedIn, QDir(folder.path()).absolutePath());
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
        StartWatch(watch, [&] {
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
                                     "Speichern unter …", "Drucken …", "Als PDF speichern …",
                                     "Als Excel-Datei speichern …", "", "Erste Rate im 01.2027 …",
                                     "Plan anpassen …"}));
        QCOMPARE(shortcuts,
                 (QStringList{"Ctrl+C", "Ctrl+Shift+C", "Ctrl+S", "Ctrl+P", "", "", "", ""}));
        QCOMPARE(separators, (QStringList{"2", "6"}));
        QCOMPARE(enabled, (QList<bool>{selectedRow >= 0, true, true, true, true, true, true, true}));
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

QTEST_MAIN(ExportMenuTest)
#include "ExportMenuTest.moc"
