// What a screen reader finds in the windows, through Qt's accessible tree:
// names with their meaning, values in their units, whole field texts, the
// chart in words, the announcements of new results and the plan's table
// and context menu.
#include "MainWindowFixture.h"
#include "PlanDialogAnswer.h"
#include "app/QtGermanTranslation.h"
#include "accessibility/AccessibleControls.h"
#include "accessibility/Announcer.h"
#include "support/Announced.h"
#include "support/ModalWatch.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include <cstring>
#include <functional>
#include <memory>

#include <typeinfo>

namespace {

// The name of every object the interface is labelled by.
QStringList LabelNames(QAccessibleInterface& accessible)
{
    QStringList names;
    for (const auto& [label, relation] : accessible.relations(QAccessible::Label))
        names << label->object()->objectName();
    return names;
}

// Each entry of the menu as a screen reader finds it: "name | description".
QStringList MenuEntries(QMenu& menu)
{
    QStringList entries;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&menu);
    for (int index = 0; index < accessible->childCount(); ++index) {
        QAccessibleInterface* entry = accessible->child(index);
        if (entry && entry->isValid() && entry->role() == QAccessible::MenuItem)
            entries << entry->text(QAccessible::Name) + " | " + entry->text(QAccessible::Description);
    }
    return entries;
}

// Whether the object speaks through one of the program's own interfaces
// rather than one of Qt's: the program's classes live in its namespace.
bool SpeaksThroughOwnInterface(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible && QByteArray(typeid(*accessible).name()).contains("tilgomat");
}

// Calls `ask` while its parent deletes its children, in the parent's
// destructor.
class AskingOnDestruction final : public QObject {
public:
    AskingOnDestruction(QObject& parent, std::function<void()> ask)
        : QObject(&parent), ask(std::move(ask))
    {
    }
    ~AskingOnDestruction() override { ask(); }

private:
    std::function<void()> ask;
};

// Calls `look` whenever the object is about to get the focus, before Qt
// reports that focus to a screen reader.
class FocusInWatch final : public QObject {
public:
    FocusInWatch(QObject& watched, std::function<void()> look) : look(std::move(look))
    {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            look();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> look;
};

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    MainWindowFixture fixture;

    QAccessibleInterface* Accessible(const QString& name) const
    {
        return QAccessible::queryAccessibleInterface(fixture.Control(name.toLatin1().constData()));
    }

    // What the window's shown notification says, found through the
    // accessible tree as a screen reader finds it; empty while none is shown.
    // The main window's unless another is named.
    QString Announced(QWidget* announcing = nullptr) const
    {
        return tilgomat::Announced(announcing ? *announcing : *fixture.window);
    }

private slots:
    // As in the program: key names in German ("Strg+S"), from Qt's translation.
    void initTestCase()
    {
        QVERIFY(tilgomat::InstallQtGermanTranslation(
            *qApp, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }

    void init() { fixture.Start(); }

    void cleanup() { fixture.Stop(); }

    void ownControlsSpeakThroughOwnInterfaces_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : {"credit", "yearlyPayment", "remainingDebt", "interest", "years"})
            QTest::newRow(name) << name;
    }

    void ownControlsSpeakThroughOwnInterfaces()
    {
        QFETCH(QString, control);
        QVERIFY(SpeaksThroughOwnInterface(fixture.Control(control.toLatin1().constData())));
        QVERIFY(SpeaksThroughOwnInterface(fixture.window.get()));
    }

    // The print dialog's spin boxes and fields, and the fields and sliders of
    // any window the program did not mark, keep what Qt gives them.
    void qtDialogsKeepQtInterfaces()
    {
        QPrinter printer;
        QPrintDialog print(&printer, fixture.window.get());
        QList<QObject*> qtObjects;
        for (QLineEdit* field : print.findChildren<QLineEdit*>())
            qtObjects << field;
        for (QSpinBox* spinBox : print.findChildren<QSpinBox*>())
            qtObjects << spinBox;
        QVERIFY(!qtObjects.isEmpty());
        QWidget unmarked;
        qtObjects << new QLineEdit(QStringLiteral("65000"), &unmarked)
                  << new QSlider(Qt::Horizontal, &unmarked);
        QMenu menu;
        QAction* copy = menu.addAction(QStringLiteral("Kopieren"));
        copy->setShortcut(QKeySequence::Copy);
        qtObjects << copy;
        for (QObject* object : qtObjects)
            QVERIFY2(!SpeaksThroughOwnInterface(object), object->metaObject()->className());
    }

    // A window whose destructor runs gets none of the program's interfaces,
    // as Qt's factory gives none to a widget being destroyed: asked for
    // while the window deletes its children, with its announcer still there.
    void noOwnInterfaceForAWindowBeingDestroyed()
    {
        QDialog living;
        new tilgomat::Announcer(living);
        QVERIFY(SpeaksThroughOwnInterface(&living));
        bool own = true;
        {
            QDialog window;
            new AskingOnDestruction(window, [&] { own = SpeaksThroughOwnInterface(&window); });
            new tilgomat::Announcer(window);
        }
        QVERIFY(!own);
    }

