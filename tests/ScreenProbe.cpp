// Reads back what a real X server shows, for the end-to-end table:
//   screen_probe grab FILE.png                       the whole screen into FILE.png
//   screen_probe count FILE.png X Y W H R G B        pixels of exactly that colour in the rectangle
//   screen_probe crop FILE.png X Y W H OUT.png       the rectangle into OUT.png
//   screen_probe diff A.png B.png                    pixels that differ (or "size" when the sizes do)
// Only grab needs the display; the others work on saved screenshots, so a
// failing check leaves pictures behind that show what it saw.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStringList>

#include <cstdio>

namespace {

int Usage()
{
    std::fputs("usage: screen_probe grab FILE | count FILE X Y W H R G B | "
               "crop FILE X Y W H OUT | diff A B\n",
               stderr);
    return 2;
}

bool ReadNumbers(const QStringList& texts, int* numbers)
{
    for (qsizetype index = 0; index < texts.size(); ++index) {
        bool ok = false;
        numbers[index] = texts[index].toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

// Screenshots are compared as plain 24-bit colours, whatever format the
// server's visual or the PNG file happened to give.
bool Load(const QString& file, QImage& image)
{
    image = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        std::fprintf(stderr, "screen_probe: cannot read %s\n", qPrintable(file));
    return !image.isNull();
}

// The rectangle must lie inside the picture: a check that looks past the
// screen's edge has got its coordinates wrong and must not pass quietly.
bool ReadRect(const QStringList& texts, const QImage& image, QRect& rect)
{
    int numbers[4];
    if (!ReadNumbers(texts, numbers))
        return false;
    rect = QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
    if (rect.isEmpty() || !image.rect().contains(rect)) {
        std::fprintf(stderr, "screen_probe: rectangle %d,%d %dx%d is outside the picture\n",
                     numbers[0], numbers[1], numbers[2], numbers[3]);
        return false;
    }
    return true;
}

int Grab(int argc, char* argv[], const QString& file)
{
    QGuiApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(file, "PNG")) {
        std::fprintf(stderr, "screen_probe: cannot grab the screen into %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

int Count(const QStringList& arguments)
{
    QImage image;
    QRect rect;
    int colour[3];
    if (!Load(arguments[0], image) || !ReadRect(arguments.mid(1, 4), image, rect)
        || !ReadNumbers(arguments.mid(5, 3), colour))
        return 2;
    const QRgb wanted = qRgb(colour[0], colour[1], colour[2]);
    long matches = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) == wanted)
                ++matches;
    std::printf("%ld\n", matches);
    return 0;
}

int Crop(const QStringList& arguments)
{
    QImage image;
    QRect rect;
    if (!Load(arguments[0], image) || !ReadRect(arguments.mid(1, 4), image, rect))
        return 2;
    if (!image.copy(rect).save(arguments[5], "PNG")) {
        std::fprintf(stderr, "screen_probe: cannot write %s\n", qPrintable(arguments[5]));
        return 1;
    }
    return 0;
}

int Diff(const QStringList& arguments)
{
    QImage first;
    QImage second;
    if (!Load(arguments[0], first) || !Load(arguments[1], second))
        return 2;
    if (first.size() != second.size()) {
        std::puts("size");
        return 0;
    }
    long differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            if (first.pixel(x, y) != second.pixel(x, y))
                ++differing;
    std::printf("%ld\n", differing);
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    if (arguments.size() < 2)
        return Usage();
    const QString command = arguments.takeFirst();
    if (command == "grab" && arguments.size() == 1)
        return Grab(argc, argv, arguments[0]);
    if (command == "count" && arguments.size() == 8)
        return Count(arguments);
    if (command == "crop" && arguments.size() == 6)
        return Crop(arguments);
    if (command == "diff" && arguments.size() == 2)
        return Diff(arguments);
    return Usage();
}
