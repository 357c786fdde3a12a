#pragma once

// Builds the full plan and shows it in its own window until the user closes
// it, with the main window blocked meanwhile; warns when the payment is too small.
void ShowAmortizationPlan();

// Opens window 1 with the plan list, control 22, holding its first column.
// 0 when both are there; otherwise -1, and neither is left open.
int OpenPlanWindow();
