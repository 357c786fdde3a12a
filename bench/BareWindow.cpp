// The yardstick of the start-up pair: the least a Qt Widgets program does to
// show a window of the main window's size. The difference to Tilgomat is
// what the program itself costs.
#include "app/MainWindowControls.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(tilgomat::MainWindowClientWidth, tilgomat::MainWindowClientHeight);
    window.show();
    return QApplication::exec();
}
