#pragma once
#include "Toolkit.h"

// One iteration's work after its event arrived: run a command button, then
// re-read the inputs and refresh when they changed.
void HandleEvent(const Event& event);
void UpdateParameterLabels();
bool QuitRequested();
void ResetQuitRequest();

// Runs until the main window is asked to close.
void RunMainLoop();
