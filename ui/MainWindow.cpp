#include "MainWindow.h"

#include <array>

namespace {

using enum ControlKind;

constexpr std::array<ControlSpec, 23> mainWindowControls{{
    {0, Label, 20, 30, 105, 15, "Kredit Summe [Euro]", nullptr, 1},
    {1, DigitsEditField, 20, 45, 105, 20, "65000", nullptr},
    {2, Label, 20, 75, 105, 15, "Nominal Zins: 4.50%", nullptr, 4},
    {3, GroupFrame, 5, 5, 440, 155, "Kreditparameter", nullptr},
    {4, Slider, 15, 90, 130, 20, "", "Jährliche Verzinsung der Restschuld"},
    {5, Label, 200, 30, 55, 15, "Rate [€/a]", nullptr, 6},
    {6, EditField, 200, 45, 70, 20, "6000", nullptr},
    {7, PushButton, 270, 45, 70, 20, "erf. Rate",
     "Annuitätsrate ausrechnen, mit der der Kredit in der vorgegebenen Laufzeit vollständig getilgt wird."},
    {8, Slider, 15, 130, 130, 20, "", "Laufzeit, über die die Verzinsung festgeschrieben ist"},
    {9, Label, 20, 115, 125, 15, "Zinsfestschr. 10 Jahre", nullptr, 8},
    {10, Label, 160, 100, 75, 15, "Restschuld [€]", nullptr, 11},
    {11, ReadOnlyEditField, 160, 115, 75, 20, "", nullptr},
    {12, Label, 255, 100, 95, 15, "Gezahlter Betrag [€]", nullptr, 13},
    {13, ReadOnlyEditField, 255, 115, 100, 20, "", nullptr},
    {14, Label, 360, 100, 60, 15, "Zinsanteil [€]", nullptr, 15},
    {15, ReadOnlyEditField, 360, 115, 65, 20, "", nullptr},
    {16, Image, 20, 185, 410, 165, "Restschuld Verlauf", nullptr},
    {17, GroupFrame, 150, 75, 285, 75, "Bilanz nach 10 Jahren", nullptr},
    {18, GroupFrame, 5, 165, 440, 195, "Restschuld Verlauf", nullptr},
    {19, RightAlignedLabel, 250, 30, 90, 15, "", nullptr},
    {20, PushButton, 125, 45, 70, 20, "max. Kredit",
     "Den maximal möglichen Kredit für Rate+Zins+Laufzeit ermitteln"},
    {21, MultiLinePushButton, 365, 20, 70, 20, "Über", nullptr},
    {23, PushButton, 365, 45, 70, 30, "Tilgungsplan", nullptr},
}};

} // namespace

void OpenMainWindow()
{
    if (!OpenWindow(MainWindowNumber, "Tilgomat - Annuitätendarlehn Kalkulator",
                    MainWindowClientWidth, MainWindowClientHeight, WindowFrame::FixedSize))
        return;
    for (const ControlSpec& description : mainWindowControls)
        CreateControl(MainWindowNumber, description);
}
