#include "app/ChartFont.h"

#include "loan/NumberText.h"

#include <QGuiApplication>
#include <QScreen>

namespace tilgomat {

namespace {

constexpr int chartFontPoints = 7;
constexpr double pointsPerInch = 72;
constexpr double fallbackDotsPerInch = 96;

double ScreenDotsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : fallbackDotsPerInch;
}

} // namespace

QFont MakeChartFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(RoundToInteger(chartFontPoints * ScreenDotsPerInch() / pointsPerInch));
    font.setWeight(QFont::Normal);
    // Glyphs in the chart's four pure colours only. The texts are digits and
    // one caption, which need no shaping; skipping it (and kerning, which a
    // plain Windows text output does not apply either) halves the cost of
    // the chart's forty-odd texts on every refresh. They are measured in this
    // same font, so their cells fit what is drawn.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    return font;
}

} // namespace tilgomat
