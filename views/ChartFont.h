#pragma once
class QFont;

// "Arial", 7 points, loaded once at start-up for the chart's texts.
void LoadChartFont();
const QFont& ChartFont();
