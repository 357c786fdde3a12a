#include "accessibility/AccessibleControls.h"

#include "accessibility/AccessibleControls_p.h"
#include "loan/ResultTexts.h"
#include "loan/SpokenTexts.h"

#include <QSlider>

namespace tilgomat {

namespace {

constexpr char unitProperty[] = "tilgomatSliderUnit";

// A position in the unit as it is said: "4,51 Prozent", "11 Jahre".
QString SpokenSliderValue(SliderUnit unit, int position)
{
    if (unit == SliderUnit::HundredthsOfAPercent)
        return QString::fromUtf8(SpokenPercent(static_cast<float>(static_cast<double>(position) / 100.0)));
    return QString::fromUtf8(CountInWords(position, TimeUnit::Year, GrammaticalCase::Nominative));
}

// A slider whose value is told in its units, in German words: "4,51
// Prozent", "11 Jahre", as its caption shows it.
//
// It has no value interface: Orca 43 reads a slider's value as a number of
// its own making ("4.51", which a German voice says as "vier einundfünfzig")
// unless the object carries a "valuetext" attribute, and Qt 6.4 reports no
// object attributes. So the value reaches the reader in the slider's name
// (the caption's words, see MainWindow) and, after each step, in an
// announcement; the value text here is for readers that ask for it.
//
// Can go from Qt 6.8: QAccessibleAttributesInterface can report the
// attribute "valuetext" ("4,51 Prozent"); with it the slider can offer its
// value interface again, and MainWindow can drop the announcement of each
// step (docs/behaviour.md, "The sliders have no value interface").
class AccessibleSlider final : public BlockableWidget {
public:
    AccessibleSlider(QSlider* slider, SliderUnit unit)
        : BlockableWidget(slider, QAccessible::Slider), unit(unit)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Value)
            return QAccessibleWidget::text(kind);
        return SpokenSliderValue(unit, Slider()->value());
    }

private:
    QSlider* Slider() const { return static_cast<QSlider*>(widget()); }

    const SliderUnit unit;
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
