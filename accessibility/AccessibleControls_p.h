#pragma once
// Which of the program's accessible interfaces an object was marked for.
#include <QObject>

#include <optional>

namespace tilgomat {

enum class OwnInterface {
    WholeLineEdit,
    EuroLineEdit,
    Slider,
    MenuEntries,
    AnnouncingWindow,
    Button,
    Label,
};

void MarkForOwnInterface(QObject& object, OwnInterface kind);
std::optional<OwnInterface> OwnInterfaceOf(const QObject& object);

} // namespace tilgomat
