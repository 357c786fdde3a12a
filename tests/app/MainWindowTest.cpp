// The main window as a user meets it: its controls, keyboard handling, live
// parameter captions, the about box, the plan's modality and closing.
#include "MainWindowFixture.h"
#include "support/PdfText.h"
#include "app/AboutText.h"
#include "planexport/PlanExporter.h"
#include "widgets/DialogFont.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolTip>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using tilgomat::DialogFont;

// Every test gets a fresh window from the fixture's Start in init. cleanup closes it and fails the
// test if a box opened unexpectedly.
class MainWindowTest : public QObject {
    Q_OBJECT

    MainWindowFixture fixture;

    // Answers "none" both when nothing has focus and when the window itself holds it, so the Tab
    // tests only ever see named controls.
    QString FocusedControlName() const
    {
        const QWidget* focused = QApplication::focusWidget();
        return focused && focused != fixture.window.get() ? focused->objectName()
                                                         : QStringLiteral("none");
    }

    // Keys go to the focused widget, or to the window when none is focused, so the very first Tab
    // still enters the window's focus chain.
    QWidget* FocusedOrWindow() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget() : fixture.window.get();
    }

private slots:
    void init() { fixture.Start(); }

    void cleanup() { fixture.Stop(); }

    // The workbook's library, and libcrypto behind it, is not loaded to
    // show the window, only to write a workbook. No other test here writes
    // one.
    void loadsTheWorkbookLibraryOnlyToWriteAWorkbook()
    {
#ifndef Q_OS_LINUX
        // QSKIP ends the slot here on every system other than Linux.
        QSKIP("reads the process's mappings from /proc");
#endif
        // Each call rereads the process's mappings and looks for the library's file name, so it
        // reports what is loaded at that moment.
        const auto loaded = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libxlsxwriter");
        };
        // Waits until the window is really exposed, so whatever showing it loads is already mapped
        // before the first check.
        QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
        QVERIFY(!loaded());

        // OpenPlan clicks the plan button and returns the plan window. Its exporter then writes a
        // workbook into a temporary folder that is removed at the end of the scope.
        const auto* exporter = fixture.OpenPlan()->findChild<tilgomat::PlanExporter*>();
        QVERIFY(exporter);
        const QTemporaryDir folder;
        // Save must report Done; only after this save may the library appear in the mappings.
        QCOMPARE(exporter->Save(tilgomat::PlanFormat::Workbook, folder.filePath("Plan.xlsx")).end,
                 tilgomat::ExportEnd::Done);
        QVERIFY(loaded());
    }

    void windowOpensFixedAndCentred()
    {
        const QWidget& window = *fixture.window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Tilgomat - Annuitätendarlehn Kalkulator"));
        QCOMPARE(window.size(), QSize(450, 365));
        // Equal minimum and maximum sizes fix the window at 450 x 365. The missing maximize hint
        // keeps the title bar from offering to enlarge it.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
        const QRect screen = window.screen()->geometry();
        const QRect frame = window.frameGeometry();
        // The frame must be centred on its screen, clamped when larger than the screen. For a
        // 1920-wide screen and a 460-wide frame, the left offset must be 960 - 230 = 730.
        QCOMPARE(frame.left() - screen.left(),
                 screen.width() / 2 - std::min(frame.width(), screen.width()) / 2);
        QCOMPARE(frame.top() - screen.top(),
                 screen.height() / 2 - std::min(frame.height(), screen.height()) / 2);
    }

    void controlsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // Each row gives a control's object name, exact class, geometry and shown text. Sliders
        // expect empty text, because Text returns nothing for a slider.
        const auto row = [](const char* name, const char* className, QRect geometry, QString text) {
            QTest::newRow(name) << QString(name) << QByteArray(className) << geometry << text;
        };
        row("creditCaption", "QLabel", {20, 30, 105, 15}, "Kredit Summe [Euro]");
        row("credit", "QLineEdit", {20, 45, 105, 20}, "65000");
        row("interestCaption", "QLabel", {20, 75, 105, 15}, "Nominal Zins: 4.50%");
        row("parametersFrame", "QGroupBox", {5, 5, 440, 155}, "Kreditparameter");
        row("interest", "QSlider", {15, 90, 130, 20}, "");
        row("yearlyPaymentCaption", "QLabel", {200, 30, 55, 15}, "Rate [€/a]");
        row("yearlyPayment", "QLineEdit", {200, 45, 70, 20}, "6000");
        row("requiredPaymentButton", "QPushButton", {270, 45, 70, 20}, "erf. Rate");
        row("years", "QSlider", {15, 130, 130, 20}, "");
        row("yearsCaption", "QLabel", {20, 115, 125, 15}, "Zinsfestschr. 10 Jahre");
        row("remainingDebtCaption", "QLabel", {160, 100, 75, 15}, "Restschuld [€]");
        // The start-up balance after 10 years. paidToDate is 10 x 6000 = 60000, and interestToDate
        // is that sum minus the 38744.49 repaid of the 65000.
        row("remainingDebt", "QLineEdit", {160, 115, 75, 20}, "26255.51");
        row("paidToDateCaption", "QLabel", {255, 100, 95, 15}, "Gezahlter Betrag [€]");
        row("paidToDate", "QLineEdit", {255, 115, 100, 20}, "60000.00");
        row("interestToDateCaption", "QLabel", {360, 100, 60, 15}, "Zinsanteil [€]");
        row("interestToDate", "QLineEdit", {360, 115, 65, 20}, "21255.50");
        row("balanceFrame", "QGroupBox", {150, 75, 285, 75}, "Bilanz nach 10 Jahren");
        row("chartFrame", "QGroupBox", {5, 165, 440, 195}, "Restschuld Verlauf");
        // 6000 per year shown as 6000 / 12 = 500 per month.
        row("monthlyPayment", "QLabel", {250, 30, 90, 15}, "(=500 €/Monat)");
        row("maximumCreditButton", "QPushButton", {125, 45, 70, 20}, "max. Kredit");
        row("aboutButton", "QPushButton", {365, 20, 70, 20}, "Über");
        row("planButton", "QPushButton", {365, 45, 70, 30}, "Tilgungsplan");
    }

    void controlsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, className);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        const QByteArray objectName = name.toLatin1();
        const QWidget* control = fixture.Control(objectName.constData());
        QVERIFY(control);
        // The class name is compared exactly, so a subclass of the expected class would fail.
        QCOMPARE(QByteArray(control->metaObject()->className()), className);
        // The geometry is relative to the control's parent. The frame rows and the rows for the
        // balance fields are children of the window itself, as framesStayBeneathTheirControls
        // relies on.
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(fixture.Text(objectName.constData()), text);
        QVERIFY(control->isVisible());
    }

    void chartShowsPictureAreaInSunkenFrame()
    {
        const auto* chart = fixture.Control<QLabel>("chart");
        QVERIFY(chart);
        QCOMPARE(chart->frameShadow(), QFrame::Sunken);
        // contentsRect excludes the sunken frame, and translating by pos gives the picture area in
        // the window's coordinates.
        QCOMPARE(chart->contentsRect().translated(chart->pos()), QRect(20, 185, 410, 165));
        // deviceIndependentSize divides by the pixmap's ratio, so the 410 x 165 logical size holds
        // at any screen density.
        QCOMPARE(chart->pixmap().deviceIndependentSize().toSize(), QSize(410, 165));
    }

    void framesStayBeneathTheirControls()
    {
        // Among sibling widgets, later children are stacked above earlier ones. A smaller index in
        // children() therefore means drawn beneath.
        const QObjectList stacking = fixture.window->children();
        const auto level = [&](const char* name) {
            return stacking.indexOf(fixture.Control(name));
        };
        for (const char* framed : {"remainingDebt", "paidToDate", "interestToDate"})
            QVERIFY(level("balanceFrame") < level(framed));
        QVERIFY(level("chartFrame") < level("chart"));
        QVERIFY(level("parametersFrame") < level("balanceFrame"));
    }

    void slidersAndTooltips()
    {
        const auto* interest = fixture.Control<QSlider>("interest");
        const auto* years = fixture.Control<QSlider>("years");
        // The interest slider counts hundredths of a percent: 450 is 4.50 %, and the range runs
        // from 0.10 % to 15.00 %.
        QCOMPARE(std::tuple(interest->minimum(), interest->maximum(), interest->value()),
                 std::tuple(10, 1500, 450));
        QCOMPARE(std::tuple(years->minimum(), years->maximum(), years->value()),
                 std::tuple(1, 50, 10));
        QCOMPARE(interest->tickInterval(), 1);
        QCOMPARE(interest->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(interest->toolTip(), QStringLiteral("Jährliche Verzinsung der Restschuld"));
        QCOMPARE(fixture.Control("requiredPaymentButton")->toolTip(),
                 QStringLiteral("Annuitätsrate ausrechnen, mit der der Kredit in der vorgegebenen "
                                "Laufzeit vollständig getilgt wird."));
        QCOMPARE(years->toolTip(),
                 QStringLiteral("Laufzeit, über die die Verzinsung festgeschrieben ist"));
        QCOMPARE(fixture.Control("maximumCreditButton")->toolTip(),
                 QStringLiteral("Den maximal möglichen Kredit für Rate+Zins+Laufzeit ermitteln"));
        QVERIFY(fixture.Control("aboutButton")->toolTip().isEmpty());
        // Tooltips show even while the window is not the active one.
        QVERIFY(fixture.window->testAttribute(Qt::WA_AlwaysShowToolTips));
    }

    void tabVisitsTabStopsInOrder()
    {
        // Key clicks reach the window only once it is active.
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        QCOMPARE(FocusedControlName(), QStringLiteral("none"));
        QStringList visited;
        // Twelve Tabs visit the eleven tab stops, both sliders and the read-only fields among
        // them, and the twelfth wraps back to credit.
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(FocusedOrWindow(), Qt::Key_Tab);
            visited << FocusedControlName();
        }
        QCOMPARE(visited.join(' '),
                 QStringLiteral("credit interest yearlyPayment requiredPaymentButton years "
                                "remainingDebt paidToDate interestToDate maximumCreditButton "
                                "aboutButton planButton credit"));
        // Backtab from the wrapped-around credit field goes back to the last stop.
        QTest::keyClick(FocusedOrWindow(), Qt::Key_Backtab);
        QCOMPARE(FocusedControlName(), QStringLiteral("planButton"));
    }

    void shiftTabFromNoFocusGoesToLastStop()
    {
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        // Shift+Tab with nothing focused must go straight to the last stop, not the first.
        QTest::keyClick(FocusedOrWindow(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(FocusedControlName(), QStringLiteral("planButton"));
    }

    void creditFieldTakesOnlyTypedDigits()
    {
        auto* credit = fixture.Control<QLineEdit>("credit");
        auto* yearlyPayment = fixture.Control<QLineEdit>("yearlyPayment");
        // Typed at the end of "65000", only the digits 7 and 8 of "7a.-,e 8" are accepted.
        QTest::keyClicks(credit, "7a.-,e 8");
        QCOMPARE(credit->text(), QStringLiteral("6500078"));
        // Each refusal is told at the field.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Nur Ziffern möglich"));
        QToolTip::hideText();
        // The payment field has no digit filter and takes letters and signs as typed.
        QTest::keyClicks(yearlyPayment, "a.-");
        QCOMPARE(yearlyPayment->text(), QStringLiteral("6000a.-"));

        // Program-written and pasted texts are not filtered; deleting works.
        credit->setText("47476.27");
        // end(false) moves the cursor to the end without selecting, so Backspace removes only the
        // final 7.
        credit->end(false);
        QTest::keyClick(credit, Qt::Key_Backspace);
        QCOMPARE(credit->text(), QStringLiteral("47476.2"));
        QGuiApplication::clipboard()->setText(QStringLiteral(".5e1"));
        // Ctrl+V inserts the clipboard text at the cursor without filtering it.
        QTest::keyClick(credit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(credit->text(), QStringLiteral("47476.2.5e1"));
    }

    void balanceFieldsAreReadOnlyButCopyable()
    {
        auto* remainingDebt = fixture.Control<QLineEdit>("remainingDebt");
        // Read-only fields stay reachable by Tab and click, so their text can be selected and
        // copied.
        QCOMPARE(remainingDebt->focusPolicy(), Qt::StrongFocus);
        // Typing into the read-only field leaves its text unchanged.
        QTest::keyClicks(remainingDebt, "99");
        QCOMPARE(remainingDebt->text(), QStringLiteral("26255.51"));
        remainingDebt->selectAll();
        remainingDebt->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("26255.51"));
    }

    void sliderStepRewritesParameterCaptions()
    {
        // One step right moves the slider from 450 to 451, shown as 4.51 %. After a recalculation
        // the balance frame's title reads "Bilanz nach:" with a colon, unlike at start-up.
        QTest::keyClick(fixture.Control("interest"), Qt::Key_Right);
        QCOMPARE(fixture.Text("interestCaption"), QStringLiteral("Nominal Zins: 4.51%"));
        QCOMPARE(fixture.Text("yearsCaption"), QStringLiteral("Zinsfestschr. 10 Jahre"));
        QCOMPARE(fixture.Text("balanceFrame"), QStringLiteral("Bilanz nach: 10 Jahren"));
        QVERIFY(fixture.Text("remainingDebt") != QStringLiteral("26255.51"));

        // One step left takes the years from 10 to 9, and both captions follow.
        QTest::keyClick(fixture.Control("years"), Qt::Key_Left);
        QCOMPARE(fixture.Text("yearsCaption"), QStringLiteral("Zinsfestschr. 9 Jahre"));
        QCOMPARE(fixture.Text("balanceFrame"), QStringLiteral("Bilanz nach: 9 Jahren"));
    }

    // Only a different number is a change: a leading zero or decimals that
    // keep the value refresh nothing, and so do fields that are no inputs.
    void editsThatKeepTheNumbersAreNoChange_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // ".00" turns "6000" into "6000.00", which is the same number.
        QTest::newRow("decimals .00") << "yearlyPayment" << ".00";
        // "6000e" is expected to read as the same 6000, so nothing is recalculated.
        QTest::newRow("exponent without digits") << "yearlyPayment" << "e";
        // A read-only field ignores typing, so there is nothing to react to.
        QTest::newRow("read-only field") << "paidToDate" << "1";
    }

    void editsThatKeepTheNumbersAreNoChange()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        // The marker would be overwritten by any recalculation, so its survival proves no refresh
        // took place.
        fixture.Control<QLineEdit>("remainingDebt")->setText("marker");
        QTest::keyClicks(fixture.Control(field.toLatin1().constData()), typed);
        QTest::keyClick(fixture.Control("credit"), Qt::Key_Home);
        // A leading zero makes "065000", still 65000, so this edit is no change either.
        QTest::keyClick(fixture.Control("credit"), Qt::Key_0);
        QCOMPARE(fixture.Text("credit"), QStringLiteral("065000"));
        QCOMPARE(fixture.Text("remainingDebt"), QStringLiteral("marker"));
        // The title without a colon is the start-up one; a recalculation would have added the
        // colon.
        QCOMPARE(fixture.Text("balanceFrame"), QStringLiteral("Bilanz nach 10 Jahren"));
    }

    void typedDigitRefreshesAtOnce()
    {
        // The cursor sits at the end of "65000", so Backspace leaves 6500. At 6000 a year that
        // credit is repaid within the 10 years, so the debt shows 0.00.
        QTest::keyClick(fixture.Control("credit"), Qt::Key_Backspace);
        QCOMPARE(fixture.Text("credit"), QStringLiteral("6500"));
        QCOMPARE(fixture.Text("remainingDebt"), QStringLiteral("0.00"));
    }

    // The windows of fixed pixel geometry use the dialog font that makes
    // every caption fit; message boxes and tooltips size themselves and use
    // the desktop's own font, as a native program's do.
    void boxesAndTooltipsUseTheDesktopFont()
    {
        // QApplication::font is the desktop's font and must differ from the dialog font for this
        // test to tell them apart.
        const QFont desktopFont = QApplication::font();
        QVERIFY(desktopFont != DialogFont());
        QCOMPARE(fixture.window->font(), DialogFont());
        QCOMPARE(fixture.Control("credit")->font(), DialogFont());

        // ExpectBox marks the next box as expected, so the watch captures it instead of reporting
        // it in cleanup.
        fixture.boxes->ExpectBox();
        QTest::mouseClick(fixture.Control<QPushButton>("aboutButton"), Qt::LeftButton);
        QCOMPARE(fixture.boxes->captured.size(), std::size_t{1});
        QCOMPARE(fixture.boxes->captured.front().font, desktopFont);

        QWidget* button = fixture.Control("requiredPaymentButton");
        // Shows the tooltip directly, then finds its window among the top-level widgets by Qt's
        // internal class name QTipLabel.
        QToolTip::showText(button->mapToGlobal(QPoint(5, 5)), button->toolTip(), button);
        QWidget* tip = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel") && widget->isVisible())
                tip = widget;
        }
        QVERIFY(tip);
        QCOMPARE(tip->font(), QToolTip::font());
        QVERIFY(tip->font() != DialogFont());
        QToolTip::hideText();
    }

    void aboutBoxShowsReadme_data()
    {
        QTest::addColumn<QByteArray>("fileContents");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("shownText");
        // CR LF is expected to become LF, and the Windows-1252 bytes to show as the characters in
        // the expected text.
        QTest::newRow("normal, CR LF, Windows-1252")
            << QByteArray("Zins\r\nf\xfcr 100 \x80") << true << QString::fromUtf8("Zins\nfür 100 €");
        QTest::newRow("missing") << QByteArray() << false
                                 << QStringLiteral("Fehler!\n\nReadme.txt nicht vorhanden!");
        QTest::newRow("empty") << QByteArray() << true << QString();
        // The text is expected to end at the NUL byte.
        QTest::newRow("NUL byte") << QByteArray("vor\0nach", 8) << true << QStringLiteral("vor");
        QTest::newRow("63999 bytes") << QByteArray(63999, 'a') << true << QString(63999, u'a');
        // 63999 bytes pass whole, while a 64000th byte is dropped.
        QTest::newRow("64000 bytes cut") << QByteArray(63999, 'a') + 'b' << true
                                         << QString(63999, u'a');
        // Markup is shown literally, so the box must treat the text as plain text.
        QTest::newRow("markup stays text") << QByteArray("<b>fett</b>") << true
                                           << QStringLiteral("<b>fett</b>");
    }

    void aboutBoxShowsReadme()
    {
        QFETCH(QByteArray, fileContents);
        QFETCH(bool, fileExists);
        QFETCH(QString, shownText);
        // Stands in as the program directory and is deleted with everything in it when the slot
        // returns.
        QTemporaryDir programDirectory;
        if (fileExists) {
            QFile file(programDirectory.filePath(QStringLiteral("Readme.txt")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(fileContents), fileContents.size());
        }
        // A Readme.txt in the directory the program was started from must
        // not stand in for the program directory's own.
        QTemporaryDir startDirectory;
        QFile decoy(startDirectory.filePath(QStringLiteral("Readme.txt")));
        QVERIFY(decoy.open(QIODevice::WriteOnly));
        decoy.write("falsch");
        decoy.close();
        const QString previousDirectory = QDir::currentPath();
        QDir::setCurrent(startDirectory.path());
        const std::string aboutText = tilgomat::LoadAboutText(programDirectory.path());
        // The current directory is restored at once, because later tests share the process's
        // current directory.
        QDir::setCurrent(previousDirectory);
        fixture.Stop();
        // The window takes the about text when it is built, so it is restarted with the text just
        // loaded.
        fixture.Start(aboutText);

        fixture.boxes->ExpectBox();
        QTest::mouseClick(fixture.Control<QPushButton>("aboutButton"), Qt::LeftButton);
        QCOMPARE(fixture.boxes->captured.size(), std::size_t{1});
        const CapturedMessageBox& box = fixture.boxes->captured.front();
        QCOMPARE(box.title, QStringLiteral("Über Tilgomat"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text, shownText);
        // The box's owner title matches the main window's, so the box belongs to that window.
        QCOMPARE(box.ownerTitle, fixture.window->windowTitle());
    }

    void readmeThatCannotBeReadCountsAsMissing_data()
    {
        QTest::addColumn<QString>("kind");
        // A directory named Readme.txt can exist but cannot be read as a file.
        QTest::newRow("directory") << "directory";
#ifdef Q_OS_UNIX
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("no permission") << "unreadable";
#endif
    }

    void readmeThatCannotBeReadCountsAsMissing()
    {
        QFETCH(QString, kind);
        QTemporaryDir programDirectory;
        const QString readme = programDirectory.filePath(QStringLiteral("Readme.txt"));
        if (kind == "directory") {
            QVERIFY(QDir().mkdir(readme));
        } else if (kind == "pipe") {
#ifdef Q_OS_UNIX
            // A FIFO with no writer; the test can only finish if LoadAboutText returns without
            // waiting on it.
            QVERIFY(mkfifo(QFile::encodeName(readme).constData(), 0644) == 0);
#endif
        } else {
            QFile file(readme);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("geheim");
            file.close();
            // Empty permissions deny reading to everyone except root, which the following open
            // detects so the test can skip.
            QVERIFY(file.setPermissions(QFileDevice::Permissions()));
            if (QFile(readme).open(QIODevice::ReadOnly))
                QSKIP("this user reads files without read permission (root)");
        }
        QCOMPARE(tilgomat::LoadAboutText(programDirectory.path()),
                 std::string(tilgomat::AboutTextMissing));
    }

    // The text is read once, at start-up.
    void readmeChangedLaterKeepsStartUpText()
    {
        QTemporaryDir programDirectory;
        QFile file(programDirectory.filePath(QStringLiteral("Readme.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("alt");
        file.close();
        fixture.Stop();
        // The text is loaded here, before the file is rewritten, and the rewrite must not reach
        // the box.
        fixture.Start(tilgomat::LoadAboutText(programDirectory.path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("neu");
        file.close();
        fixture.boxes->ExpectBox();
        QTest::mouseClick(fixture.Control<QPushButton>("aboutButton"), Qt::LeftButton);
        QCOMPARE(fixture.boxes->captured.front().text, QStringLiteral("alt"));
    }

    // The main window is the program's last window: Qt's loop ends with it
    // (the exit code is checked on a real desktop).
    void closingTheWindowEndsTheProgram()
    {
        // With quitOnLastWindowClosed set, closing the only window ends Qt's loop. close returning
        // true means the window accepted the close.
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QVERIFY(fixture.window->close());
        QVERIFY(!fixture.window->isVisible());
    }

    // While the plan is open the main window is blocked by it, not disabled:
    // it keeps its look and cannot be closed, and afterwards it shows
    // exactly what it showed before and is in front again.
    void planBlocksTheMainWindowAndLeavesItAsItWas()
    {
        // The texts a recalculation would change; comparing them before and after shows the plan
        // left them alone.
        const auto shownTexts = [this] {
            QStringList texts;
            for (const char* name : {"interestCaption", "yearsCaption", "remainingDebt",
                                     "paidToDate", "interestToDate", "balanceFrame",
                                     "monthlyPayment"})
                texts << fixture.Text(name);
            return texts;
        };
        const QStringList before = shownTexts();
        // A pixmap's cacheKey changes whenever it is replaced, so an equal key shows the chart was
        // not redrawn.
        const qint64 chartBefore = fixture.Control<QLabel>("chart")->pixmap().cacheKey();

        QTest::mouseClick(fixture.Control<QPushButton>("planButton"), Qt::LeftButton);
        QWidget* plan = fixture.PlanWindow();
        QVERIFY(plan);
        // The plan is the active modal widget, yet the main window stays enabled: modality blocks
        // its input without disabling it.
        QCOMPARE(QApplication::activeModalWidget(), plan);
        QVERIFY(fixture.window->isEnabled());
        // close is refused while the plan blocks the window, which stays visible with the plan
        // still open.
        QVERIFY(!fixture.window->close());
        QVERIFY(fixture.window->isVisible());
        QVERIFY(fixture.PlanWindow());

        QVERIFY(plan->close());
        // The plan window may disappear only after pending events, so QTRY polls until it is gone.
        QTRY_VERIFY(!fixture.PlanWindow());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTRY_VERIFY(fixture.window->isActiveWindow());
        QCOMPARE(shownTexts(), before);
        QCOMPARE(fixture.Control<QLabel>("chart")->pixmap().cacheKey(), chartBefore);
    }

    // A printed plan is headed by the inputs as the plan was computed from
    // them, not by the fields' texts; where the fixed interest ends it
    // gives the main window's Restschuld.
    void printedPlanIsHeadedByTheInputsItWasComputedFrom_data()
    {
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("yearlyPayment");
        QTest::addColumn<int>("interestPosition");
        QTest::addColumn<int>("years");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("fixedInterestEnd");   // empty: the plan ends before
        QTest::newRow("start-up inputs")
            << "65000" << "6000" << 450 << 10
            << "Kredit: 65.000,00 € Rate: 6.000,00 €/Jahr Nominal Zins: 4,50 % Zinsfestschreibung: 10 Jahre"
            << "Ende der Zinsfestschreibung nach 10 Jahren";
        QTest::newRow("one year") << "70000" << "6000.5" << 520 << 1
                                  << "Kredit: 70.000,00 € Rate: 6.000,50 €/Jahr Nominal Zins: 5,20 % "
                                     "Zinsfestschreibung: 1 Jahr"
                                  << "Ende der Zinsfestschreibung nach 1 Jahr";
        // "12,5abc" is expected to read as 12 and "1e3x" as 1000. With 0.15 % interest the plan is
        // expected to end before the 50 fixed years.
        QTest::newRow("typed text read as 12") << "12,5abc" << "1e3x" << 15 << 50
                                               << "Kredit: 12,00 € Rate: 1.000,00 €/Jahr Nominal Zins: "
                                                  "0,15 % Zinsfestschreibung: 50 Jahre"
                                               << "";
    }

    void printedPlanIsHeadedByTheInputsItWasComputedFrom()
    {
        QFETCH(QString, credit);
        QFETCH(QString, yearlyPayment);
        QFETCH(int, interestPosition);
        QFETCH(int, years);
        QFETCH(QString, header);
        QFETCH(QString, fixedInterestEnd);
        // Each input is read as it is set, so the plan is computed from all four.
        fixture.SetInputs(credit, yearlyPayment, interestPosition, years);
        QTest::mouseClick(fixture.Control<QPushButton>("planButton"), Qt::LeftButton);
        QWidget* plan = fixture.PlanWindow();
        QVERIFY(plan);
        auto* exports = plan->findChild<tilgomat::PlanExporter*>();
        QVERIFY(exports);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Tilgungsplan.pdf");

        // Save writes the PDF straight to the given path and must report Done.
        QCOMPARE(exports->Save(tilgomat::PlanFormat::Pdf, fileName).end, tilgomat::ExportEnd::Done);

        const PdfText pdf = ReadPdf(fileName);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        const QStringList lines = pdf.pages.value(0).split('\n');
        // The table's title row; the loan's facts stand above it.
        const qsizetype titles = lines.indexOf("Nr. Fällig Schuld Zahlung Tilgung Zins Zins Ges. Restschuld");
        QVERIFY2(titles > 1, qPrintable(pdf.pages.value(0).left(300)));
        // Until the user chooses another, the first rate falls due next month.
        const QDate firstRate = QDate::currentDate().addMonths(1);
        // The loan's facts follow the inputs (PlanFactsTest pins them).
        const QString inputs = header + " Erste Rate: " + firstRate.toString("MM.yyyy")
            + " Stand: " + QDate::currentDate().toString("dd.MM.yyyy");
        const QString heading = lines.mid(1, titles - 1).join(' ');
        // The heading must begin with exactly the inputs, the first rate's month and today's date;
        // the Sollzins must follow directly.
        QCOMPARE(heading.left(inputs.size()), inputs);
        QVERIFY2(heading.mid(inputs.size()).startsWith(" Sollzins "), qPrintable(heading));
        QVERIFY2(heading.contains(" Unverbindliche Beispielrechnung Effektiver Jahreszins (PAngV): "),
                 qPrintable(heading));
        const QString all = pdf.pages.join('\n');
        if (fixedInterestEnd.isEmpty()) {
            QVERIFY(!all.contains("Ende der Zinsfestschreibung"));
            return;
        }
        // The main window's Restschuld, such as "26255.51", is rewritten in German form as
        // "26.255,51" to match the printed line.
        const QString restschuld = fixture.Text("remainingDebt");
        const QString german
            = QLocale(QLocale::German, QLocale::Germany).toString(restschuld.toDouble(), 'f', 2);
        // The fixed interest ends with the rate that falls years * 12 - 1 months after the first,
        // which is the 120th rate for 10 years.
        const QString endMonth = firstRate.addMonths(years * 12 - 1).toString("MM.yyyy");
        QVERIFY2(all.contains("\n" + fixedInterestEnd + " (" + endMonth + "): Restschuld " + german + " €\n"),
                 qPrintable(restschuld));
    }
};

// Builds the application and runs every private slot, with init and cleanup around each test.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
