// The main window as a user meets it: its controls, keyboard handling,
// live parameter labels, the about box and closing.
#include "AboutText.h"
#include "MainWindow.h"
#include "MainWindowFixture.h"
#include "PdfText.h"
#include "PlanExportMenu.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

class MainWindowTest : public QObject {
    Q_OBJECT

    MainWindowFixture fixture;

    static QWidget* Control(int number) { return ControlWidget(number); }

    static QString FocusedControlName()
    {
        for (int number = 0; number < 24; ++number) {
            if (Control(number) && Control(number)->hasFocus())
                return QString::number(number);
        }
        return QStringLiteral("none");
    }

private slots:
    void init() { QVERIFY(fixture.Start()); }

    void cleanup() { fixture.Stop(); }

    void windowOpensFixedAndCentred()
    {
        QWidget* window = WindowWidget(0);
        QCOMPARE(window->windowTitle(), QStringLiteral("Tilgomat - Annuitätendarlehn Kalkulator"));
        QCOMPARE(window->size(), QSize(450, 365));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        const QRect screen = window->screen()->geometry();
        const QRect frame = window->frameGeometry();
        QCOMPARE(frame.left() - screen.left(),
                 screen.width() / 2 - std::min(frame.width(), screen.width()) / 2);
        QCOMPARE(frame.top() - screen.top(),
                 screen.height() / 2 - std::min(frame.height(), screen.height()) / 2);
    }

