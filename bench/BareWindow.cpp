// The yardstick of the start-up pair: the least a Qt Widgets program does to
// show a window of the main window's size. The difference to Tilgomat is
// what the program itself costs. Built again with one caption in the dialog
// font, it tells how much of that the font alone is.
#include "app/MainWindowControls.h"
#ifdef BARE_WINDOW_WITH_CAPTION
#include "widgets/DialogFont.h"

#include <QLabel>
#endif

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(tilgomat::MainWindowClientWidth, tilgomat::MainWindowClientHeight);
#ifdef BARE_WINDOW_WITH_CAPTION
    window.setFont(tilgomat::DialogFont());
    const QLabel caption(QStringLiteral("Kredit:"), &window);
#endif
    window.show();
    return QApplication::exec();
}
