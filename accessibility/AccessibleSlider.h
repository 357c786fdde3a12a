#pragma once
class QAccessibleInterface;
class QSlider;

namespace tilgomat {

// What a screen reader finds in a slider marked with its unit: its value in
// that unit.
QAccessibleInterface* CreateAccessibleSlider(QSlider& slider);

} // namespace tilgomat
