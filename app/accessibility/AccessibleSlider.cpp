/*
 * Gives a slider a unit so that screen readers hear its position as a value in that unit.
 * SpeakValueIn stores the unit as a dynamic property on the slider and marks the slider for its
 * own interface; CreateAccessibleSlider later reads that property back once and keeps the
 * resulting Scale for the interface's lifetime, so the unit has to be set before the interface is
 * built. Each value reported out is the position divided by positionsPerValue, and each value set
 * in is multiplied back. While a modal window blocks the slider, it reports itself disabled and
 * ignores actions and value changes.
 */
#include "app/accessibility/AccessibleSlider.h"

#include "app/accessibility/AccessibleControls.h"
#include "app/accessibility/ModalBlocking.h"
#include "app/accessibility/OwnInterface.h"

#include <QAccessibleWidget>
#include <QSlider>

namespace tilgomat {

namespace {

constexpr char unitProperty[] = "tilgomatSliderUnit";

// How many positions make one of the unit's values, and how many decimals a
// single step needs.
struct Scale {
    int positionsPerValue;
    int decimals;
    const char* unit;
};

// Any unit not handled by the switch falls through to a plain scale: positions are spoken as they
// are, with no decimals and no unit.
Scale ScaleOf(SliderUnit unit)
{
    switch (unit) {
    case SliderUnit::HundredthsOfAPercent:
        return {100, 2, "%"};
    case SliderUnit::Years:
        return {1, 0, " Jahre"};
    }
    return {1, 0, ""};
}

// A slider whose value is told in its units: the interest as the percentage
// (4.51), the years as years.
class AccessibleSlider final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    AccessibleSlider(QSlider* slider, SliderUnit unit)
        : QAccessibleWidget(slider, QAccessible::Slider), scale(ScaleOf(unit))
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Value)
            return QAccessibleWidget::text(kind);
        // For hundredths of a percent, position 451 becomes 451 / 100 = 4.51, printed with 2
        // decimals and the unit as "4.51%".
        return QString::number(Scaled(Slider()->value()), 'f', scale.decimals)
            + QString::fromUtf8(scale.unit);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Keeps a disabled state from the widget and adds one while a modal window blocks the
        // slider.
        state.disabled = state.disabled || BlockedByModalWindow(*Slider());
        return state;
    }
    void doAction(const QString& name) override
    {
        if (!BlockedByModalWindow(*Slider()))
            QAccessibleWidget::doAction(name);
    }

    QVariant currentValue() const override { return Scaled(Slider()->value()); }
    void setCurrentValue(const QVariant& value) override
    {
        if (BlockedByModalWindow(*Slider()))
            return;
        // qRound picks the nearest position, so 4.51 becomes position 451 even if the
        // multiplication lands just below it.
        Slider()->setValue(qRound(value.toDouble() * scale.positionsPerValue));
    }
    QVariant maximumValue() const override { return Scaled(Slider()->maximum()); }
    QVariant minimumValue() const override { return Scaled(Slider()->minimum()); }
    QVariant minimumStepSize() const override { return Scaled(Slider()->singleStep()); }

private:
    QSlider* Slider() const { return static_cast<QSlider*>(widget()); }
    double Scaled(int position) const
    {
        return static_cast<double>(position) / scale.positionsPerValue;
    }

    const Scale scale;
};

} // namespace

QAccessibleInterface* CreateAccessibleSlider(QSlider& slider)
{
    return new AccessibleSlider(&slider, slider.property(unitProperty).value<SliderUnit>());
}

void SpeakValueIn(QSlider& slider, SliderUnit unit)
{
    slider.setProperty(unitProperty, QVariant::fromValue(unit));
    MarkForOwnInterface(slider, OwnInterface::Slider);
}

} // namespace tilgomat
