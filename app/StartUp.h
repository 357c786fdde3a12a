#pragma once
#include <string>

// Sets up the toolkit, opens the main window and shows the first results.
// False when the main window could not be created.
bool StartUp(const std::string& programDirectory);
void ShutDown();
