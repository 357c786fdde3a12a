// The report list on its own, under a bare parent widget.
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QtTest/QTest>

#include <memory>
#include <utility>

#include "ReportList.h"

namespace {

// Owns the parent widget; the view is its Qt child, so destroying the parent deletes the view too.
// A fixture of 3 columns gets the titles "A", "B" and "C".
struct ListFixture {
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    QTableView* view = nullptr;

    explicit ListFixture(int columnCount)
    {
        parent->resize(400, 300);
        // The cast relies on CreateReportList returning a QTableView.
        view = static_cast<QTableView*>(CreateReportList(parent.get(), "A"));
        for (int column = 1; column < columnCount; ++column)
            InsertReportColumn(view, column, std::string(1, char('A' + column)), 50);
        view->resize(400, 300);
        // Showing the parent gives the view real geometry, which the click tests need.
        parent->show();
    }

    // An index outside the model is invalid and yields an empty string, which stands for cells a
    // row never filled.
    QString Cell(int row, int column) const
    {
        return view->model()->index(row, column).data().toString();
    }
};

} // namespace

class ReportListTest : public QObject {
    Q_OBJECT

private slots:
    // The rows fix the split rule. Text splits at each line feed and part n fills column n.
    // Missing parts stay empty, and parts past the third column are dropped. "a\nb\n" has an empty
    // third part after the final line feed.
    void splitsRowTextIntoCells_data()
    {
        QTest::addColumn<QByteArray>("rowText");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("one part per column") << QByteArray("1\n2.50\n-3.00")
                                             << QStringList{"1", "2.50", "-3.00"};
        QTest::newRow("fewer parts") << QByteArray("7") << QStringList{"7", "", ""};
        QTest::newRow("empty middle part") << QByteArray("a\n\nc") << QStringList{"a", "", "c"};
        QTest::newRow("empty first part") << QByteArray("\nb\nc") << QStringList{"", "b", "c"};
        QTest::newRow("final line feed") << QByteArray("a\nb\n") << QStringList{"a", "b", ""};
        QTest::newRow("only line feeds") << QByteArray("\n\n") << QStringList{"", "", ""};
        QTest::newRow("empty text") << QByteArray("") << QStringList{"", "", ""};
        QTest::newRow("extra parts dropped") << QByteArray("a\nb\nc\nd\ne")
                                             << QStringList{"a", "b", "c"};
        // The non-ASCII part must be read as UTF-8 to give the second cell listed.
        QTest::newRow("UTF-8 text") << QByteArray("Zins Ges.\n\xE2\x82\xAC") << QStringList{"Zins Ges.", "€", ""};
    }

    void splitsRowTextIntoCells()
    {
        QFETCH(QByteArray, rowText);
        QFETCH(QStringList, cells);
        ListFixture list(3);
        // Rows before and after surround the row under test, row 1, so a split that spills into a
        // neighbour fails.
        AppendReportRow(list.view, "before");
        AppendReportRow(list.view, std::string_view(rowText.constData(), rowText.size()));
        AppendReportRow(list.view, "after\nx\ny");

        QCOMPARE(list.view->model()->rowCount(), 3);
        for (int column = 0; column < 3; ++column)
            QCOMPARE(list.Cell(1, column), cells[column]);
        // A row's text must not leak into its neighbours.
        QCOMPARE(list.Cell(0, 0), QString("before"));
        // "before" has a single part, so its second cell stays empty.
        QCOMPARE(list.Cell(0, 1), QString());
        QCOMPARE(list.Cell(2, 0), QString("after"));
        // "after\nx\ny" fills all three columns, so the third cell is "y".
        QCOMPARE(list.Cell(2, 2), QString("y"));
    }

    // Parts beyond the columns are ignored for good, even if a column comes later.
    void extraPartsStayIgnoredWhenColumnsAreAdded()
    {
        // With one column, "a\nb" keeps only "a". The later column shows an empty cell, so the
        // extra part was never stored.
        ListFixture list(1);
        AppendReportRow(list.view, "a\nb");
        InsertReportColumn(list.view, 1, "B", 40);
        QCOMPARE(list.Cell(0, 0), QString("a"));
        QCOMPARE(list.Cell(0, 1), QString());
    }

    // The toolkit forwards by control number; a wrong number must do no harm.
    void servicesLeaveOtherWidgetsAlone()
    {
        // Every service is handed a widget that is not a report list. The test passes if nothing
        // crashes and the bare table still has no model.
        QWidget notAList;
        InsertReportColumn(&notAList, 1, "B", 40);
        SetReportColumnWidth(&notAList, 0, 30);
        SetReportColumnAlignment(&notAList, 0, ColumnAlignment::Right);
        AppendReportRow(&notAList, "a\nb");
        QTableView otherTable;
        AppendReportRow(&otherTable, "a\nb");
        QCOMPARE(otherTable.model(), nullptr);
    }

