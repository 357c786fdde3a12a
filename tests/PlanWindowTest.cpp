// The plan window driven from inside its own event loop, with a stand-in
// main window as window 0.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <vector>

#include "FakeLoanInputs.h"
#include "PlanWindow.h"
#include "Schedule.h"
#include "Toolkit.h"

namespace {

constexpr int mainWindow = 0;
constexpr int planWindow = 1;
constexpr int planList = 22;

QTableView* PlanList()
{
    return qobject_cast<QTableView*>(ControlWidget(planList));
}

QList<QStringList> ListRows(const QTableView& list)
{
    const QAbstractItemModel& model = *list.model();
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells;
    }
    return rows;
}

bool ListFillsPlanWindow()
{
    const QWidget* window = WindowWidget(planWindow);
    return window && PlanList() && PlanList()->geometry() == QRect(QPoint(0, 0), window->size());
}

// Ends whichever modal wait is running: the warning box's or the plan's.
void CloseEverything()
{
    if (QWidget* box = QApplication::activeModalWidget())
        box->close();
    if (QWidget* window = WindowWidget(planWindow))
        window->close();   // the toolkit turns this into a close request
}

struct Step {
    QString what;
    std::function<bool()> done;   // false: not yet, try again shortly
};

Step ClosePlanWindow()
{
    return {"close the plan window", [] {
                QWidget* window = WindowWidget(planWindow);
                if (window)
                    window->close();
                return window != nullptr;
            }};
}

// Runs ShowAmortizationPlan while the steps run, one after the other, from
// timers inside its loop. A step that does not succeed in time, or a plan
// that does not end, fails the run and closes what is open, so a broken
// loop fails the test instead of hanging it.
QString RunPlan(const std::vector<Step>& steps)
{
    constexpr int stepPatienceMs = 5000;
    constexpr int watchdogMs = 30000;
    QString failure;
    std::size_t next = 0;
    QElapsedTimer sinceStep;
    sinceStep.start();

    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (next == steps.size()) {
            ticker.stop();
        } else if (steps[next].done()) {
            ++next;
            sinceStep.restart();
        } else if (sinceStep.elapsed() > stepPatienceMs) {
            failure = "not in time: " + steps[next].what;
            ticker.stop();
            CloseEverything();
        }
    });
    QTimer watchdog;
    watchdog.setInterval(watchdogMs);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        if (failure.isEmpty())
            failure = "the plan did not end";
        CloseEverything();
    });
    ticker.start();
    watchdog.start();
    ShowAmortizationPlan();
    if (failure.isEmpty() && next < steps.size())
        failure = "ended before: " + steps[next].what;
    return failure;
}

// Every event queued before a fresh timer fires is taken first, so this
// sees whatever the plan left for the main loop.
bool CloseRequestLeftForMainLoop()
{
    bool woken = false;
    QTimer::singleShot(0, [&] { woken = true; });
    bool closeRequest = false;
    while (!woken)
        closeRequest = WaitEvent().code == CloseRequestEvent || closeRequest;
    return closeRequest;
}

const QStringList planTitles{"Nr.",  "Schuld",    "Zahlung",   "Tilgung",
                             "Zins", "Zins Ges.", "Restschuld"};

} // namespace

class PlanWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetUpToolkit();
    }

    void init()
    {
        UseFakeLoanInputs(InitialLoanInputs());
        QVERIFY(OpenWindow(mainWindow, "Tilgomat", 300, 200, WindowFrame::FixedSize));
        QVERIFY(QTest::qWaitForWindowActive(WindowWidget(mainWindow)));
        DiscardPendingEvents();
    }

    void cleanup()
    {
        CloseAllWindows();
        DiscardPendingEvents();
    }

    void listsEveryMonthOfThePlan_data()
    {
        QTest::addColumn<QString>("creditText");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<QStringList>("lastRow");
        QTest::newRow("start-up inputs, past the fixed years")
            << "65000" << 179
            << QStringList{"1", "65000.00", "500.00", "256.25", "243.75", "243.75", "64743.75"}
            << QStringList{"179", "293.44", "294.54", "293.44", "1.10", "24294.53", "0.00"};
        QTest::newRow("credit 0") << "0" << 0 << QStringList() << QStringList();
        QTest::newRow("empty credit field") << "" << 0 << QStringList() << QStringList();
    }

    void listsEveryMonthOfThePlan()
    {
        QFETCH(QString, creditText);
        QFETCH(int, rowCount);
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, lastRow);
        fakeLoanInputs.creditText = creditText.toStdString();

        QList<QStringList> rows;
        QStringList titles;
        QList<int> widths;
        QList<Qt::Alignment> alignments;
        QString windowTitle;
        const QString failure = RunPlan({
            {"the plan list", [&] {
                 const QTableView* list = PlanList();
                 if (!list)
                     return false;
                 windowTitle = WindowWidget(planWindow)->windowTitle();
                 rows = ListRows(*list);
                 const QAbstractItemModel& model = *list->model();
                 for (int column = 0; column < model.columnCount(); ++column) {
                     titles << model.headerData(column, Qt::Horizontal).toString();
                     widths << list->columnWidth(column);
                     alignments << (model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole)
                                        .value<Qt::Alignment>()
                                    & Qt::AlignHorizontal_Mask);
                 }
                 return true;
             }},
            ClosePlanWindow(),
        });
        QCOMPARE(failure, QString());

        QCOMPARE(windowTitle, QString("Tilgungsplan"));
        QCOMPARE(titles, planTitles);
        QCOMPARE(widths, (QList<int>{30, 90, 60, 60, 60, 60, 90}));
        QCOMPARE(alignments, QList<Qt::Alignment>(7, Qt::AlignRight));
        QCOMPARE(rows.size(), rowCount);
        QCOMPARE(schedule.monthCount, rowCount);
        if (rowCount > 0) {
            QCOMPARE(rows.first(), firstRow);
            QCOMPARE(rows.last(), lastRow);
        }
    }

    void warnsWhenThePaymentIsTooSmall_data()
    {
        QTest::addColumn<QString>("annualRateText");
        QTest::newRow("below the first interest") << "2900";
        QTest::newRow("equal to the first interest") << "2925";
    }

    void warnsWhenThePaymentIsTooSmall()
    {
        QFETCH(QString, annualRateText);
        fakeLoanInputs.annualRateText = annualRateText.toStdString();

        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        bool planWindowOpen = true;
        bool mainWindowEnabled = false;
        bool ownedByMainWindow = false;
        const QString failure = RunPlan({
            {"the warning box", [&] {
                 auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                 if (!box)
                     return false;
                 title = box->windowTitle();
                 text = box->text();
                 icon = box->icon();
                 buttons = box->standardButtons();
                 planWindowOpen = WindowWidget(planWindow) != nullptr;
                 mainWindowEnabled = WindowWidget(mainWindow)->isEnabled();
                 ownedByMainWindow = box->parentWidget() == WindowWidget(mainWindow);
                 box->button(QMessageBox::Ok)->click();
                 return true;
             }},
        });
        QCOMPARE(failure, QString());

        QCOMPARE(title, QString("Tilgungsplan Fehler!"));
        QCOMPARE(text, QString("Die Rate ist zu gering.\nDer Kredit kann so nicht getilgt werden..."));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(ownedByMainWindow);
        QVERIFY(!planWindowOpen);
        QVERIFY(mainWindowEnabled);
        QVERIFY(WindowWidget(mainWindow)->isEnabled());
        QCOMPARE(WindowWidget(planWindow), nullptr);
    }

    void mainWindowIsDisabledWhileThePlanIsOpen()
    {
        bool enabledWhileOpen = true;
        QCOMPARE(RunPlan({{"the plan window",
                           [&] {
                               if (!PlanList())
                                   return false;
                               enabledWhileOpen = WindowWidget(mainWindow)->isEnabled();
                               return true;
                           }},
                          ClosePlanWindow()}),
                 QString());
        QVERIFY(!enabledWhileOpen);
        QCOMPARE(WindowWidget(planWindow), nullptr);
        QCOMPARE(ControlWidget(planList), nullptr);
        QVERIFY(WindowWidget(mainWindow)->isEnabled());
        QTRY_VERIFY(WindowWidget(mainWindow)->isActiveWindow());
        QVERIFY(!CloseRequestLeftForMainLoop());
    }

    // The plan's loop takes the main window's close request as its own end;
    // the main window stays, and the request is not seen again.
    void closeRequestOfTheMainWindowEndsOnlyThePlan()
    {
        QCOMPARE(RunPlan({{"the plan window", [] { return PlanList() != nullptr; }},
                          {"close request to the main window",
                           [] {
                               WindowWidget(mainWindow)->close();
                               return true;
                           }}}),
                 QString());
        QCOMPARE(WindowWidget(planWindow), nullptr);
        QVERIFY(WindowWidget(mainWindow)->isVisible());
        QVERIFY(WindowWidget(mainWindow)->isEnabled());
        QVERIFY(!CloseRequestLeftForMainLoop());
    }

    void listFollowsEveryResizeOfThePlanWindow()
    {
        struct Resize {
            const char* what;
            std::function<void(QWidget&)> apply;
            std::function<bool(const QWidget&)> reached;
        };
        const auto sized = [](int width, int height) {
            return [=](const QWidget& window) { return window.size() == QSize(width, height); };
        };
        const auto resized = [](int width, int height) {
            return [=](QWidget& window) { window.resize(width, height); };
        };
        const std::vector<Resize> resizes{
            {"first size", [](QWidget&) {}, sized(473, 535)},
            {"larger", resized(600, 700), sized(600, 700)},
            {"smaller", resized(200, 150), sized(200, 150)},
            {"maximized", [](QWidget& window) { window.showMaximized(); },
             [](const QWidget& window) { return window.isMaximized() && window.width() > 200; }},
            {"restored", [](QWidget& window) { window.showNormal(); }, sized(200, 150)},
            {"minimized", [](QWidget& window) { window.showMinimized(); },
             [](const QWidget& window) { return window.isMinimized(); }},
            {"restored again", [](QWidget& window) { window.showNormal(); }, sized(200, 150)},
        };

        std::vector<Step> steps{{"the plan window", [] { return PlanList() != nullptr; }}};
        for (const Resize& resize : resizes) {
            steps.push_back({QString("resize: ") + resize.what, [&resize] {
                                 resize.apply(*WindowWidget(planWindow));
                                 return true;
                             }});
            steps.push_back({QString("list fills the window: ") + resize.what, [&resize] {
                                 return resize.reached(*WindowWidget(planWindow))
                                     && ListFillsPlanWindow();
                             }});
        }
        steps.push_back(ClosePlanWindow());
        QCOMPARE(RunPlan(steps), QString());
    }

    // Each opening is a new window at its first size, with the same rows.
    void openingAgainGivesAFreshWindowWithTheSameRows()
    {
        QList<QStringList> firstRows, secondRows;
        QSize secondSize;
        QCOMPARE(RunPlan({{"first plan",
                           [&] {
                               if (!PlanList())
                                   return false;
                               firstRows = ListRows(*PlanList());
                               WindowWidget(planWindow)->resize(300, 300);
                               return true;
                           }},
                          ClosePlanWindow()}),
                 QString());
        QCOMPARE(RunPlan({{"second plan",
                           [&] {
                               if (!PlanList())
                                   return false;
                               secondRows = ListRows(*PlanList());
                               secondSize = WindowWidget(planWindow)->size();
                               return true;
                           }},
                          ClosePlanWindow()}),
                 QString());
        QCOMPARE(firstRows.size(), 179);
        QCOMPARE(secondRows, firstRows);
        QCOMPARE(secondSize, QSize(473, 535));
    }

    // The plan list carries the export menu, which copies what the list
    // shows.
    void planListOffersItsExports()
    {
        QLocale::setDefault(QLocale::c());
        QGuiApplication::clipboard()->clear();
        QStringList entries;
        QCOMPARE(RunPlan({{"the plan list",
                           [&] {
                               if (!PlanList())
                                   return false;
                               for (QAction* action : PlanList()->actions()) {
                                   if (!action->text().isEmpty())
                                       entries << action->text();
                                   if (action->text() == "&Ganzen Plan kopieren")
                                       action->trigger();
                               }
                               return true;
                           }},
                          ClosePlanWindow()}),
                 QString());
        QLocale::setDefault(QLocale::system());
        QCOMPARE(entries, (QStringList{"Zeile &kopieren", "&Ganzen Plan kopieren",
                                       "&Speichern unter …", "&Drucken …", "Als &PDF speichern …"}));
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 1 + 179 + 1);
        QCOMPARE(lines[0], planTitles.join(u'\t'));
        QCOMPARE(lines[179], QString("179\t293.44\t294.54\t293.44\t1.10\t24294.53\t0.00"));
    }

    // When window 1 cannot be opened the call must not wait for a close
    // request that no window could send, nor leave the main window disabled.
    void returnsAtOnceWhenThePlanWindowCannotOpen()
    {
        QVERIFY(OpenWindow(planWindow, "belegt", 100, 100, WindowFrame::FixedSize));
        QWidget* occupant = WindowWidget(planWindow);
        QCOMPARE(RunPlan({}), QString());
        QCOMPARE(WindowWidget(planWindow), occupant);
        QCOMPARE(ControlWidget(planList), nullptr);
        QVERIFY(WindowWidget(mainWindow)->isEnabled());
    }
};

QTEST_MAIN(PlanWindowTest)
#include "PlanWindowTest.moc"
