#include "ChartFont.h"

#include "NumberText.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include <optional>

namespace {

constexpr int chartFontPoints = 7;
constexpr double pointsPerInch = 72;
constexpr double fallbackDotsPerInch = 96;

std::optional<QFont> chartFont;

// A font must not outlive the application's font database.
void ReleaseChartFont()
{
    chartFont.reset();
}

double ScreenDotsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : fallbackDotsPerInch;
}

} // namespace

void LoadChartFont()
{
    if (chartFont)
        return;
    // Sized in pixels from the screen's resolution, as a character height of
    // 7 points, so the chart's texts keep their size on every paint device.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(RoundToInteger(chartFontPoints * ScreenDotsPerInch() / pointsPerInch));
    font.setWeight(QFont::Normal);
    // Glyphs in the chart's four pure colours only. The texts are digits and
    // one caption, which need no shaping; skipping it (and kerning, which a
    // plain Windows text output does not apply either) halves the cost of
    // the chart's forty-odd texts on every refresh. They are measured in this
    // same font, so their cells fit what is drawn.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    chartFont = font;
    qAddPostRoutine(ReleaseChartFont);
}

const QFont& ChartFont()
{
    LoadChartFont();
    return *chartFont;
}
