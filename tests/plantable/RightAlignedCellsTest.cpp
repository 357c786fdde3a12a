// Rows of cells painted as one glyph run each against the same rows painted
// cell by cell with drawText, in PDFs of several pages: the same words at
// the same places (pdftotext -bbox) and the same pixels (pdftoppm, 100 dpi),
// in the print fonts, with kerning, ligatures, German letters and characters
// the print face lacks.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "support/PdfText.h"
#include "plantable/RightAlignedCells.h"

using namespace tilgomat;

namespace {

using Rows = QList<QStringList>;
using PaintRow = std::function<void(QPainter&, QPdfWriter&, const std::vector<QRectF>&, double top,
                                    const QStringList&)>;

// With three pages, both PDFs must still agree after page breaks, and PageImages must return
// exactly this many images.
constexpr int pageCount = 3;

// Columns at odd places and widths, so rounding to Qt's layout unit shows.
std::vector<QRectF> Cells(double rowHeight, int columns)
{
    // Cells are placed in the writer's device units. For example, column 2 starts at 13.37 + 2 ×
    // 1733.29 = 3479.95 and is 1600.41 + 0.74 = 1601.15 wide.
    std::vector<QRectF> cells;
    for (int column = 0; column < columns; ++column)
        cells.emplace_back(13.37 + column * 1733.29, 0, 1600.41 + column * 0.37, rowHeight);
    return cells;
}

// The rows on every page, each page's rows a little lower than the last's.
bool WritePdf(const QString& fileName, const QFont& font, const Rows& rows, const PaintRow& paintRow)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    // The row height is the font's height times 1.3, rounded up. Cells are built once from the
    // first row's column count, so every row must hold that many texts.
    const double rowHeight = std::ceil(QFontMetricsF(font, &writer).height() * 1.3);
    const std::vector<QRectF> cells = Cells(rowHeight, static_cast<int>(rows.front().size()));
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0)
            writer.newPage();
        // Each page starts 33.3 units lower, at a fractional offset, so every page lays out the
        // rows at a different sub-unit position.
        double top = 101.7 + page * 33.3;
        // Each page paints every row three times. The text-object count later relies on this
        // factor.
        for (int repeat = 0; repeat < 3; ++repeat) {
            for (const QStringList& row : rows) {
                paintRow(painter, writer, cells, top, row);
                top += rowHeight;
            }
        }
    }
    // end() reports whether the painter could finish the PDF. Failure makes WritePdf return false.
    return painter.end();
}

// The pages as grey pixels, one image file per page.
QList<QByteArray> PageImages(const QString& fileName, QString& error)
{
    const QString prefix = fileName + "-page";
    // pdftoppm writes one grey image per page, named from the prefix. Sorting the names puts the
    // single-digit page numbers in order.
    ToolOutput("pdftoppm", {"-r", "100", "-gray", fileName, prefix}, error);
    QList<QByteArray> images;
    const QFileInfo info(fileName);
    const QStringList names = QDir(info.path()).entryList({info.fileName() + "-page*"}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile image(info.path() + "/" + name);
        if (image.open(QIODevice::ReadOnly))
            images << image.readAll();
    }
    return images;
}

// The text objects (BT … ET) in the page contents, which Qt compresses.
int TextObjects(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    int count = 0;
    for (qsizetype at = pdf.indexOf(">>\nstream\n"); at >= 0; at = pdf.indexOf(">>\nstream\n", at)) {
        // Skips the ten bytes of ">>\nstream\n" to the first data byte.
        const qsizetype start = at + 10;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        // qUncompress wants zlib's data after the expected length, big-endian.
        QByteArray compressed(4, '\0');
        // Eight times the compressed size is passed to qUncompress as the uncompressed length.
        const quint32 expected = static_cast<quint32>(end - start) * 8;
        for (int byte = 0; byte < 4; ++byte)
            compressed[byte] = static_cast<char>(expected >> (24 - 8 * byte));
        compressed += pdf.mid(start, end - start);
        // Each text object in the decompressed stream opens with a BT line.
        count += static_cast<int>(qUncompress(compressed).count("\nBT\n"));
        // The next search starts at endstream, after this stream's data.
        at = end;
    }
    return count;
}

} // namespace