    void controlsAtTheirPlaces_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        const auto row = [](int number, const char* className, QRect geometry, QString text) {
            QTest::addRow("control %d", number) << number << QByteArray(className) << geometry
                                                << text;
        };
        row(0, "QLabel", {20, 30, 105, 15}, "Kredit Summe [Euro]");
        row(1, "QLineEdit", {20, 45, 105, 20}, "65000");
        row(2, "QLabel", {20, 75, 105, 15}, "Nominal Zins: 4.50%");
        row(3, "QGroupBox", {5, 5, 440, 155}, "Kreditparameter");
        row(4, "QSlider", {15, 90, 130, 20}, "");
        row(5, "QLabel", {200, 30, 55, 15}, "Rate [€/a]");
        row(6, "QLineEdit", {200, 45, 70, 20}, "6000");
        row(7, "QPushButton", {270, 45, 70, 20}, "erf. Rate");
        row(8, "QSlider", {15, 130, 130, 20}, "");
        row(9, "QLabel", {20, 115, 125, 15}, "Zinsfestschr. 10 Jahre");
        row(10, "QLabel", {160, 100, 75, 15}, "Restschuld [€]");
        row(11, "QLineEdit", {160, 115, 75, 20}, "26255.51");
        row(12, "QLabel", {255, 100, 95, 15}, "Gezahlter Betrag [€]");
        row(13, "QLineEdit", {255, 115, 100, 20}, "60000.00");
        row(14, "QLabel", {360, 100, 60, 15}, "Zinsanteil [€]");
        row(15, "QLineEdit", {360, 115, 65, 20}, "21255.50");
        row(17, "QGroupBox", {150, 75, 285, 75}, "Bilanz nach 10 Jahren");
        row(18, "QGroupBox", {5, 165, 440, 195}, "Restschuld Verlauf");
        row(19, "QLabel", {250, 30, 90, 15}, "(=500 €/Monat)");
        row(20, "QPushButton", {125, 45, 70, 20}, "max. Kredit");
        row(21, "QPushButton", {365, 20, 70, 20}, "Über");
        row(23, "QPushButton", {365, 45, 70, 30}, "Tilgungsplan");
    }

    void controlsAtTheirPlaces()
    {
        QFETCH(int, number);
        QFETCH(QByteArray, className);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget* control = Control(number);
        QVERIFY(control);
        QCOMPARE(QByteArray(control->metaObject()->className()), className);
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(QString::fromStdString(ControlText(number)), text);
        QVERIFY(control->isVisible());
    }

    void chartShowsPictureAreaInSunkenFrame()
    {
        auto* chart = qobject_cast<QLabel*>(Control(16));
        QVERIFY(chart);
        QCOMPARE(chart->frameShadow(), QFrame::Sunken);
        QCOMPARE(chart->contentsRect().translated(chart->pos()), QRect(20, 185, 410, 165));
    }

    void chartStartsWithoutPicture()
    {
        fixture.Stop();
        OpenMainWindow();
        const auto* chart = qobject_cast<QLabel*>(Control(16));
        QVERIFY(chart);
        QVERIFY(chart->pixmap().isNull());
        QVERIFY(ControlText(11).empty());
        QVERIFY(ControlText(19).empty());
        CloseAllWindows();
        QVERIFY(fixture.Start());
    }

    void framesStayBeneathTheirControls()
    {
        const QObjectList stacking = WindowWidget(0)->children();
        const auto level = [&](int number) { return stacking.indexOf(Control(number)); };
        for (int framed : {11, 13, 15})
            QVERIFY(level(17) < level(framed));
        QVERIFY(level(18) < level(16));
        QVERIFY(level(3) < level(17));
    }

    void slidersAndTooltips()
    {
        const auto* interest = qobject_cast<QSlider*>(Control(4));
        const auto* years = qobject_cast<QSlider*>(Control(8));
        QCOMPARE(std::tuple(interest->minimum(), interest->maximum(), interest->value()),
                 std::tuple(10, 1500, 450));
        QCOMPARE(std::tuple(years->minimum(), years->maximum(), years->value()),
                 std::tuple(1, 50, 10));
        QCOMPARE(interest->tickInterval(), 1);
        QCOMPARE(interest->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(Control(4)->toolTip(), QStringLiteral("Jährliche Verzinsung der Restschuld"));
        QCOMPARE(Control(7)->toolTip(),
                 QStringLiteral("Annuitätsrate ausrechnen, mit der der Kredit in der vorgegebenen "
                                "Laufzeit vollständig getilgt wird."));
        QCOMPARE(Control(8)->toolTip(),
                 QStringLiteral("Laufzeit, über die die Verzinsung festgeschrieben ist"));
        QCOMPARE(Control(20)->toolTip(),
                 QStringLiteral("Den maximal möglichen Kredit für Rate+Zins+Laufzeit ermitteln"));
        QVERIFY(Control(21)->toolTip().isEmpty());
        QVERIFY(WindowWidget(0)->testAttribute(Qt::WA_AlwaysShowToolTips));
    }

    void tabVisitsTabStopsInOrder()
    {
        QWidget* window = WindowWidget(0);
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(FocusedControlName(), QStringLiteral("none"));
        QStringList visited;
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                            Qt::Key_Tab);
            visited << FocusedControlName();
        }
        QCOMPARE(visited.join(' '), QStringLiteral("1 4 6 7 8 11 13 15 20 21 23 1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(FocusedControlName(), QStringLiteral("23"));
    }

    void shiftTabFromNoFocusGoesToLastStop()
    {
        QWidget* window = WindowWidget(0);
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(FocusedControlName(), QStringLiteral("23"));
    }

    void creditFieldTakesOnlyTypedDigits()
    {
        auto* credit = qobject_cast<QLineEdit*>(Control(1));
        auto* annualRate = qobject_cast<QLineEdit*>(Control(6));
        QTest::keyClicks(credit, "7a.-,e 8");
        QCOMPARE(credit->text(), QStringLiteral("6500078"));
        QTest::keyClicks(annualRate, "a.-");
        QCOMPARE(annualRate->text(), QStringLiteral("6000a.-"));

        // Program-written and pasted texts are not filtered; deleting works.
        SetControlText(1, "47476.27");
        QTest::keyClick(credit, Qt::Key_Backspace);
        QCOMPARE(credit->text(), QStringLiteral("47476.2"));
        QGuiApplication::clipboard()->setText(QStringLiteral(".5e1"));
        QTest::keyClick(credit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(credit->text(), QStringLiteral("47476.2.5e1"));
    }

    void balanceFieldsAreReadOnlyButCopyable()
    {
        auto* remainingDebt = qobject_cast<QLineEdit*>(Control(11));
        QCOMPARE(remainingDebt->focusPolicy(), Qt::StrongFocus);
        QTest::keyClicks(remainingDebt, "99");
        QCOMPARE(remainingDebt->text(), QStringLiteral("26255.51"));
        remainingDebt->selectAll();
        remainingDebt->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("26255.51"));
    }

    void sliderStepRewritesParameterLabels()
    {
        QTest::keyClick(Control(4), Qt::Key_Right);
        fixture.HandlePendingEvents();
        QCOMPARE(ControlText(2), std::string("Nominal Zins: 4.51%"));
        QCOMPARE(ControlText(9), std::string("Zinsfestschr. 10 Jahre"));
        QCOMPARE(ControlText(17), std::string("Bilanz nach: 10 Jahren"));

        QTest::keyClick(Control(8), Qt::Key_Left);
        fixture.HandlePendingEvents();
        QCOMPARE(ControlText(9), std::string("Zinsfestschr. 9 Jahre"));
        QCOMPARE(ControlText(17), std::string("Bilanz nach: 9 Jahren"));
    }

    void numericallyEqualEditIsNoChange()
    {
        SetControlText(11, "marker");
        QTest::keyClicks(Control(6), ".00");
        fixture.HandlePendingEvents();
        QCOMPARE(ControlText(6), std::string("6000.00"));
        QCOMPARE(ControlText(11), std::string("marker"));
        QCOMPARE(ControlText(17), std::string("Bilanz nach 10 Jahren"));
    }

    void typedDigitRefreshesAtOnce()
    {
        QTest::keyClick(Control(1), Qt::Key_Backspace);
        fixture.HandlePendingEvents();
        QCOMPARE(ControlText(1), std::string("6500"));
        QCOMPARE(ControlText(11), std::string("0.00"));
    }

    void captionsNameTheirControls_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("credit") << 1 << "Kredit Summe [Euro]";
        QTest::newRow("interest") << 4 << "Nominal Zins: 4.50%";
        QTest::newRow("payment") << 6 << "Rate [€/a]";
        QTest::newRow("years") << 8 << "Zinsfestschr. 10 Jahre";
        QTest::newRow("remaining debt") << 11 << "Restschuld [€]";
        QTest::newRow("paid") << 13 << "Gezahlter Betrag [€]";
        QTest::newRow("interest share") << 15 << "Zinsanteil [€]";
        QTest::newRow("label") << 0 << "Kredit Summe [Euro]";
        QTest::newRow("frame") << 17 << "Bilanz nach 10 Jahren";
    }

    void captionsNameTheirControls()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Control(number));
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void aboutBoxShowsReadme_data()
    {
        QTest::addColumn<QByteArray>("fileContents");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("shownText");
        QTest::newRow("normal, CR LF, Windows-1252")
            << QByteArray("Zins\r\nf\xfcr 100 \x80") << true << QString::fromUtf8("Zins\nfür 100 €");
        QTest::newRow("missing") << QByteArray() << false
                                 << QStringLiteral("Fehler!\n\nReadme.txt nicht vorhanden!");
        QTest::newRow("empty") << QByteArray() << true << QString();
        QTest::newRow("NUL byte") << QByteArray("vor\0nach", 8) << true << QStringLiteral("vor");
        QTest::newRow("63999 bytes") << QByteArray(63999, 'a') << true
                                     << QString(63999, u'a');
        QTest::newRow("64000 bytes cut") << QByteArray(63999, 'a') + 'b' << true
                                         << QString(63999, u'a');
        QTest::newRow("markup stays text") << QByteArray("<b>fett</b>") << true
                                           << QStringLiteral("<b>fett</b>");
    }

    void aboutBoxShowsReadme()
    {
        QFETCH(QByteArray, fileContents);
        QFETCH(bool, fileExists);
        QFETCH(QString, shownText);
        fixture.Stop();
        // A Readme.txt in the directory the program was started from must
        // not stand in for the program directory's own.
        QTemporaryDir startDirectory;
        QFile decoy(startDirectory.filePath(QStringLiteral("Readme.txt")));
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        decoy.write("falsch");
        decoy.close();
        const QString previousDirectory = QDir::currentPath();
        QDir::setCurrent(startDirectory.path());
        QFile::remove(fixture.programDirectory.filePath(QStringLiteral("Readme.txt")));
        const bool started = fixture.Start(fileContents, fileExists);
        QDir::setCurrent(previousDirectory);
        QVERIFY(started);

        fixture.boxes->ExpectBox();
        fixture.HandleControlEvent(21);
        QCOMPARE(fixture.boxes->captured.size(), std::size_t{1});
        const CapturedMessageBox& box = fixture.boxes->captured.front();
        QCOMPARE(box.title, QStringLiteral("Über Tilgomat"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text, shownText);
    }

    void readmeThatCannotBeReadCountsAsMissing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory") << "directory";
#ifdef Q_OS_UNIX
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("no permission") << "unreadable";
#endif
    }

    void readmeThatCannotBeReadCountsAsMissing()
    {
        QFETCH(QString, kind);
        fixture.Stop();
        const QString readme = fixture.programDirectory.filePath(QStringLiteral("Readme.txt"));
        QFile::remove(readme);
        if (kind == "directory") {
            QVERIFY(QDir().mkdir(readme));
        } else if (kind == "pipe") {
#ifdef Q_OS_UNIX
            QVERIFY(mkfifo(QFile::encodeName(readme).constData(), 0644) == 0);
#endif
        } else {
            QFile file(readme);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("geheim");
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::Permissions()));
            if (QFile(readme).open(QIODevice::ReadOnly)) {
                QFile::remove(readme);
                QVERIFY(fixture.Start({}, false));
                QSKIP("this user reads files without read permission (root)");
            }
        }
        QVERIFY(fixture.Start({}, false));
        QCOMPARE(AboutText(), std::string(AboutTextMissing));
        QDir().rmdir(readme);
        QFile::remove(readme);
    }

    void readmeChangedLaterKeepsStartUpText()
    {
        QFile file(fixture.programDirectory.filePath(QStringLiteral("Readme.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("neu");
        file.close();
        QCOMPARE(AboutText(), std::string("Hilfe"));
    }

    void closeRequestEndsLoopButNotWindow()
    {
        WindowWidget(0)->close();
        RunMainLoop();
        QVERIFY(QuitRequested());
        QVERIFY(WindowWidget(0) && WindowWidget(0)->isVisible());
    }

    // The plan is modal by hand: while it is open the main window takes no
    // input, and afterwards it shows exactly what it showed before.
    void planButtonLeavesMainWindowAsItWas()
    {
        const auto shownTexts = [] {
            std::string texts;
            for (int number : {2, 9, 11, 13, 15, 17, 19})
                texts += ControlText(number) + "|";
            return texts;
        };
        const std::string before = shownTexts();
        const qint64 chartBefore = qobject_cast<QLabel*>(Control(16))->pixmap().cacheKey();
        bool mainWindowWasDisabled = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* plan = WindowWidget(1)) {
                mainWindowWasDisabled = !WindowWidget(0)->isEnabled();
                plan->close();
            }
        });
        closer.start(10);
        fixture.HandleControlEvent(23);
        closer.stop();
        QVERIFY(mainWindowWasDisabled);
        QVERIFY(!WindowWidget(1));
        QVERIFY(WindowWidget(0)->isEnabled());
        QVERIFY(!QuitRequested());
        QCOMPARE(shownTexts(), before);
        QCOMPARE(qobject_cast<QLabel*>(Control(16))->pixmap().cacheKey(), chartBefore);
    }

    // A printed plan is headed by the inputs as the main window shows them
    // at the click.
    void printedPlanIsHeadedByTheShownInputs()
    {
        fixture.SetInputs("70000", "6000", 520, 12);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.pdf");
        bool saved = false;
        QTimer saver;
        QObject::connect(&saver, &QTimer::timeout, [&] {
            QWidget* plan = WindowWidget(1);
            auto* exports = ControlWidget(22) ? ControlWidget(22)->findChild<PlanExportMenu*>() : nullptr;
            if (!plan || !exports)
                return;
            saver.stop();
            saved = exports->SavePdf(fileName, PlanExportMenu::DefaultPageLayout());
            plan->close();
        });
        saver.start(10);
        fixture.HandleControlEvent(23);
        saver.stop();

        QVERIFY(saved);
        const PdfText pdf = ReadPdf(fileName);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        QVERIFY2(pdf.pages.value(0).section('\n', 1, 1)
                     == "Kredit: 70000 € Rate: 6000 €/Jahr Nominal Zins: 5.20% "
                        "Zinsfestschreibung: 12 Jahre",
                 qPrintable(pdf.pages.value(0).left(300)));
    }

    void otherControlEventRunsNoCommand()
    {
        SetControlText(11, "marker");
        fixture.HandleControlEvent(16);
        fixture.HandleControlEvent(22);
        QCOMPARE(ControlText(11), std::string("marker"));
        QCOMPARE(ControlText(6), std::string("6000"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
