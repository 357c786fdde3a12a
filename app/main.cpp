#include "app/AboutText.h"
#include "app/MainWindow.h"
#include "app/QtGermanTranslation.h"
#include "accessibility/AccessibleControls.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The icon is compiled in and read by QtGui's own XPM reader: reading it as
// a file would first load every image-format plugin, and libjpeg with them,
// before the window is shown: more start-up time than the first refresh.
#include "resources/tilgomat.xpm"

QtMessageHandler standardMessageHandler = nullptr;

// Without a reachable display Qt ends the process with a fatal message and
// a core dump. Say it in one line and exit instead; the platform plugin's
// own complaints about the missing display are dropped with it.
void StartUpMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs("tilgomat: no display available (no X11 or Wayland server could be "
                   "reached); start it from a graphical desktop session.\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    standardMessageHandler(type, context, text);
}

} // namespace

int main(int argc, char* argv[])
{
    standardMessageHandler = qInstallMessageHandler(StartUpMessageHandler);
    // The program takes no arguments: Qt gets the program name alone, so no
    // option (-reverse, -style, -platform, ...) changes anything. The
    // desktop's settings still reach it through Qt's environment variables.
    int qtArgumentCount = argc > 0 ? 1 : 0;
    char* qtArguments[] = {argv[0], nullptr};
    QApplication application(qtArgumentCount, qtArguments);
    qInstallMessageHandler(standardMessageHandler);
    tilgomat::InstallQtGermanTranslation(application,
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));

    // The program's own widgets speak through interfaces of its own; Qt's
    // dialogs keep Qt's.
    tilgomat::InstallAccessibleControls();
    QApplication::setWindowIcon(QIcon(QPixmap(tilgomat_xpm)));
    // Ties the windows to the desktop entry (on Wayland, where no window
    // class does).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tilgomat.Tilgomat"));
    tilgomat::MainWindow window(
        tilgomat::LoadAboutText(QCoreApplication::applicationDirPath()));
    window.show();
    // Closing the main window ends the program, always with exit code 0.
    QApplication::exec();
    return 0;
}
