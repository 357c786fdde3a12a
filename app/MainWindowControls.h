#pragma once
// The main window's controls, in their order of creation, which is also the
// order in which Tab visits the tab stops among them.
#include "accessibility/AccessibleControls.h"

#include <array>
#include <optional>

namespace tilgomat {

// The controls' numbers, as the program has always identified them.
enum class ControlId {
    CreditCaption = 0,
    Credit = 1,
    InterestCaption = 2,
    ParametersFrame = 3,
    Interest = 4,
    YearlyPaymentCaption = 5,
    YearlyPayment = 6,
    RequiredPaymentButton = 7,
    Years = 8,
    YearsCaption = 9,
    RemainingDebtCaption = 10,
    RemainingDebt = 11,
    PaidToDateCaption = 12,
    PaidToDate = 13,
    InterestToDateCaption = 14,
    InterestToDate = 15,
    Chart = 16,
    BalanceFrame = 17,
    ChartFrame = 18,
    MonthlyPayment = 19,
    MaximumCreditButton = 20,
    AboutButton = 21,
    PlanButton = 23,
};

enum class ControlKind {
    Label,
    RightAlignedLabel,
    EditField,
    DigitsEditField,
    ReadOnlyEditField,
    PushButton,
    GroupFrame,
    Slider,
    Picture,  // x, y, width, height give the picture area inside its sunken border
};

struct ControlEntry {
    ControlId id;
    const char* name;  // the widget's object name
    ControlKind kind;
    int x, y, width, height;
    const char* text;     // UTF-8; for the picture, its accessible name
    const char* tooltip;  // nullptr for none
    ControlId captionOf = id;  // for a caption: the control it names for screen readers
    std::optional<SliderUnit> sliderUnit = std::nullopt;  // for a slider: what a position counts
};

inline constexpr int MainWindowClientWidth = 450;
inline constexpr int MainWindowClientHeight = 365;

inline constexpr std::array<ControlEntry, 23> mainWindowControls{{
    {ControlId::CreditCaption, "creditCaption", ControlKind::Label, 20, 30, 105, 15,
     "Kredit Summe [Euro]", nullptr, ControlId::Credit},
    {ControlId::Credit, "credit", ControlKind::DigitsEditField, 20, 45, 105, 20, "65000", nullptr},
    {ControlId::InterestCaption, "interestCaption", ControlKind::Label, 20, 75, 105, 15,
     "Nominal Zins: 4.50%", nullptr, ControlId::Interest},
    {ControlId::ParametersFrame, "parametersFrame", ControlKind::GroupFrame, 5, 5, 440, 155,
     "Kreditparameter", nullptr},
    {ControlId::Interest, "interest", ControlKind::Slider, 15, 90, 130, 20, "",
     "Jährliche Verzinsung der Restschuld", ControlId::Interest, SliderUnit::HundredthsOfAPercent},
    {ControlId::YearlyPaymentCaption, "yearlyPaymentCaption", ControlKind::Label, 200, 30, 55, 15,
     "Rate [€/a]", nullptr, ControlId::YearlyPayment},
    {ControlId::YearlyPayment, "yearlyPayment", ControlKind::EditField, 200, 45, 70, 20, "6000",
     nullptr},
    {ControlId::RequiredPaymentButton, "requiredPaymentButton", ControlKind::PushButton, 270, 45,
     70, 20, "erf. Rate",
     "Annuitätsrate ausrechnen, mit der der Kredit in der vorgegebenen Laufzeit vollständig "
     "getilgt wird."},
    {ControlId::Years, "years", ControlKind::Slider, 15, 130, 130, 20, "",
     "Laufzeit, über die die Verzinsung festgeschrieben ist", ControlId::Years, SliderUnit::Years},
    {ControlId::YearsCaption, "yearsCaption", ControlKind::Label, 20, 115, 125, 15,
     "Zinsfestschr. 10 Jahre", nullptr, ControlId::Years},
    {ControlId::RemainingDebtCaption, "remainingDebtCaption", ControlKind::Label, 160, 100, 75, 15,
     "Restschuld [€]", nullptr, ControlId::RemainingDebt},
    {ControlId::RemainingDebt, "remainingDebt", ControlKind::ReadOnlyEditField, 160, 115, 75, 20,
     "", nullptr},
    {ControlId::PaidToDateCaption, "paidToDateCaption", ControlKind::Label, 255, 100, 95, 15,
     "Gezahlter Betrag [€]", nullptr, ControlId::PaidToDate},
    {ControlId::PaidToDate, "paidToDate", ControlKind::ReadOnlyEditField, 255, 115, 100, 20, "",
     nullptr},
    {ControlId::InterestToDateCaption, "interestToDateCaption", ControlKind::Label, 360, 100, 60,
     15, "Zinsanteil [€]", nullptr, ControlId::InterestToDate},
    {ControlId::InterestToDate, "interestToDate", ControlKind::ReadOnlyEditField, 360, 115, 65, 20,
     "", nullptr},
    {ControlId::Chart, "chart", ControlKind::Picture, 20, 185, 410, 165, "Restschuld Verlauf",
     nullptr},
    {ControlId::BalanceFrame, "balanceFrame", ControlKind::GroupFrame, 150, 75, 285, 75,
     "Bilanz nach 10 Jahren", nullptr},
    {ControlId::ChartFrame, "chartFrame", ControlKind::GroupFrame, 5, 165, 440, 195,
     "Restschuld Verlauf", nullptr},
    {ControlId::MonthlyPayment, "monthlyPayment", ControlKind::RightAlignedLabel, 250, 30, 90, 15,
     "", nullptr},
    {ControlId::MaximumCreditButton, "maximumCreditButton", ControlKind::PushButton, 125, 45, 70,
     20, "max. Kredit", "Den maximal möglichen Kredit für Rate+Zins+Laufzeit ermitteln"},
    {ControlId::AboutButton, "aboutButton", ControlKind::PushButton, 365, 20, 70, 20, "Über",
     nullptr},
    {ControlId::PlanButton, "planButton", ControlKind::PushButton, 365, 45, 70, 30, "Tilgungsplan",
     nullptr},
}};

} // namespace tilgomat
