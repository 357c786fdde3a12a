// Qt's standard dialogs speak German whatever the desktop's language: the
// test runs under LANG=C, where Qt alone would show English texts.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>

#include "app/QtGermanTranslation.h"
#include "support/ModalWatch.h"

using namespace tilgomat;

namespace {

using DialogMaker = std::function<std::unique_ptr<QDialog>()>;

// Every button and label text a user can read in the dialog.
QStringList VisibleTexts(const QWidget& dialog)
{
    // findChildren walks every descendant, not only visible ones, and lists buttons before labels.
    // Duplicates are kept, so callers only test membership.
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// Builds a throwaway progress dialog and reads its first button child, the cancel button. The text
// shows which Qt catalog is active, and an empty string means no button was found.
QString ProgressCancelText()
{
    const QProgressDialog progress;
    const auto* cancel = progress.findChild<QAbstractButton*>();
    return cancel ? cancel->text() : QString();
}

} // namespace

// Registers the factory type with Qt's meta-type system, which QTest::addColumn and QFETCH need
// for a custom column type.
Q_DECLARE_METATYPE(DialogMaker)

class QtGermanTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without the file the program starts all the same, in English.
        QTemporaryDir noTranslations;
        // The failing install must come first: once the German catalog is installed it stays for
        // the whole run. Only in this order does the English "Cancel" prove the failed attempt
        // installed nothing.
        QVERIFY(!InstallQtGermanTranslation(*qApp, noTranslations.path()));
        QCOMPARE(ProgressCancelText(), QStringLiteral("Cancel"));

        // Every later test relies on this install succeeding.
        QVERIFY2(InstallQtGermanTranslation(*qApp, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
                 "qtbase_de.qm is missing: install qt6-translations-l10n");
    }

    void standardDialogsSpeakGerman_data()
    {
        // Each row pairs a factory with texts that must all appear; they are a sample, not every
        // text the dialog shows.
        QTest::addColumn<DialogMaker>("makeDialog");
        QTest::addColumn<QStringList>("germanTexts");

        QTest::newRow("save dialog") << DialogMaker([] {
            auto dialog = std::make_unique<QFileDialog>(nullptr, QString(), QDir::tempPath());
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            return dialog;
        }) << QStringList{"S&peichern", "Abbrechen", "Suchen in:", "Datei&name:"};
        QTest::newRow("print dialog") << DialogMaker([] {
            // Static so the printer outlives every dialog the factory creates, since the print
            // dialog only receives a pointer to it.
            static QPrinter printer;
            return std::make_unique<QPrintDialog>(&printer);
        }) << QStringList{"&Drucken", "Abbrechen", "Anzahl Exemplare:", "Seiten von"};
        QTest::newRow("progress dialog") << DialogMaker([] {
            return std::make_unique<QProgressDialog>();
        }) << QStringList{"Abbrechen"};
        QTest::newRow("message box") << DialogMaker([] {
            return std::make_unique<QMessageBox>(QMessageBox::Question, QString(), QString(),
                                                 QMessageBox::Yes | QMessageBox::No
                                                     | QMessageBox::Cancel);
        }) << QStringList{"&Ja", "&Nein", "Abbrechen"};
    }

    void standardDialogsSpeakGerman()
    {
        QFETCH(DialogMaker, makeDialog);
        QFETCH(QStringList, germanTexts);
        const std::unique_ptr<QDialog> dialog = makeDialog();
        dialog->show();
        const QStringList shown = VisibleTexts(*dialog);
        for (const QString& text : germanTexts)
            QVERIFY2(shown.contains(text), qPrintable(text + " not in: " + shown.join(u'|')));
    }

    // Saving over an existing file asks first, in German too.
    void overwriteQuestionSpeaksGerman()
    {
        // An empty file at the chosen name is enough to make the save dialog ask before
        // overwriting.
        QTemporaryDir folder;
        const QString existing = folder.filePath(QStringLiteral("Tilgungsplan.csv"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QFileDialog dialog(nullptr, QString(), existing);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The Qt-drawn dialog asks through a QMessageBox, which the callback below can find as the
        // active modal widget.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        dialog.selectFile(existing);
        QString question;
        QStringList buttons;
        QTimer watch;
        // The callback ignores ticks until a message box is modal. It then stops the timer so it
        // records once, copies the question and button texts, and rejects the box so the pending
        // accept can return.
        StartWatch(watch, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            watch.stop();
            question = box->text();
            for (const QAbstractButton* button : box->buttons())
                buttons << button->text();
            box->reject();
        });
        // accept runs synchronously and blocks in the question's modal loop; the timer fires
        // inside that loop.
        QMetaObject::invokeMethod(&dialog, "accept");
        QCOMPARE(question, QStringLiteral("Die Datei Tilgungsplan.csv existiert bereits.\n"
                                          "Soll sie überschrieben werden?"));
        // Sorting removes the platform-dependent button order before comparing.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Ja", "&Nein"}));
    }
};

QTEST_MAIN(QtGermanTranslationTest)
#include "QtGermanTranslationTest.moc"