    void columnsHaveTitlesWidthsAndAlignment()
    {
        ListFixture list(1);
        SetReportColumnWidth(list.view, 0, 30);
        InsertReportColumn(list.view, 1, "Zins Ges.", 60);
        // Index 99 lies past the two existing columns, so this column lands third.
        InsertReportColumn(list.view, 99, "Restschuld", 90);   // past the end: appended
        SetReportColumnAlignment(list.view, 1, ColumnAlignment::Right);
        AppendReportRow(list.view, "1\n2\n3");

        const QAbstractItemModel* model = list.view->model();
        // The widths 30, 60 and 90 sum to 180, the header length checked at the end, well under
        // the 400-pixel view.
        QCOMPARE(model->columnCount(), 3);
        const QStringList titles{"A", "Zins Ges.", "Restschuld"};
        const QList<int> widths{30, 60, 90};
        const auto horizontal = [](const QVariant& alignment) {
            return alignment.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
        };
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), titles[column]);
            QCOMPARE(list.view->columnWidth(column), widths[column]);
            // Only column 1 was set to right; the other columns keep the left default, in header
            // and cells alike.
            const Qt::Alignment expected = column == 1 ? Qt::AlignRight : Qt::AlignLeft;
            QCOMPARE(horizontal(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole)),
                     expected);
            QCOMPARE(horizontal(model->index(0, column).data(Qt::TextAlignmentRole)), expected);
        }
        // Nothing stretches into the strip right of the last column.
        QCOMPARE(list.view->horizontalHeader()->length(), 180);
    }

    void clickSelectsOneWholeRowAndHeaderClickChangesNothing()
    {
        ListFixture list(3);
        // Rows go in unsorted as 3, 1, 2, so any sort triggered later would reorder column 0.
        for (const char* row : {"3\nc", "1\na", "2\nb"})
            AppendReportRow(list.view, row);
        // Waits until the window is on screen, so the synthetic clicks hit laid-out cells.
        QVERIFY(QTest::qWaitForWindowExposed(list.parent.get()));
        QWidget* viewport = list.view->viewport();
        QItemSelectionModel* selection = list.view->selectionModel();

        // Even a click that extends a selection elsewhere keeps one row.
        const std::pair<int, Qt::KeyboardModifiers> clicks[] = {
            {1, Qt::NoModifier}, {0, Qt::ControlModifier}, {2, Qt::ShiftModifier}};
        // Plain, Ctrl and Shift clicks on rows 1, 0 and 2 each leave exactly that row selected,
        // with all three of its cells.
        for (const auto& [row, modifiers] : clicks) {
            const QModelIndex cell = list.view->model()->index(row, 1);
            QTest::mouseClick(viewport, Qt::LeftButton, modifiers,
                              list.view->visualRect(cell).center());
            QCOMPARE(selection->selectedRows().size(), 1);
            QVERIFY(selection->isRowSelected(row));
            QCOMPARE(selection->selectedIndexes().size(), 3);
        }

        QHeaderView* header = list.view->horizontalHeader();
        // Clicks inside column 0's header section. The selection must stay on row 2, and the rows
        // must keep their order.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        QVERIFY(selection->isRowSelected(2));
        QCOMPARE(selection->selectedRows().size(), 1);
        QCOMPARE(list.Cell(0, 0), QString("3"));
        QCOMPARE(list.Cell(1, 0), QString("1"));
    }

    void looksLikeAReportList()
    {
        // Styles that dim an unfocused selection must not dim this one.
        const QPalette applicationPalette = QApplication::palette();
        // The dimmed palette applies only while the list is created and is restored right after,
        // so later widgets see the normal palette.
        QPalette dimmed = applicationPalette;
        dimmed.setColor(QPalette::Inactive, QPalette::Highlight, Qt::lightGray);
        dimmed.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::darkGray);
        QApplication::setPalette(dimmed);
        ListFixture list(2);
        QApplication::setPalette(applicationPalette);
        // Fifty rows let the first and last row heights be compared.
        for (int row = 0; row < 50; ++row)
            AppendReportRow(list.view, "x\ny");
        QTableView* view = list.view;
        QVERIFY(view->showGrid());
        QVERIFY(view->verticalHeader()->isHidden());
        QCOMPARE(view->frameShadow(), QFrame::Sunken);
        QVERIFY(view->focusPolicy() & Qt::TabFocus);
        QCOMPARE(view->font(), list.parent->font());
        QCOMPARE(view->rowHeight(0), view->rowHeight(49));
        QVERIFY(view->rowHeight(0) >= view->fontMetrics().height());
        // The list's own palette must match inactive to active highlight colours, overriding the
        // dimmed ones.
        const QPalette palette = view->palette();
        for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            QCOMPARE(palette.color(QPalette::Inactive, role), palette.color(QPalette::Active, role));
        QVERIFY(!(view->model()->index(0, 0).flags() & Qt::ItemIsEditable));
    }
};

QTEST_MAIN(ReportListTest)
#include "ReportListTest.moc"
