#pragma once

// Brings the monthly-rate label, the balance fields and the chart into line
// with the inputs.
void RefreshResults();
