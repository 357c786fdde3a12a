#pragma once
// What the program's line edits, sliders, menu entries and main window tell
// a screen reader, through accessible interfaces of its own that Qt uses in
// place of its built-in ones.

namespace tilgomat {

// Installs the interfaces; once is enough, more calls change nothing.
void InstallAccessibleControls();

} // namespace tilgomat
