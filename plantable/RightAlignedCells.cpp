#include "plantable/RightAlignedCells.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace tilgomat {

namespace {

constexpr int alignment = Qt::AlignRight | Qt::AlignVCenter;

// Positions from Qt's layout are whole units already.
std::int32_t ToFixed(double pixels)
{
    return static_cast<std::int32_t>(std::lround(pixels * 64));
}

// Qt's layout cuts a line's origin down to its unit, towards zero, before
// it adds the steps.
double CutToFixed(double pixels)
{
    return static_cast<double>(static_cast<std::int32_t>(pixels * 64)) / 64;
}

// Printable Latin-1 characters; drawText breaks lines at controls, and hides
// the soft hyphen.
bool IsPrintedAsGlyph(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 0x20 && code < 0x7f) || (code >= 0xa0 && code <= 0xff && code != 0xad);
}

} // namespace

RightAlignedCells::RightAlignedCells(const QFont& font, QPaintDevice& device, double cellHeight,
                                     LinePlacement placement)
    : font(font, &device),
      device(device),
      cellHeight(cellHeight),
      placement(placement),
      rawFont(QRawFont::fromFont(this->font)),
      steps(256 * 256, unknown)
{
    lastAdvances.fill(unknown);
}

// The width of a text made of learnt steps, or nothing.
std::optional<RightAlignedCells::Fixed> RightAlignedCells::Width(const QString& text) const
{
    if (text.isEmpty())
        return std::nullopt;
    Fixed width = 0;
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        const char16_t from = text[at].unicode();
        const char16_t to = text[at + 1].unicode();
        if (from > 0xff || to > 0xff)
            return std::nullopt;
        const Fixed step = Step(from, to);
        if (step == unknown || step == unusable)
            return std::nullopt;
        width += step;
    }
    const char16_t last = text.back().unicode();
    if (last > 0xff || lastAdvances[last] == unknown)
        return std::nullopt;
    return width + lastAdvances[last];
}

// Lays the text out as drawText does and keeps its glyphs and steps. Where
// the layout is not one glyph per character in one face, its steps are
// marked unusable, so such texts go to drawText from then on.
void RightAlignedCells::Learn(const QString& text)
{
    if (!std::all_of(text.begin(), text.end(), IsPrintedAsGlyph))
        return;
    QTextLayout layout(text, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);   // as drawText sets them
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e7);
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    const bool oneGlyphEach = runs.size() == 1 && runs.front().glyphIndexes().size() == text.size()
        && runs.front().rawFont() == rawFont;
    const auto forget = [&] {
        for (qsizetype at = 0; at + 1 < text.size(); ++at)
            Step(text[at].unicode(), text[at + 1].unicode()) = unusable;
    };
    if (!oneGlyphEach) {
        forget();
        return;
    }
    const QGlyphRun& run = runs.front();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype at = 0; at < text.size(); ++at) {
        quint32& glyph = glyphs[text[at].unicode()];
        if ((glyph != 0 && glyph != indexes[at]) || positions[at].y() != positions.front().y()) {
            forget();
            return;
        }
        glyph = indexes[at];
    }
    ascent = ToFixed(line.ascent());
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        Fixed& step = Step(text[at].unicode(), text[at + 1].unicode());
        const Fixed learnt = ToFixed(positions[at + 1].x() - positions[at].x());
        step = step == unknown || step == learnt ? learnt : unusable;
    }
    // Its advance, as drawText aligns by: a glyph such as a bold f may reach
    // beyond it.
    lastAdvances[text.back().unicode()] = ToFixed(line.horizontalAdvance() - positions.back().x());
}

void RightAlignedCells::LearnSteps(const QString& characters)
{
    QString pairs;
    for (QChar from : characters) {
        for (QChar to : characters)
            pairs.append(from).append(to);
    }
    Learn(pairs);
}

// The width of a text, learnt from Qt's layout if it is new.
std::optional<RightAlignedCells::Fixed> RightAlignedCells::LearntWidth(const QString& text)
{
    std::optional<Fixed> width = Width(text);
    if (!width && !text.isEmpty()) {
        Learn(text);
        width = Width(text);
    }
    if (ascent == unknown)
        return std::nullopt;
    return width;
}

std::optional<double> RightAlignedCells::TextWidth(const QString& text)
{
    const std::optional<Fixed> width = LearntWidth(text);
    if (!width)
        return std::nullopt;
    return static_cast<double>(*width) / 64;
}

void RightAlignedCells::Paint(QPainter& painter, const std::vector<QRectF>& cells, double top,
                              const QStringList& texts)
{
    painter.setFont(font);
    if (!textTop) {
        textTop = placement == LineAtCellTop
            ? 0.0
            : painter.boundingRect(QRectF(0, 0, 1e6, cellHeight), alignment, QStringLiteral("0")).top();
    }
    runGlyphs.clear();
    runPositions.clear();
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const QString& text = texts[static_cast<qsizetype>(column)];
        const QRectF cell = cells[column].translated(0, top);
        const std::optional<Fixed> width = LearntWidth(text);
        if (!width) {
            painter.drawText(cell, alignment, text);
            continue;
        }
        // As drawText: the line's origin cut to the unit, then the steps.
        double x = CutToFixed(cell.x() + (cell.width() - static_cast<double>(*width) / 64)) * 64;
        const double baseline = CutToFixed(cell.y() + *textTop) + static_cast<double>(ascent) / 64;
        for (qsizetype at = 0; at < text.size(); ++at) {
            const char16_t character = text[at].unicode();
            runGlyphs.append(glyphs[character]);
            runPositions.append(QPointF(x / 64, baseline));
            if (at + 1 < text.size())
                x += Step(character, text[at + 1].unicode());
        }
    }
    if (runGlyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(rawFont);
    run.setGlyphIndexes(runGlyphs);
    run.setPositions(runPositions);
    painter.drawGlyphRun(QPointF(0, 0), run);
}

} // namespace tilgomat
