#include "app/AccessibleSlider.h"

#include <QAccessibleWidget>
#include <QSlider>

namespace tilgomat {

namespace {

constexpr char divisorProperty[] = "tilgomatAccessibleDivisor";
constexpr char unitProperty[] = "tilgomatAccessibleUnit";

// A slider whose value is told in its units: the interest as the percentage
// (4.51), the years as years.
class AccessibleSlider final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleSlider(QSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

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
        const QString unit = Slider()->property(unitProperty).toString();
        return QString::number(Scaled(Slider()->value()), 'f', Decimals()) + unit;
    }

    QVariant currentValue() const override { return Scaled(Slider()->value()); }
    void setCurrentValue(const QVariant& value) override
    {
        Slider()->setValue(qRound(value.toDouble() * Divisor()));
    }
    QVariant maximumValue() const override { return Scaled(Slider()->maximum()); }
    QVariant minimumValue() const override { return Scaled(Slider()->minimum()); }
    QVariant minimumStepSize() const override { return Scaled(Slider()->singleStep()); }

private:
    QSlider* Slider() const { return static_cast<QSlider*>(widget()); }
    int Divisor() const
    {
        const int divisor = Slider()->property(divisorProperty).toInt();
        return divisor > 0 ? divisor : 1;
    }
    double Scaled(int position) const { return static_cast<double>(position) / Divisor(); }
    // As many decimals as one step needs: 2 for hundredths.
    int Decimals() const
    {
        int decimals = 0;
        for (int divisor = Divisor(); divisor > 1; divisor /= 10)
            ++decimals;
        return decimals;
    }
};

} // namespace

QAccessibleInterface* CreateAccessibleSlider(QSlider& slider)
{
    return new AccessibleSlider(&slider);
}

void SpeakSliderValueAs(QSlider& slider, int divisor, const QString& unit)
{
    slider.setProperty(divisorProperty, divisor);
    slider.setProperty(unitProperty, unit);
}

} // namespace tilgomat
