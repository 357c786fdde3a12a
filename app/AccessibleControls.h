#pragma once
// What the program's line edits and sliders tell a screen reader, through
// accessible interfaces of its own that Qt uses in place of its built-in
// ones for every QLineEdit and QSlider.
class QSlider;
class QString;

namespace tilgomat {

// Installs the interfaces; once is enough, more calls change nothing.
void InstallAccessibleControls();

// The slider's accessible value becomes its position divided by divisor,
// with unit appended in the value text: 451 with divisor 100 is 4.51, "4.51%".
void SpeakSliderValueAs(QSlider& slider, int divisor, const QString& unit);

} // namespace tilgomat
