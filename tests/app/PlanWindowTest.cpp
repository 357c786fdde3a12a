// The plan window opened with the main window's plan button: its rows, its
// list's look and keys, its sizes, and the warning instead of it.
#include "MainWindowFixture.h"
#include "PlanDialogAnswer.h"
#include "planexport/PlanExporter.h"
#include "support/ModalWatch.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const QStringList planTitles{"Nr.",  "Schuld",    "Zahlung",   "Tilgung",
                             "Zins", "Zins Ges.", "Restschuld"};

QList<QStringList> ListRows(const QAbstractItemModel& model)
{
    QList<QStringList> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells;
    }
    return rows;
}

} // namespace

class PlanWindowTest : public QObject {
    Q_OBJECT

    MainWindowFixture fixture;

    static QTableView* List(QWidget* plan) { return plan->findChild<QTableView*>(); }

private slots:
    void init() { fixture.Start(); }

    void cleanup() { fixture.Stop(); }

    void listsEveryMonthOfThePlan_data()
    {
        QTest::addColumn<QString>("credit");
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
        QFETCH(QString, credit);
        QFETCH(int, rowCount);
        QFETCH(QStringList, firstRow);
        QFETCH(QStringList, lastRow);
        fixture.Control<QLineEdit>("credit")->setText(credit);

        QWidget* plan = fixture.OpenPlan();
        QVERIFY(plan);
        QCOMPARE(plan->windowTitle(), QStringLiteral("Tilgungsplan"));
        QCOMPARE(plan->size(), QSize(473, 535));
        QVERIFY(plan->windowFlags() & Qt::WindowMaximizeButtonHint);
        const QTableView* list = List(plan);
        const QAbstractItemModel& model = *list->model();
        QStringList titles;
        QList<int> widths;
        for (int column = 0; column < model.columnCount(); ++column) {
            titles << model.headerData(column, Qt::Horizontal).toString();
            widths << list->columnWidth(column);
            const auto alignment = [](const QVariant& value) {
                return value.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
            };
            QCOMPARE(alignment(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole)),
                     Qt::AlignRight);
            if (rowCount > 0)
                QCOMPARE(alignment(model.index(0, column).data(Qt::TextAlignmentRole)),
                         Qt::AlignRight);
        }
        QCOMPARE(titles, planTitles);
        QCOMPARE(widths, (QList<int>{30, 90, 60, 60, 60, 60, 90}));
        const QList<QStringList> rows = ListRows(model);
        QCOMPARE(rows.size(), rowCount);
        if (rowCount > 0) {
            QCOMPARE(rows.first(), firstRow);
            QCOMPARE(rows.last(), lastRow);
        }
    }

    void warnsWhenThePaymentIsTooSmall_data()
    {
        QTest::addColumn<QString>("yearlyPayment");
        QTest::newRow("below the first interest") << "2900";
        QTest::newRow("equal to the first interest") << "2925";
        QTest::newRow("negative") << "-6000";
    }

    void warnsWhenThePaymentIsTooSmall()
    {
        QFETCH(QString, yearlyPayment);
        fixture.Control<QLineEdit>("yearlyPayment")->setText(yearlyPayment);
        fixture.boxes->ExpectBox();
        QVERIFY(!fixture.OpenPlan());
        QCOMPARE(fixture.boxes->captured.size(), std::size_t{1});
        const CapturedMessageBox& box = fixture.boxes->captured.front();
        QCOMPARE(box.title, QStringLiteral("Tilgungsplan Fehler!"));
        QCOMPARE(box.text,
                 QStringLiteral("Die Rate ist zu gering.\nDer Kredit kann so nicht getilgt werden..."));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.ownerTitle, fixture.window->windowTitle());
        QVERIFY(fixture.window->isEnabled());
    }

    // A click selects one whole row; a click on a column title neither
    // sorts nor selects; the selection stays visible without the focus.
    void clickSelectsOneWholeRowAndHeaderClickChangesNothing()
    {
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(QTest::qWaitForWindowExposed(plan));
        QTableView* list = List(plan);
        QItemSelectionModel* selection = list->selectionModel();
        for (int row : {3, 1}) {
            const QRect cell = list->visualRect(list->model()->index(row, 2));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
            QCOMPARE(selection->selectedRows().size(), 1);
            QVERIFY(selection->isRowSelected(row));
            QCOMPARE(selection->selectedIndexes().size(), 7);
        }
        QHeaderView* header = list->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        QVERIFY(selection->isRowSelected(1));
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("1"));
        QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("2"));

        const QPalette palette = list->palette();
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            QCOMPARE(palette.color(QPalette::Inactive, role), palette.color(QPalette::Active, role));
    }

    // The list is the window's only tab stop: Tab and Shift+Tab keep the
    // focus on it and move neither its current cell nor its selection.
    void tabLeavesCurrentRowAndSelection()
    {
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(QTest::qWaitForWindowExposed(plan));
        QTableView* list = List(plan);
        const QModelIndex lastCell = list->model()->index(4, 6);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(lastCell).center());
        QCOMPARE(list->currentIndex(), lastCell);
        for (auto modifier : {Qt::NoModifier, Qt::ShiftModifier, Qt::NoModifier}) {
            QTest::keyClick(list, Qt::Key_Tab, modifier);
            QCOMPARE(list->currentIndex(), lastCell);
            QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
            QVERIFY(list->selectionModel()->isRowSelected(4));
            QVERIFY(list->hasFocus());
        }
    }

    // Escape closes the plan like its close button; the main window is in
    // front again. Escape in the open context menu closes only the menu.
    void escapeClosesThePlan()
    {
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(QTest::qWaitForWindowActive(plan));
        QTableView* list = List(plan);
        QTimer watch;
        StartWatch(watch, [&watch] {
            QWidget* menu = QApplication::activePopupWidget();
            if (!menu)
                return;
            watch.stop();
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(fixture.PlanWindow());
        // The offscreen platform leaves the closed menu the active window.
        QApplication::setActiveWindow(plan);
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!fixture.PlanWindow());
        QTRY_COMPARE(QApplication::activeWindow(), fixture.window.get());
    }

    // The plan opens on month 1 without choosing a row; the keys move by
    // months as in any list: Down and Up one, Ctrl+End to the last month,
    // Ctrl+Home to the first.
    void keysMoveByMonths()
    {
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(QTest::qWaitForWindowActive(plan));
        QTableView* list = List(plan);
        QCOMPARE(list->currentIndex(), list->model()->index(0, 0));
        QVERIFY(!list->selectionModel()->hasSelection());
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int row;
        } steps[] = {{Qt::Key_Down, {}, 1},
                     {Qt::Key_Down, {}, 2},
                     {Qt::Key_Up, {}, 1},
                     {Qt::Key_End, Qt::ControlModifier, 178},
                     {Qt::Key_Home, Qt::ControlModifier, 0}};
        for (const auto& step : steps) {
            QTest::keyClick(list, step.key, step.modifiers);
            QCOMPARE(list->currentIndex().row(), step.row);
            QVERIFY(list->selectionModel()->isRowSelected(step.row));
        }
    }

    void looksLikeAReportList()
    {
        QTableView* list = List(fixture.OpenPlan());
        QVERIFY(list->showGrid());
        QVERIFY(list->verticalHeader()->isHidden());
        QCOMPARE(list->frameShadow(), QFrame::Sunken);
        QVERIFY(list->focusPolicy() & Qt::TabFocus);
        QCOMPARE(list->font(), fixture.window->font());
        QCOMPARE(list->rowHeight(0), list->rowHeight(178));
        QVERIFY(list->rowHeight(0) >= list->fontMetrics().height());
        QVERIFY(!(list->model()->index(0, 0).flags() & Qt::ItemIsEditable));
        QVERIFY(!list->isSortingEnabled());
    }

    // The list paints its figures itself, for speed; they must come out as
    // Qt's own delegate paints them: selected or not, with the focus or
    // without, and shortened where a column is too narrow.
    void paintsCellsAsQtDoes_data()
    {
        QTest::addColumn<int>("currentRow");     // -1: none chosen
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("narrowColumn");   // -1: all as wide as they open
        QTest::addColumn<bool>("inactive");      // another window in front
        QTest::newRow("as it opens") << -1 << true << -1 << false;
        QTest::newRow("a row chosen, list focused") << 3 << true << -1 << false;
        QTest::newRow("a row chosen, focus elsewhere") << 3 << false << -1 << false;
        QTest::newRow("a row chosen, window inactive") << 3 << true << -1 << true;
        QTest::newRow("a column too narrow") << 0 << true << 1 << false;
    }

    void paintsCellsAsQtDoes()
    {
        QFETCH(int, currentRow);
        QFETCH(bool, focused);
        QFETCH(int, narrowColumn);
        QFETCH(bool, inactive);
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(QTest::qWaitForWindowActive(plan));
        QTableView* list = List(plan);
        if (currentRow >= 0)
            list->selectRow(currentRow);
        if (narrowColumn >= 0)
            list->setColumnWidth(narrowColumn, list->fontMetrics().horizontalAdvance("6500"));
        if (focused)
            list->setFocus();
        else
            list->clearFocus();
        QCOMPARE(list->hasFocus(), focused);
        QWidget inFront;
        if (inactive) {
            inFront.show();
            inFront.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&inFront));
            QVERIFY(!plan->isActiveWindow());
        }

        const QImage painted = list->viewport()->grab().toImage();
        QAbstractItemDelegate* own = list->itemDelegate();
        QStyledItemDelegate qtDelegate;
        list->setItemDelegate(&qtDelegate);
        const QImage byQt = list->viewport()->grab().toImage();
        list->setItemDelegate(own);
        QCOMPARE(painted, byQt);
    }

    // Showing the window is no change of its size: the list keeps the width
    // it was created with, 2 pixels more than the client area, until the
    // user changes the size; from then on it fills the client area.
    void listFollowsEveryResizeOfThePlanWindow()
    {
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(QTest::qWaitForWindowExposed(plan));
        QTableView* list = List(plan);
        QCOMPARE(list->geometry(), QRect(0, 0, 475, 535));

        const auto fillsWindow = [&] { return list->geometry() == QRect(QPoint(), plan->size()); };
        plan->resize(600, 700);
        QTRY_VERIFY(plan->size() == QSize(600, 700) && fillsWindow());
        plan->resize(200, 150);
        QTRY_VERIFY(plan->size() == QSize(200, 150) && fillsWindow());
        plan->showMaximized();
        QTRY_VERIFY(plan->isMaximized() && plan->width() > 200 && fillsWindow());
        plan->showNormal();
        QTRY_VERIFY(plan->size() == QSize(200, 150) && fillsWindow());
        list->resize(10, 10);
        plan->showMinimized();
        QTRY_VERIFY(plan->isMinimized() && fillsWindow());
        plan->showNormal();
        QTRY_VERIFY(plan->size() == QSize(200, 150) && fillsWindow());
    }

    // Each opening is a new window at its first size, with the same rows.
    void openingAgainGivesAFreshWindowWithTheSameRows()
    {
        QWidget* first = fixture.OpenPlan();
        const QList<QStringList> firstRows = ListRows(*List(first)->model());
        first->resize(300, 300);
        QVERIFY(first->close());
        QTRY_VERIFY(!fixture.PlanWindow());

        QWidget* second = fixture.OpenPlan();
        QVERIFY(second);
        QCOMPARE(second->size(), QSize(473, 535));
        QCOMPARE(firstRows.size(), 179);
        QCOMPARE(ListRows(*List(second)->model()), firstRows);
    }

    // "Plan anpassen …" with the special repayments, from a first
    // rate in 07.2027: Return shows the adjusted plan, its seven columns,
    // and the exports carry it; Escape leaves the plan as it was. Plans
    // opened later in the run start from what was applied, the dialog too,
    // until the main window's inputs change.
    void adjustmentShowsInThePlanAndItsExports_data()
    {
        QTest::addColumn<bool>("applied");
        QTest::newRow("Übernehmen") << true;
        QTest::newRow("Abbrechen") << false;
    }

    void adjustmentShowsInThePlanAndItsExports()
    {
        QFETCH(bool, applied);
        // The dialogs are this test's to answer.
        fixture.boxes.reset();
        QLocale::setDefault(QLocale::c());
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(plan);
        QTableView* list = List(plan);
        {
            const DialogAnswer firstRate({{"Erste Rate im Monat", "07.2027"}}, Qt::Key_Return);
            MenuEntry(*list, "Erste &Rate im")->trigger();
        }
        list->selectRow(40);
        DialogAnswer adjustment({{"Sondertilgung im Jahr in Euro", "1000"},
                                 {"bis Jahr", "2036"},
                                 {"Einmalige Sondertilgung in Euro", "5000"},
                                 {"Einmalige Sondertilgung im Monat", "06.2030"}},
                                applied ? Qt::Key_Return : Qt::Key_Escape);
        MenuEntry(*list, "Plan &anpassen")->trigger();
        QCOMPARE(adjustment.title, QString("Plan anpassen"));
        QCOMPARE(adjustment.firstShown, QString("0"));

        const QList<QStringList> rows = ListRows(*list->model());
        QCOMPARE(rows.size(), applied ? 134 : 179);
        QCOMPARE(rows.back().size(), 7);
        QCOMPARE(rows.back()[5], applied ? "16977.72" : "24294.53");
        // June 2030 pays the one-off besides the rate; December 2027 the
        // yearly one.
        QCOMPARE(rows[35][2], applied ? "5500.00" : "500.00");
        QCOMPARE(rows[5][2], applied ? "1500.00" : "500.00");
        QCOMPARE(list->currentIndex().row(), 40);
        QVERIFY(list->selectionModel()->isRowSelected(40, {}));
        QCOMPARE(list->accessibleName(),
                 applied ? "Tilgungsplan, 134 Monate" : "Tilgungsplan, 179 Monate");
        auto* exporter = list->findChild<tilgomat::PlanExporter*>();
        QCOMPARE(exporter->Summary().adjustment.yearlyRepayment, applied ? 1000.0f : 0.0f);
        QTemporaryDir folder;
        const QString csv = folder.filePath("Plan.csv");
        QCOMPARE(exporter->Save(tilgomat::PlanFormat::Csv, csv).end, tilgomat::ExportEnd::Done);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 1 + rows.size());
        QVERIFY2(lines.back().contains(applied ? "16977.72" : "24294.53"), lines.back());
        plan->close();

        // A later plan of the run, and its dialog, start from the adjustment.
        plan = fixture.OpenPlan();
        QVERIFY(plan);
        list = List(plan);
        QCOMPARE(list->model()->rowCount(), applied ? 134 : 179);
        {
            const DialogAnswer cancelled({{"Sondertilgung im Jahr in Euro", "2000"}}, Qt::Key_Escape);
            MenuEntry(*list, "Plan &anpassen")->trigger();
            QCOMPARE(cancelled.firstShown, applied ? "1.000" : "0");
        }
        QCOMPARE(list->model()->rowCount(), applied ? 134 : 179);
        plan->close();

        // Changed inputs drop it; the first rate stays.
        fixture.Control<QLineEdit>("credit")->setText("65001");
        fixture.Control<QLineEdit>("credit")->setText("65000");
        plan = fixture.OpenPlan();
        QVERIFY(plan);
        QCOMPARE(List(plan)->model()->rowCount(), 179);
        QVERIFY(MenuEntry(*List(plan), "Erste &Rate im 07.2027"));
        QLocale::setDefault(QLocale::system());
    }

    // The plan list carries the export menu, which copies what the list
    // shows.
    void planListOffersItsExports()
    {
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(plan);
        QTableView* list = List(plan);
        QLocale::setDefault(QLocale::c());
        QGuiApplication::clipboard()->clear();
        QStringList entries;
        for (QAction* action : list->actions()) {
            if (!action->text().isEmpty())
                entries << action->text();
            if (action->text() == "&Ganzen Plan kopieren")
                action->trigger();
        }
        QLocale::setDefault(QLocale::system());
        QCOMPARE(entries, (QStringList{"Zeile &kopieren", "&Ganzen Plan kopieren",
                                       "&Speichern unter …", "&Drucken …", "Als &PDF speichern …",
                                       "Als &Excel-Datei speichern …",
                                       // The first rate falls due next month.
                                       "Erste &Rate im "
                                           + QDate::currentDate().addMonths(1).toString("MM.yyyy")
                                           + " …",
                                       "Plan &anpassen …"}));
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 1 + 179 + 1);
        QCOMPARE(lines[0], planTitles.join(u'\t'));
        QCOMPARE(lines[179], QString("179\t293.44\t294.54\t293.44\t1.10\t24294.53\t0.00"));
    }
};

QTEST_MAIN(PlanWindowTest)
#include "PlanWindowTest.moc"
