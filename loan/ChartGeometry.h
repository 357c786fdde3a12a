#pragma once
// Where everything of the remaining-debt chart lies, worked out without any
// drawing surface: the caller supplies the text widths, so the layout is a
// plain function of the months and can be checked exactly.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tilgomat {

constexpr int ChartWidth = 410;
constexpr int ChartHeight = 165;

enum class ChartColour { White, Black, Blue, Grey };

// Paints (x, y) to (x + width - 1, y + height - 1).
struct ChartFill {
    int x, y, width, height;
    ChartColour colour;
    bool operator==(const ChartFill&) const = default;
};

// One pixel wide, both end pixels included.
struct ChartLine {
    int x1, y1, x2, y2;
    ChartColour colour;
    bool operator==(const ChartLine&) const = default;
};

// A filled circle of radius 2 around (x, y): the ellipse inscribed in the
// 4 x 4 box from (x - 2, y - 2) to (x + 1, y + 1).
struct ChartDot {
    int x, y;
    ChartColour colour;
    bool operator==(const ChartDot&) const = default;
};

// The text's cell has its top-left corner at (x, y) and is filled white
// behind the glyphs, hiding whatever was drawn there before.
struct ChartText {
    int x, y;
    std::string text;
    ChartColour colour;
    bool operator==(const ChartText&) const = default;
};

using ChartOperation = std::variant<ChartFill, ChartLine, ChartDot, ChartText>;

struct PlottedMonth {
    int month;          // 1 for the first month of the schedule
    int x, y;
    std::string label;  // the rounded remaining debt; empty for a negative one
    bool edgeLabel;     // the label is repeated at the image's right edge
    bool operator==(const PlottedMonth&) const = default;
};

struct ChartLayout {
    float scaleMaximum = 0;  // the larger of the first and the last remaining debt
    int reservedWidth = 0;   // width of the scale maximum's text in the surface's default font
    float xScale = 0;
    float yScale = 0;
    int samplingStep = 0;
    std::vector<PlottedMonth> months;
    std::vector<ChartOperation> operations;  // in drawing order; later ones cover earlier ones
};

using TextWidth = std::function<int(std::string_view)>;

// remainingDebts holds the remaining debt of every month in order, at least
// one. surfaceFontWidth measures in the default font of a new drawing
// surface, chartFontWidth in ChartFont. A scale maximum without a finite
// scale (infinite, NaN or zero) leaves only the background, the time axis and
// its caption.
ChartLayout LayOutDebtChart(std::span<const float> remainingDebts,
                            const TextWidth& surfaceFontWidth,
                            const TextWidth& chartFontWidth);

} // namespace tilgomat
