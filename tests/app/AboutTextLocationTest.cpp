// The about text of an installed program: bin/tilgomat reads
// share/tilgomat/Readme.txt unless a Readme.txt lies beside it, and never
// the one in the directory it was started from.
#include "app/AboutText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

namespace {

// Puts a plain file, a directory or nothing at path.
bool Place(const QString& path, const QString& kind, const QByteArray& contents)
{
    if (kind == QLatin1String("directory"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("none"))
        return true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

} // namespace

class AboutTextLocationTest : public QObject {
    Q_OBJECT

private slots:
    void installedLayoutIsRead_data()
    {
        QTest::addColumn<QString>("besideKind");
        QTest::addColumn<QByteArray>("besideContents");
        QTest::addColumn<QString>("installedKind");
        QTest::addColumn<QByteArray>("installedContents");
        QTest::addColumn<QByteArray>("aboutText");

        const QByteArray missing(tilgomat::AboutTextMissing.data(),
                                 static_cast<qsizetype>(tilgomat::AboutTextMissing.size()));
        QTest::newRow("beside the program wins")
            << "file" << QByteArray("neben") << "file" << QByteArray("installiert")
            << QByteArray("neben");
        QTest::newRow("an empty file beside still wins")
            << "file" << QByteArray() << "file" << QByteArray("installiert") << QByteArray();
        QTest::newRow("share/tilgomat when none beside")
            << "none" << QByteArray() << "file" << QByteArray("installiert")
            << QByteArray("installiert");
        QTest::newRow("share/tilgomat when beside is a directory")
            << "directory" << QByteArray() << "file" << QByteArray("installiert")
            << QByteArray("installiert");
        QTest::newRow("share/tilgomat byte for byte, Windows-1252, NUL kept")
            << "none" << QByteArray() << "file" << QByteArray("Zins\r\nf\xfcr \x80\0x", 13)
            << QByteArray("Zins\r\nf\xfcr \x80\0x", 13);
        QTest::newRow("share/tilgomat cut at 63999 bytes")
            << "none" << QByteArray() << "file" << QByteArray(63999, 'a') + 'b'
            << QByteArray(63999, 'a');
        QTest::newRow("neither: error text")
            << "none" << QByteArray() << "none" << QByteArray() << missing;
        QTest::newRow("share/tilgomat is a directory: error text")
            << "none" << QByteArray() << "directory" << QByteArray() << missing;
    }

    // Every row starts the program from a directory that holds a Readme.txt
    // of its own, which must never be shown.
    void installedLayoutIsRead()
    {
        QFETCH(QString, besideKind);
        QFETCH(QByteArray, besideContents);
        QFETCH(QString, installedKind);
        QFETCH(QByteArray, installedContents);
        QFETCH(QByteArray, aboutText);

        QTemporaryDir prefix;
        QTemporaryDir startDirectory;
        QVERIFY(prefix.isValid() && startDirectory.isValid());
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/tilgomat")));
        QVERIFY(Place(prefix.filePath(QStringLiteral("bin/Readme.txt")), besideKind,
                      besideContents));
        QVERIFY(Place(prefix.filePath(QStringLiteral("share/tilgomat/Readme.txt")), installedKind,
                      installedContents));
        QVERIFY(Place(startDirectory.filePath(QStringLiteral("Readme.txt")), QStringLiteral("file"),
                      "aus dem Startverzeichnis"));

        const QString previousDirectory = QDir::currentPath();
        QDir::setCurrent(startDirectory.path());
        const std::string loaded = tilgomat::LoadAboutText(prefix.filePath(QStringLiteral("bin")));
        QDir::setCurrent(previousDirectory);

        QCOMPARE(QByteArray::fromStdString(loaded), aboutText);
    }
};

QTEST_GUILESS_MAIN(AboutTextLocationTest)
#include "AboutTextLocationTest.moc"
