#pragma once

// Draws the remaining-debt chart of the current summary schedule into a new
// image and shows it in the picture control.
void DrawDebtChart();
