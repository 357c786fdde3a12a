#include "app/QtGermanTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tilgomat {

bool InstallQtGermanTranslation(QCoreApplication& application, const QString& folder)
{
    // Owned by the application, so it lives as long as any dialog can ask it.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_de"), folder)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace tilgomat
