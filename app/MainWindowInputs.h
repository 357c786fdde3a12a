#pragma once
#include "LoanParameters.h"

// The loan inputs as the main window's fields and sliders show them now.
LoanInputs ReadMainWindowInputs();
