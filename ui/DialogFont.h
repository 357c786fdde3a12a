#pragma once
#include <QFont>

// The controls are laid out in pixels for the narrow 8-point dialog face of
// the classic desktop; Arial at 7.5 points has about its widths, so every
// caption fits its control. Only the fixed-geometry windows and the chart
// use it: message boxes and tooltips keep the desktop's own font.
inline QFont DialogFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(7.5);
    return font;
}
