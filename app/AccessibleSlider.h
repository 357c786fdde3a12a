#pragma once
class QAccessibleInterface;
class QSlider;
class QString;

namespace tilgomat {

// What a screen reader finds in a slider: its value in its units.
QAccessibleInterface* CreateAccessibleSlider(QSlider& slider);

// The slider's accessible value becomes its position divided by divisor,
// with unit appended in the value text: 451 with divisor 100 is 4.51, "4.51%".
void SpeakSliderValueAs(QSlider& slider, int divisor, const QString& unit);

} // namespace tilgomat