class RightAlignedCellsTest : public QObject {
    Q_OBJECT

private slots:
    void paintsWhereDrawTextPaints_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<Rows>("rows");
        // Tells whether the glyph-run PDF must hold exactly one text object per painted row. Rows
        // with characters the print face lacks are not held to this.
        QTest::addColumn<bool>("oneTextObjectPerRow");
        QFont body(QStringLiteral("Arial"));
        body.setPointSizeF(9);
        QFont bold = body;
        bold.setBold(true);
        // A size of 6.37 pt is not a whole point, so glyph advances land on fractional positions.
        QFont scaled = body;   // a plan too wide for the paper
        scaled.setPointSizeF(6.37);
        const Rows figures{{"1", "65.000,00", "500,00", "-1.234,56", "64.743,75"},
                           {"93849", "16.777.211,00", "16.783,21", "0,01", "-0,01"},
                           {"179", "293,44", "7.614.046,11", "1,10", "0,00"}};
        const Rows words{{"Nr.", "Zins Ges.", "Restschuld", "Jahresübersicht", "zu groß"},
                         {"Summe", "inf", "-inf", "nan", "Jahr"}};
        // Kerning pairs, ligatures, characters outside the face, an empty cell, whitespace-only
        // and padded cells, and an embedded newline.
        const Rows typesetting{{"AVATAR", "Tee, Wasser", "fi ffl", "Yacht Tür", "P. T. Vo"},
                               {"65.000,00 €", "✓ 1", "", "→ ½ µ ©", "a\nb"},
                               {" 1", "2 ", "  ", "a  b", "-"}};
        QTest::newRow("figures") << body << figures << true;
        QTest::newRow("figures, bold") << bold << figures << true;
        QTest::newRow("figures, set smaller") << scaled << figures << true;
        QTest::newRow("words") << body << words << true;
        QTest::newRow("words, bold") << bold << words << true;
        QTest::newRow("kerning, ligatures, other faces") << body << typesetting << false;
        QTest::newRow("kerning, ligatures, other faces, bold") << bold << typesetting << false;
    }

    void paintsWhereDrawTextPaints()
    {
        QFETCH(QFont, font);
        QFETCH(Rows, rows);
        QFETCH(bool, oneTextObjectPerRow);
        QTemporaryDir folder;
        const QString glyphRuns = folder.filePath("glyph-runs.pdf");
        const QString drawText = folder.filePath("draw-text.pdf");
        // The cells object is created on the first row, because it needs the writer that WritePdf
        // opens. It is then reused for every row and page.
        std::unique_ptr<RightAlignedCells> row;
        QVERIFY(WritePdf(glyphRuns, font, rows,
                         [&](QPainter& painter, QPdfWriter& writer, const std::vector<QRectF>& cells,
                             double top, const QStringList& texts) {
                             if (!row)
                                 row = std::make_unique<RightAlignedCells>(font, writer, cells.front().height());
                             row->Paint(painter, cells, top, texts);
                         }));
        QVERIFY(WritePdf(drawText, font, rows,
                         [&](QPainter& painter, QPdfWriter&, const std::vector<QRectF>& cells, double top,
                             const QStringList& texts) {
                             painter.setFont(font);
                             // The reference path is one drawText per cell, right-aligned and
                             // vertically centred.
                             for (std::size_t column = 0; column < cells.size(); ++column)
                                 painter.drawText(cells[column].translated(0, top),
                                                  Qt::AlignRight | Qt::AlignVCenter,
                                                  texts[static_cast<qsizetype>(column)]);
                         }));

        QString error;
        const QList<PdfWord> expected = PdfWords(drawText, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QList<PdfWord> painted = PdfWords(glyphRuns, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Words are matched pairwise in order, so both PDFs must yield the same number of words in
        // the same sequence.
        QCOMPARE(painted.size(), expected.size());
        QVERIFY(!expected.isEmpty());
        // The PDF writer prints positions to six digits: a millionth of a
        // point apart is the same place.
        constexpr double samePlace = 1e-5;
        for (qsizetype at = 0; at < expected.size(); ++at) {
            const PdfWord& want = expected[at];
            const PdfWord& got = painted[at];
            QCOMPARE(got.text, want.text);
            QVERIFY2(std::abs(got.left - want.left) < samePlace && std::abs(got.right - want.right) < samePlace
                         && std::abs(got.top - want.top) < samePlace
                         && std::abs(got.bottom - want.bottom) < samePlace,
                     qPrintable(QString("\"%1\" at %2, %3 instead of %4, %5")
                                    .arg(got.text)
                                    .arg(got.left, 0, 'f', 6)
                                    .arg(got.top, 0, 'f', 6)
                                    .arg(want.left, 0, 'f', 6)
                                    .arg(want.top, 0, 'f', 6)));
        }

        const QList<QByteArray> expectedImages = PageImages(drawText, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QList<QByteArray> paintedImages = PageImages(glyphRuns, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(paintedImages.size(), pageCount);
        QCOMPARE(expectedImages.size(), pageCount);
        // Pages must render to identical bytes, not merely similar images.
        for (int page = 0; page < pageCount; ++page)
            QVERIFY2(paintedImages[page] == expectedImages[page], qPrintable(QString("page %1").arg(page + 1)));

        // Not drawText in disguise: a row of figures or words is one text
        // object, where drawText makes one per cell.
        const int rowsPainted = pageCount * 3 * static_cast<int>(rows.size());
        const int textObjects = TextObjects(glyphRuns);
        // Glyph runs must always make fewer text objects than drawText. For figures, a row is one
        // object each: 3 pages × 3 repeats × 3 rows = 27.
        QVERIFY(textObjects < TextObjects(drawText));
        if (oneTextObjectPerRow)
            QCOMPARE(textObjects, rowsPainted);
    }
};

QTEST_MAIN(RightAlignedCellsTest)
#include "RightAlignedCellsTest.moc"
