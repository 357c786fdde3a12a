#include "app/AccessibleControls.h"

#include "app/AccessibleLineEdit.h"
#include "app/AccessibleMenuEntry.h"
#include "app/AccessibleSlider.h"
#include "app/Announcer.h"
#include "app/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QSlider>

namespace tilgomat {

namespace {

QAccessibleInterface* CreateAccessibleControl(const QString& className, QObject* object)
{
    if (className == QLatin1String(MainWindow::staticMetaObject.className()))
        return CreateAccessibleAnnouncingWindow(*static_cast<QWidget*>(object));
    if (className == QLatin1String("QAction"))
        return CreateAccessibleMenuEntry(*static_cast<QAction*>(object));
    if (className == QLatin1String("QLineEdit"))
        return CreateAccessibleLineEdit(*static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QSlider"))
        return CreateAccessibleSlider(*static_cast<QSlider*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    QAccessible::installFactory(CreateAccessibleControl);
}

} // namespace tilgomat
