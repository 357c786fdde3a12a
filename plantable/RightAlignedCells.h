#pragma once
// The cells of a table row, each text right-aligned, on paper, in a PDF or
// in the plan's list. One drawText per cell lays every text out anew, and
// the PDF writer opens a text object for each; the longest plan has some
// 700,000 cells. Here the glyphs of a whole row go out as one
// glyph run, placed where drawText places them: glyphs, steps from one
// character to the next (kerning included) and the line's height are taken
// from Qt's own layout of the first texts that use them. A text the run
// cannot reproduce (a glyph from a fallback font, a ligature, a character
// beyond Latin-1) is drawn by drawText.
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QPaintDevice;
class QPainter;

namespace tilgomat {

class RightAlignedCells {
public:
    enum LinePlacement {
        CentredAsDrawText,   // where drawText(cell, AlignRight | AlignVCenter) puts it
        LineAtCellTop,       // the line's top at the cell's, as an item view lays it out
    };

    // Cells `cellHeight` high, in `font` as `device` resolves it.
    RightAlignedCells(const QFont& font, QPaintDevice& device, double cellHeight,
                      LinePlacement placement = CentredAsDrawText);

    // The width drawText gives the text, or nothing when Paint leaves the
    // text to drawText.
    std::optional<double> TextWidth(const QString& text);

    // Learns every step between these characters from one layout, instead
    // of from the first few dozen texts painted.
    void LearnSteps(const QString& characters);

    // Paints texts[i] into cells[i] moved down by `top`, right-aligned, and
    // placed up and down as the cells were made to.
    void Paint(QPainter& painter, const std::vector<QRectF>& cells, double top,
               const QStringList& texts);

private:
    // In 1/64 pixel, the unit of Qt's text layout, so that sums are exact.
    using Fixed = std::int32_t;
    static constexpr Fixed unknown = INT32_MIN;
    static constexpr Fixed unusable = INT32_MIN + 1;

    Fixed& Step(char16_t from, char16_t to) { return steps[std::size_t(from) << 8 | to]; }
    Fixed Step(char16_t from, char16_t to) const { return steps[std::size_t(from) << 8 | to]; }
    std::optional<Fixed> Width(const QString& text) const;
    void Learn(const QString& text);
    std::optional<Fixed> LearntWidth(const QString& text);

    QFont font;
    QPaintDevice& device;
    double cellHeight;
    LinePlacement placement;
    std::optional<double> textTop;   // of the line, below a cell's top
    Fixed ascent = unknown;
    QRawFont rawFont;   // the font's own face, without fallbacks
    std::array<quint32, 256> glyphs{};   // 0: not learnt
    std::array<Fixed, 256> lastAdvances;   // of a character that ends a text
    std::vector<Fixed> steps;   // from a character to the next, 256 × 256
    QList<quint32> runGlyphs;
    QList<QPointF> runPositions;
};

} // namespace tilgomat