    void qtDialogFileNamesReadWhole_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");   // empty: the one the dialog proposes
        QTest::newRow("CSV") << "&Speichern unter …" << "fileNameEdit" << "Tilgungsplan.csv";
        QTest::newRow("PDF") << "Als &PDF speichern …" << "fileNameEdit" << "Tilgungsplan.pdf";
        QTest::newRow("workbook") << "Als &Excel-Datei speichern …" << "fileNameEdit"
                                  << "Tilgungsplan.xlsx";
        QTest::newRow("print into a file") << "&Drucken …" << "filename" << "";
    }

    // The file name in Qt's save and print dialogs is read whole, as the
    // program's own fields are, also when a screen reader listened while
    // the dialog filled it in; the rest of the dialog keeps Qt's interfaces.
    void qtDialogFileNamesReadWhole()
    {
        QFETCH(QString, entry);
        QFETCH(QString, field);
        QFETCH(QString, text);
        // The dialog is this test's to close.
        fixture.boxes.reset();
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(QTest::qWaitForWindowActive(plan));
        QAction* action = MenuEntry(*plan->findChild<QTableView*>(), entry);
        QVERIFY(action);
        QString value;
        QList<int> runEnds;
        int characters = -1;
        QStringList qtsOwn;
        QTimer watch;
        StartWatch(watch, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            watch.stop();
            if (auto* name = dialog->findChild<QLineEdit*>(field)) {
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(name);
                value = accessible->text(QAccessible::Value);
                QAccessibleTextInterface* texts = accessible->textInterface();
                characters = texts->characterCount();
                for (int offset = 0; offset < characters; ++offset) {
                    int start = -1;
                    int end = -1;
                    texts->attributes(offset, &start, &end);
                    runEnds << end;
                }
                if (text.isEmpty())
                    text = name->text();
            }
            for (QObject* other : dialog->findChildren<QLineEdit*>()) {
                if (other->objectName() != field && SpeaksThroughOwnInterface(other))
                    qtsOwn << other->objectName();
            }
            dialog->reject();
        });
        // As while a screen reader listens: Qt makes a field's interface as
        // soon as the field gets its text.
        QAccessible::setActive(true);
        action->trigger();
        QAccessible::setActive(false);
        QVERIFY(!text.isEmpty());
        QCOMPARE(value, text);
        QCOMPARE(characters, text.size());
        QCOMPARE(runEnds, QList<int>(text.size(), text.size()));
        QCOMPARE(qtsOwn, QStringList());
    }

    void controlsNamedWithTheirMeaning_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("credit") << "credit" << "Kredit Summe in Euro" << "creditCaption";
        QTest::newRow("interest") << "interest" << "Nominal Zins 4,50 Prozent" << "interestCaption";
        QTest::newRow("payment") << "yearlyPayment" << "Rate in Euro pro Jahr"
                                 << "yearlyPaymentCaption";
        QTest::newRow("years") << "years" << "Zinsfestschreibung 10 Jahre" << "yearsCaption";
        QTest::newRow("remaining debt") << "remainingDebt"
                                        << "Bilanz nach 10 Jahren, Restschuld in Euro"
                                        << "remainingDebtCaption";
        QTest::newRow("paid") << "paidToDate" << "Bilanz nach 10 Jahren, Gezahlter Betrag in Euro"
                              << "paidToDateCaption";
        QTest::newRow("interest share") << "interestToDate"
                                        << "Bilanz nach 10 Jahren, Zinsanteil in Euro"
                                        << "interestToDateCaption";
        QTest::newRow("erf. Rate") << "requiredPaymentButton" << "erforderliche Rate" << "";
        QTest::newRow("max. Kredit") << "maximumCreditButton" << "maximaler Kredit" << "";
    }

    // A screen reader may read the control's own name or that of the
    // caption it is labelled by: both say the same.
    void controlsNamedWithTheirMeaning()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QAccessibleInterface* accessible = Accessible(control);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        if (caption.isEmpty())
            return;
        QCOMPARE(LabelNames(*accessible), QStringList{caption});
        QCOMPARE(Accessible(caption)->text(QAccessible::Name), name);
    }

    // The title is read without its dash, which a voice says aloud; the
    // title bar shows it as it is.
    void windowTitleReadWithoutItsDash()
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(fixture.window.get());
        QCOMPARE(window->text(QAccessible::Name),
                 QStringLiteral("Tilgomat, Annuitätendarlehn Kalkulator"));
        QCOMPARE(fixture.window->windowTitle(),
                 QStringLiteral("Tilgomat - Annuitätendarlehn Kalkulator"));
    }

    void blockedWhileAModalWindowIsOpen_data()
    {
        QTest::addColumn<bool>("plan");
        QTest::newRow("the plan window") << true;
        QTest::newRow("a modal box") << false;
    }

    // While the plan or a box is open, the main window's controls are not
    // enabled for assistive technology either, and what it asks of them
    // changes nothing; on screen they stay as they are.
    void blockedWhileAModalWindowIsOpen()
    {
        QFETCH(bool, plan);
        std::unique_ptr<QWidget> box;
        if (plan) {
            QVERIFY(fixture.OpenPlan());
        } else {
            // A modal window that is no dialog, which the box watch leaves alone.
            box = std::make_unique<QWidget>();
            box->setWindowModality(Qt::ApplicationModal);
            box->show();
        }
        const QStringList controls{"credit",        "interest",           "yearlyPayment",
                                   "requiredPaymentButton", "years",      "remainingDebt",
                                   "maximumCreditButton",   "aboutButton", "planButton"};
        for (const QString& name : controls) {
            QVERIFY2(Accessible(name)->state().disabled, qPrintable(name));
            QVERIFY(fixture.Control(name.toLatin1().constData())->isEnabled());
        }
        const QString press = QAccessibleActionInterface::pressAction();
        Accessible("planButton")->actionInterface()->doAction(press);
        Accessible("requiredPaymentButton")->actionInterface()->doAction(press);
        Accessible("credit")->editableTextInterface()->replaceText(0, 5, QStringLiteral("7"));
        // Longer than a press takes to follow its call.
        QTest::qWait(300);
        QCOMPARE(fixture.Text("yearlyPayment"), QStringLiteral("6000"));
        QCOMPARE(fixture.Text("credit"), QStringLiteral("65000"));
        int planWindows = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            planWindows += window->isVisible() && window->windowTitle() == QLatin1String("Tilgungsplan");
        QCOMPARE(planWindows, plan ? 1 : 0);

        if (plan)
            fixture.PlanWindow()->close();
        box.reset();
        QTRY_VERIFY(!Accessible("planButton")->state().disabled);
        for (const QString& name : controls)
            QVERIFY2(!Accessible(name)->state().disabled, qPrintable(name));
        Accessible("requiredPaymentButton")->actionInterface()->doAction(press);
        QTRY_COMPARE(fixture.Text("yearlyPayment"), QStringLiteral("8214.63"));
    }

    void pressAnsweredBeforeTheBox_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("yearlyPayment");
        QTest::addColumn<QString>("boxTitle");
        QTest::newRow("Über") << "aboutButton" << "6000" << "Über Tilgomat";
        QTest::newRow("Tilgungsplan, payment too small")
            << "planButton" << "2900" << "Tilgungsplan Fehler!";
    }

    // A screen reader's press returns at once; the box opens afterwards, so
    // the reader is not held while it is open.
    void pressAnsweredBeforeTheBox()
    {
        QFETCH(QString, button);
        QFETCH(QString, yearlyPayment);
        QFETCH(QString, boxTitle);
        fixture.Control<QLineEdit>("yearlyPayment")->setText(yearlyPayment);
        fixture.boxes->ExpectBox();
        Accessible(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(fixture.boxes->captured.empty());
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE(fixture.boxes->captured.size(), std::size_t{1});
        QCOMPARE(fixture.boxes->captured.front().title, boxTitle);
    }

    // A press on a menu entry returns before the entry's work is done; the
    // menu closes, as after a click, and the work follows.
    void menuEntryPressAnsweredFirst()
    {
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(QTest::qWaitForWindowActive(plan));
        auto* list = plan->findChild<QTableView*>();
        list->setFocus();
        QGuiApplication::clipboard()->clear();
        bool copiedInsideTheCall = true;
        QTimer::singleShot(0, list, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAccessibleInterface* entries = QAccessible::queryAccessibleInterface(menu);
            for (int index = 0; index < entries->childCount(); ++index) {
                QAccessibleInterface* entry = entries->child(index);
                if (entry->text(QAccessible::Name) != QLatin1String("Ganzen Plan kopieren"))
                    continue;
                entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                copiedInsideTheCall = !QGuiApplication::clipboard()->text().isEmpty();
            }
        });
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QApplication::sendEvent(list, &key);
        QVERIFY(!copiedInsideTheCall);
        QVERIFY(!QApplication::activePopupWidget());
        QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Nr.")));
    }

    // The about text is read line by line: a read-only text whose caret the
    // keys move over its lines, while the label shows what it showed.
    void aboutTextReadLineByLine()
    {
        QLabel label;
        // As in the about box: marked before the text is set.
        tilgomat::ReadLineByLine(label);
        label.setText(QStringLiteral("Tilgomat\n\nEingaben:\n- Kredit"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().readOnly && accessible->state().multiLine);
        QVERIFY(accessible->state().focusable);
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text);
        const auto lineAtCaret = [text] {
            int start = 0;
            int end = 0;
            return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        };
        QStringList read{lineAtCaret()};
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_Down, {}}, {Qt::Key_Down, {}},
            {Qt::Key_Up, {}},   {Qt::Key_End, Qt::ControlModifier},  {Qt::Key_Home, Qt::ControlModifier}};
        for (const auto& [key, modifiers] : keys) {
            QTest::keyClick(&label, key, modifiers);
            read << lineAtCaret();
        }
        QCOMPARE(read, (QStringList{"Tilgomat\n", "\n", "Eingaben\n", "Kredit", "Kredit",
                                    "Eingaben\n", "Kredit", "Tilgomat\n"}));
        QCOMPARE(label.text(), QStringLiteral("Tilgomat\n\nEingaben:\n- Kredit"));
        QVERIFY(!(label.textInteractionFlags() & Qt::TextSelectableByKeyboard));
    }

    void aboutLinesReadInWords_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("title") << "Tilgomat - Annuitätendarlehn Kalkulator"
                               << "Tilgomat, Annuitätendarlehn Kalkulator";
        QTest::newRow("heading") << "Eingaben:" << "Eingaben";
        QTest::newRow("unit") << "- Kredit Summe [Euro]: der geliehene Betrag."
                              << "Kredit Summe in Euro, der geliehene Betrag.";
        QTest::newRow("per year") << "- Rate [€/a]: die jährliche Zahlung."
                                  << "Rate in € pro Jahr, die jährliche Zahlung.";
        QTest::newRow("percent") << "- Nominal Zins: der jährliche Zinssatz von 0.10 % bis 15.00 %."
                                 << "Nominal Zins, der jährliche Zinssatz von 0,10 Prozent bis "
                                    "15,00 Prozent.";
        QTest::newRow("formula in brackets") << "  davon gezahlt (Monatsrate = Jahresrate / 12)."
                                             << "  davon gezahlt, Monatsrate = Jahresrate durch 12.";
        QTest::newRow("times") << "Jeder Monat: Zins = Restschuld x Nominalzins / 12 / 100,"
                               << "Jeder Monat, Zins = Restschuld mal Nominalzins durch 12 durch 100";
        QTest::newRow("minus") << "Tilgung = Monatsrate - Zins, neue Restschuld = Restschuld - Tilgung."
                               << "Tilgung = Monatsrate minus Zins, neue Restschuld = Restschuld "
                                  "minus Tilgung.";
        QTest::newRow("list in brackets") << "nach der Zinsfestschreibung (Restschuld, Zinsanteil)"
                                          << "nach der Zinsfestschreibung, Restschuld, Zinsanteil";
        QTest::newRow("date, grouping, abbreviation") << "erf. Rate ab 03.2027 für 65.000 €"
                                                      << "erf. Rate ab 03.2027 für 65.000 €";
        QTest::newRow("empty") << "" << "";
    }

    // The about text is read in words where it shows signs a voice would
    // name ("Doppelpunkt", "Strich", "Eckige Klammer auf") and with German
    // number forms, line for line; the box shows it as the file has it.
    void aboutLinesReadInWords()
    {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QLabel label;
        tilgomat::ReadLineByLine(label);
        label.setText(shown + "\n" + shown);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&label)->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), spoken + "\n" + spoken);
        QCOMPARE(label.text(), shown + "\n" + shown);
    }

    // A refused key is said, not only echoed; what waits for rest still follows.
    void refusedCharacterIsSpoken()
    {
        QTest::keyClick(fixture.Control("credit"), '1');
        QTest::keyClick(fixture.Control("credit"), ',');
        QCOMPARE(Announced(), QStringLiteral("Nur Ziffern möglich"));
        QTRY_VERIFY(Announced().startsWith(QStringLiteral("Restschuld nach 10 Jahren ")));
    }

    void balanceNamesFollowTheYears()
    {
        fixture.Control<QSlider>("years")->setValue(1);
        QCOMPARE(Accessible("years")->text(QAccessible::Name), QStringLiteral("Zinsfestschreibung 1 Jahr"));
        QCOMPARE(Accessible("yearsCaption")->text(QAccessible::Name),
                 QStringLiteral("Zinsfestschreibung 1 Jahr"));
        QCOMPARE(Accessible("remainingDebt")->text(QAccessible::Name),
                 QStringLiteral("Bilanz nach 1 Jahr, Restschuld in Euro"));
        QCOMPARE(Accessible("remainingDebtCaption")->text(QAccessible::Name),
                 QStringLiteral("Bilanz nach 1 Jahr, Restschuld in Euro"));
        // What is seen stays as it was.
        QCOMPARE(fixture.Text("remainingDebtCaption"), QStringLiteral("Restschuld [€]"));
        QCOMPARE(fixture.Text("yearsCaption"), QStringLiteral("Zinsfestschr. 1 Jahre"));
    }

    void yearlyPaymentDescribedByTheMonthlyRate()
    {
        QCOMPARE(Accessible("yearlyPayment")->text(QAccessible::Description),
                 QStringLiteral("500 € im Monat"));
        fixture.Control<QLineEdit>("yearlyPayment")->setText(QStringLiteral("6018"));
        QCOMPARE(Accessible("yearlyPayment")->text(QAccessible::Description),
                 QStringLiteral("502 € im Monat"));
        // The label keeps its own form.
        QCOMPARE(fixture.Text("monthlyPayment"), QStringLiteral("(=502 €/Monat)"));
    }

    void slidersValuedInTheirUnits_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("valueText");
        QTest::addColumn<QString>("name");
        QTest::newRow("interest at start") << "interest" << 450 << "4,50 Prozent"
                                           << "Nominal Zins 4,50 Prozent";
        QTest::newRow("interest one step on") << "interest" << 451 << "4,51 Prozent"
                                              << "Nominal Zins 4,51 Prozent";
        QTest::newRow("interest at least") << "interest" << 10 << "0,10 Prozent"
                                           << "Nominal Zins 0,10 Prozent";
        QTest::newRow("interest at most") << "interest" << 1500 << "15,00 Prozent"
                                          << "Nominal Zins 15,00 Prozent";
        QTest::newRow("years at start") << "years" << 10 << "10 Jahre" << "Zinsfestschreibung 10 Jahre";
        QTest::newRow("years one step on") << "years" << 11 << "11 Jahre"
                                           << "Zinsfestschreibung 11 Jahre";
        QTest::newRow("one year") << "years" << 1 << "1 Jahr" << "Zinsfestschreibung 1 Jahr";
    }

    // The value in German words, in the value text and in the name; no
    // value interface, whose bare number Orca would read out instead.
    void slidersValuedInTheirUnits()
    {
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(QString, valueText);
        QFETCH(QString, name);
        fixture.Control<QSlider>(slider.toLatin1().constData())->setValue(position);
        QAccessibleInterface* accessible = Accessible(slider);
        QCOMPARE(accessible->role(), QAccessible::Slider);
        QVERIFY(!accessible->valueInterface());
        QCOMPARE(accessible->text(QAccessible::Value), valueText);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void fieldsReadWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("credit") << "credit" << "65000" << "65000" << false;
        QTest::newRow("payment") << "yearlyPayment" << "6000" << "6000" << false;
        QTest::newRow("remaining debt") << "remainingDebt" << "26255.51" << "26.255,51 €" << true;
        QTest::newRow("paid") << "paidToDate" << "60000.00" << "60.000,00 €" << true;
        QTest::newRow("interest share") << "interestToDate" << "21255.50" << "21.255,50 €" << true;
    }

    // One attribute run covers the whole text at every offset, so a reader
    // that rebuilds the text from the runs gets every character. The
    // results are read as German amounts and shown as the window shows them.
    void fieldsReadWhole()
    {
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        QFETCH(bool, readOnly);
        QCOMPARE(fixture.Text(field.toLatin1().constData()), shown);
        QAccessibleInterface* accessible = Accessible(field);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->state().readOnly, readOnly);
        QCOMPARE(accessible->state().editable, !readOnly);
        QCOMPARE(accessible->editableTextInterface() != nullptr, !readOnly);
        QCOMPARE(accessible->text(QAccessible::Value), text);
        QAccessibleTextInterface* texts = accessible->textInterface();
        QVERIFY(texts);
        QCOMPARE(texts->characterCount(), text.size());
        QCOMPARE(texts->text(0, texts->characterCount()), text);
        for (int offset = 0; offset < text.size(); ++offset) {
            int start = -1;
            int end = -1;
            QCOMPARE(texts->attributes(offset, &start, &end), QString());
            QCOMPARE(start, 0);
            QCOMPARE(end, text.size());
        }
    }

    // The caret and the selection of a result are on the same digits in the
    // field and in the German amount read, which has the thousands' point
    // and the unit the field lacks.
    void resultCaretAndSelectionOnTheSameDigits()
    {
        auto* field = fixture.Control<QLineEdit>("remainingDebt");
        QAccessibleTextInterface* texts = Accessible("remainingDebt")->textInterface();
        const auto selected = [texts] {
            int start = -1;
            int end = -1;
            texts->selection(0, &start, &end);
            return QPair<int, int>(start, end);
        };
        field->selectAll();
        QCOMPARE(selected(), qMakePair(0, 11));  // "26.255,51 €"
        field->setCursorPosition(2);              // "26|255.51"
        QCOMPARE(texts->cursorPosition(), 3);     // "26.|255,51 €"
        field->setCursorPosition(6);              // "26255.|51"
        QCOMPARE(texts->cursorPosition(), 7);     // "26.255,|51 €"
        field->end(false);
        QCOMPARE(texts->cursorPosition(), 11);
        texts->setCursorPosition(2);              // on the thousands' point
        QCOMPARE(field->cursorPosition(), 2);
        texts->setSelection(0, 3, 6);             // "255"
        QCOMPARE(field->selectedText(), QStringLiteral("255"));
        QCOMPARE(selected(), qMakePair(3, 6));
        QCOMPARE(texts->characterRect(3), texts->characterRect(2));
    }

    void resultOffsetAtPointOnTheSameDigits_data()
    {
        QTest::addColumn<int>("fieldOffset");
        QTest::addColumn<int>("spokenOffset");
        QTest::newRow("start") << 0 << 0;                  // "|26255.51": "|26.255,51 €"
        QTest::newRow("after the thousands") << 2 << 3;    // "26|255.51": "26.|255,51 €"
        QTest::newRow("before the cents") << 6 << 7;       // "26255.|51": "26.255,|51 €"
        QTest::newRow("end") << 8 << 11;                   // "26255.51|": "26.255,51 €|"
    }

    // A point on a result gives the caret position nearest to it in the
    // field, as Qt's own interface does, on the same digits of the German
    // amount read; a point beside the field gives none.
    void resultOffsetAtPointOnTheSameDigits()
    {
        QFETCH(int, fieldOffset);
        QFETCH(int, spokenOffset);
        auto* field = fixture.Control<QLineEdit>("remainingDebt");
        field->setCursorPosition(fieldOffset);
        const QPoint caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QAccessibleTextInterface* texts = Accessible("remainingDebt")->textInterface();
        QCOMPARE(texts->offsetAtPoint(field->mapToGlobal(caret)), spokenOffset);
        QCOMPARE(texts->offsetAtPoint(field->mapToGlobal(QPoint(-1, caret.y()))), -1);
    }

    void typedFieldReadWholeWithSelectionAndCursor()
    {
        auto* credit = fixture.Control<QLineEdit>("credit");
        credit->setFocus();
        QTest::keyClick(credit, Qt::Key_End);
        QTest::keyClick(credit, Qt::Key_Backspace);
        QAccessibleTextInterface* texts = Accessible("credit")->textInterface();
        QCOMPARE(texts->text(0, texts->characterCount()), QStringLiteral("6500"));
        QCOMPARE(texts->cursorPosition(), 4);
        QCOMPARE(Accessible("remainingDebt")->text(QAccessible::Value), QStringLiteral("0,00 €"));
        texts->setSelection(0, 1, 3);
        QCOMPARE(credit->selectedText(), QStringLiteral("50"));
        int start = -1;
        int end = -1;
        texts->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 3);
    }

    void chartDescribedInWords_data()
    {
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("yearlyPayment");
        QTest::addColumn<QString>("description");
        QTest::newRow("start-up inputs")
            << "65000" << "6000" << "Restschuld fällt in 120 Monaten von 64.744 € auf 26.256 €";
        QTest::newRow("payment below the interest")
            << "65000" << "1200" << "Restschuld steigt in 120 Monaten von 65.144 € auf 86.735 €";
        QTest::newRow("credit beyond every scale")
            << "1e39" << "6000"
            << "Restschuld Verlauf ohne Kurve, die Restschuld lässt sich nicht darstellen";
    }

    void chartDescribedInWords()
    {
        QFETCH(QString, credit);
        QFETCH(QString, yearlyPayment);
        QFETCH(QString, description);
        fixture.SetInputs(credit, yearlyPayment, 450, 10);
        QCOMPARE(Accessible("chart")->text(QAccessible::Name), description);
        QCOMPARE(Accessible("chart")->text(QAccessible::Description), QString());
        // Exploring the window, a screen reader reads the chart's title once:
        // the frame's.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(fixture.window.get());
        QStringList titled;
        for (int index = 0; index < window->childCount(); ++index) {
            if (window->child(index)->text(QAccessible::Name) == QLatin1String("Restschuld Verlauf"))
                titled << window->child(index)->object()->objectName();
        }
        QCOMPARE(titled, QStringList{"chartFrame"});
    }

    // Typing speaks once the input rests, with the results of the last key.
    void typingAnnouncedOnceItRests()
    {
        auto* credit = fixture.Control<QLineEdit>("credit");
        credit->setFocus();
        QTest::keyClick(credit, Qt::Key_End);
        QTest::keyClick(credit, Qt::Key_1);
        QTest::keyClick(credit, Qt::Key_Backspace);
        QTest::keyClick(credit, Qt::Key_Backspace);
        QCOMPARE(Announced(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(Announced(),
                                  QStringLiteral("Restschuld nach 10 Jahren 0,00 €, Rate 500 € "
                                                 "im Monat, gezahlt 6.676,00 €, Zinsanteil "
                                                 "176,48 €"),
                                  3000);
        QCOMPARE(QApplication::focusWidget(), credit);
    }

    // The notification shown now, if any.
    QAccessibleInterface* ShownNotification(QWidget* announcing = nullptr) const
    {
        QAccessibleInterface* window
            = QAccessible::queryAccessibleInterface(announcing ? announcing : fixture.window.get());
        for (int index = 0; index < window->childCount(); ++index) {
            QAccessibleInterface* child = window->child(index);
            for (int entry = 0; child->role() == QAccessible::StatusBar && entry < child->childCount();
                 ++entry) {
                if (!child->child(entry)->state().invisible)
                    return child->child(entry);
            }
        }
        return nullptr;
    }

    // A digit typed and deleted again changes nothing to say: the results
    // said last are not said again.
    void unchangedResultsNotRepeated()
    {
        auto* credit = fixture.Control<QLineEdit>("credit");
        credit->setFocus();
        QTest::keyClick(credit, Qt::Key_End);
        QTest::keyClick(credit, Qt::Key_1);
        QTRY_VERIFY_WITH_TIMEOUT(Announced().startsWith(QStringLiteral("Restschuld nach 10 Jahren ")),
                                 3000);
        QAccessibleInterface* said = ShownNotification();
        const QString results = Announced();
        QTest::keyClick(credit, Qt::Key_Backspace);
        QTest::keyClick(credit, Qt::Key_1);
        QTest::qWait(1500);
        QCOMPARE(ShownNotification(), said);
        QCOMPARE(Announced(), results);
        // A real change is said.
        QTest::keyClick(credit, Qt::Key_Backspace);
        QTRY_VERIFY_WITH_TIMEOUT(Announced() != results, 3000);
        QVERIFY(ShownNotification() != said);
    }

    // The results the user heard before a button's words are news again
    // after them: "erf. Rate" paid the loan off, and the old payment typed
    // back must say that it is not.
    void resultsSaidAgainAfterAButton()
    {
        auto* payment = fixture.Control<QLineEdit>("yearlyPayment");
        fixture.SetInputs(QStringLiteral("65000"), QStringLiteral("14400"), 450, 1);
        QTRY_VERIFY_WITH_TIMEOUT(Announced().startsWith(QStringLiteral("Restschuld nach 1 Jahr ")),
                                 3000);
        const QString results = Announced();
        auto* required = fixture.Control<QPushButton>("requiredPaymentButton");
        required->setFocus();
        QTest::keyClick(required, Qt::Key_Space);
        QVERIFY(Announced().endsWith(QStringLiteral("Restschuld nach 1 Jahr 0,00 €")));
        payment->setText(QStringLiteral("14400"));
        QTRY_COMPARE_WITH_TIMEOUT(Announced(), results, 3000);
    }

    // Each rest says what the typing has come to, also when the balance
    // stays as it was: "2", "25", "250" typed slowly are three credits.
    void slowTypingSaidAtEveryRest()
    {
        auto* credit = fixture.Control<QLineEdit>("credit");
        credit->setFocus();
        credit->selectAll();
        for (const char* typed : {"2", "25", "250"}) {
            QTest::keyClick(credit, typed[std::strlen(typed) - 1]);
            QTRY_COMPARE_WITH_TIMEOUT(Announced(),
                                      QStringLiteral("Ergebnisse unverändert, der Kredit von "
                                                     "%1,00 € ist nach 1 Monat getilgt, Rate "
                                                     "500 € im Monat")
                                          .arg(typed),
                                      3000);
        }
    }

    void keptResultsMarkedForTheEar_data()
    {
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("announced");
        QTest::newRow("credit 900") << "900"
                                    << "Ergebnisse unverändert, der Kredit von 900,00 € ist nach 2 "
                                       "Monaten getilgt, Rate 500 € im Monat";
        QTest::newRow("empty credit") << ""
                                      << "Ergebnisse unverändert, ohne Kredit gibt es nichts zu "
                                         "tilgen, Rate 500 € im Monat";
    }

    // Where the window keeps the results of earlier inputs, the fields and
    // the chart show them as before, but they are read as earlier ones, and
    // the announcement says so; with a balance again, they are current.
    void keptResultsMarkedForTheEar()
    {
        QFETCH(QString, credit);
        QFETCH(QString, announced);
        const QString chart = Accessible("chart")->text(QAccessible::Name);
        const QString earlier = QStringLiteral(", unverändert, gilt für frühere Eingaben");
        fixture.Control<QLineEdit>("credit")->setText(credit);
        QCOMPARE(fixture.Text("remainingDebt"), QStringLiteral("26255.51"));
        QCOMPARE(Accessible("remainingDebt")->text(QAccessible::Value), "26.255,51 €" + earlier);
        QCOMPARE(Accessible("paidToDate")->text(QAccessible::Value), "60.000,00 €" + earlier);
        QCOMPARE(Accessible("interestToDate")->text(QAccessible::Value), "21.255,50 €" + earlier);
        QCOMPARE(Accessible("chart")->text(QAccessible::Name), chart + earlier);
        // The whole figure selected, as after Tab, is read with the words
        // after it; the caret stays on the figure's digits.
        auto* field = fixture.Control<QLineEdit>("remainingDebt");
        QAccessibleTextInterface* texts = Accessible("remainingDebt")->textInterface();
        field->selectAll();
        int start = -1;
        int end = -1;
        texts->selection(0, &start, &end);
        QCOMPARE(texts->text(start, end), "26.255,51 €" + earlier);
        field->setCursorPosition(2);
        QCOMPARE(texts->cursorPosition(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(Announced(), announced, 3000);

        fixture.Control<QLineEdit>("credit")->setText(QStringLiteral("65000"));
        QCOMPARE(Accessible("remainingDebt")->text(QAccessible::Value), QStringLiteral("26.255,51 €"));
        QCOMPARE(Accessible("chart")->text(QAccessible::Name), chart);
    }

    void paymentInGermanWritingTipped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tip");
        QTest::newRow("thousands point")
            << "14.400" << "14,40 € im Jahr, der Punkt trennt die Dezimalstellen";
        QTest::newRow("decimal comma")
            << "7200,50" << "7.200,00 € im Jahr, der Punkt trennt die Dezimalstellen";
    }

    // The tip at the field and the announcement say what the text was read
    // as; the field keeps reading a point as the decimal point.
    void paymentInGermanWritingTipped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        auto* payment = fixture.Control<QLineEdit>("yearlyPayment");
        payment->setFocus();
        payment->selectAll();
        QTest::keyClicks(payment, typed);
        QCOMPARE(QToolTip::text(), tip);
        QVERIFY(QToolTip::isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(Announced().startsWith(tip + ", Restschuld nach 10 Jahren "), 3000);
        QCOMPARE(fixture.Text("monthlyPayment"),
                 typed.startsWith(QStringLiteral("14")) ? QStringLiteral("(=1 €/Monat)")
                                                        : QStringLiteral("(=600 €/Monat)"));
        QToolTip::hideText();
    }

    // What the plan window said was heard too: the results said before it
    // are news again afterwards.
    void resultsSaidAgainAfterThePlanSpoke()
    {
        auto* credit = fixture.Control<QLineEdit>("credit");
        credit->setFocus();
        QTest::keyClick(credit, Qt::Key_End);
        QTest::keyClick(credit, Qt::Key_Backspace);
        QTRY_VERIFY_WITH_TIMEOUT(Announced().startsWith(QStringLiteral("Restschuld nach 10 Jahren ")),
                                 3000);
        const QString results = Announced();
        QAccessibleInterface* said = ShownNotification();
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(plan);
        QVERIFY(QTest::qWaitForWindowActive(plan));
        plan->findChild<QTableView*>()->selectRow(0);
        QTest::keySequence(plan, QKeySequence::Copy);
        QTRY_COMPARE_WITH_TIMEOUT(Announced(plan), QStringLiteral("Zeile 1 kopiert"), 3000);
        plan->close();
        QTRY_VERIFY(!fixture.PlanWindow());
        credit->setFocus();
        QTest::keyClick(credit, Qt::Key_Backspace);
        QTest::keyClick(credit, Qt::Key_0);
        QTRY_VERIFY_WITH_TIMEOUT(ShownNotification() != said, 3000);
        QCOMPARE(Announced(), results);
    }

    void filledInValuesAnnouncedAtOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("erf. Rate") << "requiredPaymentButton"
                                   << "Rate 8.214,63 € im Jahr, 685 € im Monat, Restschuld nach 10 "
                                      "Jahren 0,00 €";
        QTest::newRow("max. Kredit") << "maximumCreditButton"
                                     << "Kredit 47.476,27 €, Restschuld nach 10 Jahren 0,00 €";
    }

    void filledInValuesAnnouncedAtOnce()
    {
        QFETCH(QString, button);
        QFETCH(QString, spoken);
        auto* pressed = fixture.Control<QPushButton>(button.toLatin1().constData());
        pressed->setFocus();
        QTest::keyClick(pressed, Qt::Key_Space);
        QCOMPARE(Announced(), spoken);
        QCOMPARE(QApplication::focusWidget(), pressed);
        // Nothing else follows once the change has rested.
        QTest::qWait(1500);
        QCOMPARE(Announced(), spoken);
    }

    void sliderStepsSpokenInWords_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("results");
        QTest::newRow("interest") << "interest" << "4,51 Prozent"
                                  << "Restschuld nach 10 Jahren 26.316,86 €, Rate 500 € im Monat, "
                                     "gezahlt 60.000,00 €, Zinsanteil 21.316,85 €";
        QTest::newRow("years") << "years" << "11 Jahre"
                               << "Restschuld nach 11 Jahren 21.336,38 €, Rate 500 € im Monat, "
                                  "gezahlt 66.000,00 €, Zinsanteil 22.336,36 €";
    }

    // The step at once, the results once the slider rests.
    void sliderStepsSpokenInWords()
    {
        QFETCH(QString, slider);
        QFETCH(QString, spoken);
        QFETCH(QString, results);
        auto* control = fixture.Control<QSlider>(slider.toLatin1().constData());
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Right);
        QCOMPARE(Announced(), spoken);
        QTRY_COMPARE_WITH_TIMEOUT(Announced(), results, 3000);
    }

    // A finished action is said every time, twice in a row too: a second
    // copy must not sound like a cancelled one. A row is named by its month.
    void copySaidEveryTime()
    {
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(QTest::qWaitForWindowActive(plan));
        auto* list = plan->findChild<QTableView*>();
        list->setFocus();
        list->selectRow(1);
        QAccessibleInterface* first = nullptr;
        for (int copy = 0; copy < 2; ++copy) {
            QTest::keySequence(plan, QKeySequence::Copy);
            QTRY_VERIFY_WITH_TIMEOUT(ShownNotification(plan) && ShownNotification(plan) != first,
                                     3000);
            QCOMPARE(Announced(plan), QStringLiteral("Zeile 2 kopiert"));
            first = ShownNotification(plan);
        }
    }

    // A month confirmed in the first rate's dialog is said as the focus
    // comes back to the list, before the list is reported, so a screen
    // reader says it before it reads the list and its row again; a cancel
    // says nothing.
    void firstRateConfirmedBeforeTheListIsReadAgain_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("OK") << true;
        QTest::newRow("Abbrechen") << false;
    }

    void firstRateConfirmedBeforeTheListIsReadAgain()
    {
        QFETCH(bool, confirmed);
        // The dialog is this test's to close.
        fixture.boxes.reset();
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(QTest::qWaitForWindowActive(plan));
        auto* list = plan->findChild<QTableView*>();
        list->setFocus();
        const QString month = QDate::currentDate().addMonths(1).toString("MM.yyyy");
        QAction* action = MenuEntry(*list, "Erste &Rate im " + month + " …");
        QVERIFY(action);
        QStringList whileAsking;
        QStringList onReturn;
        const FocusInWatch watch(*list, [&] { onReturn << Announced(plan); });
        QTimer answer;
        StartWatch(answer, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            answer.stop();
            whileAsking << Announced(plan);
            if (confirmed)
                dialog->accept();
            else
                dialog->reject();
        });

        action->trigger();
        // As the window manager does once the dialog is gone.
        QApplication::setActiveWindow(plan);
        QTRY_VERIFY(list->hasFocus());

        QCOMPARE(whileAsking, QStringList{QString()});
        QCOMPARE(onReturn, QStringList{confirmed ? "Erste Rate " + month : QString()});
    }

    // An adjustment applied is said, with no colon a voice would name, as
    // the focus comes back to the list and before the list is read again
    // from its current row; a cancel says nothing. The months are said
    // with the months they fall due in from the first rate chosen.
    void adjustmentSaidBeforeTheListIsReadAgain_data()
    {
        QTest::addColumn<bool>("applied");
        QTest::newRow("Übernehmen") << true;
        QTest::newRow("Abbrechen") << false;
    }

    void adjustmentSaidBeforeTheListIsReadAgain()
    {
        QFETCH(bool, applied);
        // The dialogs are this test's to answer.
        fixture.boxes.reset();
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(QTest::qWaitForWindowActive(plan));
        auto* list = plan->findChild<QTableView*>();
        list->setFocus();
        {
            const DialogAnswer firstRate({{"Erste Rate im Monat", "07.2027"}}, Qt::Key_Return);
            MenuEntry(*list, "Erste &Rate im")->trigger();
        }
        QApplication::setActiveWindow(plan);
        QTRY_VERIFY(list->hasFocus());
        list->setCurrentIndex(list->model()->index(119, 3));
        const QString before = Announced(plan);
        QStringList onReturn;
        const FocusInWatch watch(*list, [&] { onReturn << Announced(plan); });
        {
            const DialogAnswer adjustment({{"Sondertilgung im Jahr in Euro", "1000"},
                                           {"bis Jahr", "2036"},
                                           {"Einmalige Sondertilgung in Euro", "5000"},
                                           {"Einmalige Sondertilgung im Monat", "06.2030"}},
                                          applied ? Qt::Key_Return : Qt::Key_Escape);
            MenuEntry(*list, "Plan &anpassen")->trigger();
        }
        // As the window manager does once the dialog is gone.
        QApplication::setActiveWindow(plan);
        QTRY_VERIFY(list->hasFocus());

        QCOMPARE(onReturn.size(), 1);
        QCOMPARE(onReturn.front(),
                 applied ? "Plan angepasst, letzte Rate 08.2038, Zinsen gesamt 16.977,72 €"
                         : before);
        QCOMPARE(list->currentIndex(), list->model()->index(119, 3));
        QAccessibleTableInterface* table
            = QAccessible::queryAccessibleInterface(list)->tableInterface();
        QCOMPARE(table->cellAt(119, 0)->text(QAccessible::Name),
                 "Monat 120, 06.2037, Ende der Zinsfestschreibung");
        QCOMPARE(table->cellAt(119, 3)->text(QAccessible::Name),
                 applied ? "Tilgung 472,78 €" : "Tilgung 400,04 €");
    }

    void sliderEndsSaidWithTheEnd_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("interest, Left at 0,10") << "interest" << 10 << int(Qt::Key_Left)
                                                << "0,10 Prozent, Minimum";
        QTest::newRow("interest, Right at 15,00") << "interest" << 1500 << int(Qt::Key_Right)
                                                  << "15,00 Prozent, Maximum";
        QTest::newRow("interest, Home at 0,10") << "interest" << 10 << int(Qt::Key_Home)
                                                << "0,10 Prozent, Minimum";
        QTest::newRow("years, Page Down at 1") << "years" << 1 << int(Qt::Key_PageDown)
                                               << "1 Jahr, Minimum";
        QTest::newRow("years, End at 50") << "years" << 50 << int(Qt::Key_End)
                                          << "50 Jahre, Maximum";
    }

    // A key that cannot move the slider past its end is answered with the
    // value and the end, every time.
    void sliderEndsSaidWithTheEnd()
    {
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(int, key);
        QFETCH(QString, spoken);
        auto* control = fixture.Control<QSlider>(slider.toLatin1().constData());
        control->setValue(position);
        control->setFocus();
        for (int press = 0; press < 2; ++press) {
            QTest::keyClick(control, Qt::Key(key));
            QCOMPARE(Announced(), spoken);
            QCOMPARE(control->value(), position);
        }
    }

    void planTableNamedWithItsMonths()
    {
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(plan);
        QAccessibleInterface* table
            = QAccessible::queryAccessibleInterface(plan->findChild<QTableView*>());
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Tilgungsplan, 179 Monate"));
    }

    void planCellsSpokenWithColumnAndUnit_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("shown");
        // The plan's first rate falls due next month.
        const auto due = [](int months) {
            return QDate::currentDate().addMonths(months).toString("MM.yyyy");
        };
        QTest::newRow("month") << 1 << 0 << "Monat 2, " + due(2) << "2";
        QTest::newRow("the fixed interest's last month")
            << 119 << 0 << "Monat 120, " + due(120) + ", Ende der Zinsfestschreibung" << "120";
        QTest::newRow("the month after it") << 120 << 0 << "Monat 121, " + due(121) << "121";
        QTest::newRow("debt") << 1 << 1 << "Schuld 64.743,75 €" << "64743.75";
        QTest::newRow("payment") << 1 << 2 << "Zahlung 500,00 €" << "500.00";
        QTest::newRow("interest") << 0 << 4 << "Zins 243,75 €" << "243.75";
        QTest::newRow("interest to date") << 1 << 5 << "Zinsen gesamt 486,54 €" << "486.54";
        QTest::newRow("last month") << 178 << 6 << "Restschuld 0,00 €" << "0.00";
    }

    // A cell is said with its column and unit, in German forms; the list
    // shows the bare figure.
    void planCellsSpokenWithColumnAndUnit()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, spoken);
        QFETCH(QString, shown);
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(plan);
        auto* list = plan->findChild<QTableView*>();
        QAccessibleTableInterface* table
            = QAccessible::queryAccessibleInterface(list)->tableInterface();
        QVERIFY(table);
        QAccessibleInterface* cell = table->cellAt(row, column);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), spoken);
        QCOMPARE(list->model()->index(row, column).data().toString(), shown);
    }

    void planColumnsSpokenInFullWords()
    {
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(plan);
        const QAbstractItemModel* model = plan->findChild<QTableView*>()->model();
        QStringList spoken;
        QStringList shown;
        for (int column = 0; column < model->columnCount(); ++column) {
            spoken << model->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
            shown << model->headerData(column, Qt::Horizontal).toString();
        }
        QCOMPARE(spoken, (QStringList{"Monat", "Schuld", "Zahlung", "Tilgung", "Zins",
                                      "Zinsen gesamt", "Restschuld"}));
        QCOMPARE(shown, (QStringList{"Nr.", "Schuld", "Zahlung", "Tilgung", "Zins", "Zins Ges.",
                                     "Restschuld"}));
    }

    // Every opening makes the first enabled entry current, which a screen
    // reader then says: "Zeile kopieren" only while a row is chosen.
    void contextMenuOpensOnItsFirstEnabledEntry()
    {
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(QTest::qWaitForWindowActive(plan));
        auto* list = plan->findChild<QTableView*>();
        list->setFocus();
        QStringList current;
        for (int opening = 0; opening < 3; ++opening) {
            if (opening == 2)
                list->selectRow(4);
            // Runs inside the open menu's own event loop, once it has settled.
            QTimer watch;
            StartWatch(
                watch,
                [&] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    if (!menu)
                        return;
                    watch.stop();
                    current << (menu->activeAction() ? menu->activeAction()->text() : QString());
                    menu->close();
                },
                std::chrono::milliseconds(100));
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QApplication::sendEvent(list, &key);
        }
        QCOMPARE(current, (QStringList{"&Ganzen Plan kopieren", "&Ganzen Plan kopieren",
                                       "Zeile &kopieren"}));
    }

    // The same menu opens every time, and its entries are still there for a
    // screen reader, with their shortcuts in their descriptions.
    void contextMenuReadableEveryTime()
    {
        QWidget* plan = fixture.OpenPlan();
        QVERIFY(plan);
        auto* list = plan->findChild<QTableView*>();
        QVERIFY(QTest::qWaitForWindowActive(plan));
        list->setFocus();
        QList<QMenu*> menus;
        QList<QStringList> readings;
        for (int opening = 0; opening < 2; ++opening) {
            // Runs inside the open menu's own event loop.
            QTimer watch;
            StartWatch(watch, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                watch.stop();
                menus << menu;
                readings << MenuEntries(*menu);
                menu->close();
            });
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QApplication::sendEvent(list, &key);
        }
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0], menus[1]);
        const QStringList expected{
            "Zeile kopieren | Tastenkürzel Steuerung+C",
            "Ganzen Plan kopieren | Tastenkürzel Steuerung+Umschalt+C",
            "Speichern unter … | Tastenkürzel Steuerung+S",
            "Drucken … | Tastenkürzel Steuerung+P",
            "Als PDF speichern … | ",
            "Als Excel-Datei speichern … | ",
            "Erste Rate im " + QDate::currentDate().addMonths(1).toString("MM.yyyy") + " … | ",
            "Plan anpassen … | ",
        };
        QCOMPARE(readings[0], expected);
        QCOMPARE(readings[1], expected);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
