#pragma once
// Inside the program's accessible interfaces: what the files of this folder
// share, and nothing the rest of the program includes (that is
// AccessibleControls.h, Announcer.h and ConfirmationBeforeReread.h).
//
// One name for each kind of interface: the Qt control it stands for. Its
// class is Accessible<Control>, in Accessible<Control>.cpp with
// CreateAccessible<Control>() and the marking functions of
// AccessibleControls.h that install it; its mark names the control too
// (WholeLineEdit and EuroLineEdit the two ways a line edit is read). The
// announcing window's is in Announcer.cpp, beside the announcer.
#include <QAccessibleWidget>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;

namespace tilgomat {

// --- Marks (AccessibleControls.cpp)

// Which of the program's interfaces an object was marked for; the factory
// gives those and leaves every other object to Qt.
enum class OwnInterface {
    WholeLineEdit,     // ReadWhole
    EuroLineEdit,      // ReadAsEuros
    Slider,            // SpeakValueIn
    MenuEntries,       // NameShortcutsOfEntries: the menu is Qt's, its entries the program's
    AnnouncingWindow,  // Announcer
    Button,            // PressOnlyWhenUnblocked
    Label,             // ReadLineByLine
};

void MarkForOwnInterface(QObject& object, OwnInterface kind);
// The mark, while the object is still of the class it was marked as: once
// the destructor of a class below it runs, it has none (see the factory).
std::optional<OwnInterface> OwnInterfaceOf(const QObject& object);

// --- The interfaces, one file each

QAccessibleInterface* CreateAccessibleButton(QPushButton& button);
// euros: the field's text is read as a German amount ("26.255,51 €").
QAccessibleInterface* CreateAccessibleLineEdit(QLineEdit& field, bool euros);
QAccessibleInterface* CreateAccessibleLabel(QLabel& label);
QAccessibleInterface* CreateAccessibleMenuEntry(QMenu& menu, QAction& action);
QAccessibleInterface* CreateAccessibleSlider(QSlider& slider);
// Announcer.cpp: Qt's own window interface with the announcer's status
// region as its last child.
QAccessibleInterface* CreateAccessibleAnnouncingWindow(QWidget& window);

// --- The modal guard (ModalBlocking.cpp)

// True while a modal window of the program (the plan, a message box, a file
// or print dialog) is open over the control's window. Qt then passes no
// input to the control, and the control stays painted as it is; its
// accessible interface reports it not enabled and ignores what assistive
// technology asks it to do, so a screen reader can do no more than a mouse.
bool BlockedByModalWindow(const QWidget& control);

// Qt's interface for a widget, with the modal guard: not enabled while
// blocked, and its actions done after the reply (see RunAfterReply) unless
// blocked when asked or when they run.
class BlockableWidget : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override;
    void doAction(const QString& name) override;

protected:
    bool Blocked() const { return BlockedByModalWindow(*widget()); }
};

// --- Shared pieces (AccessibleControls.cpp)

// Actions that assistive technology asks for are done after the call has
// returned. A screen reader waits for the reply to its call, and gives up
// after some seconds: work that opens a box, a dialog or a menu would hold
// it until the user closed that again. Qt's own buttons answer so too: their
// press is an animateClick(), which clicks once the event loop runs again.
//
// Runs work from the event loop, after the current call has returned;
// never when context is gone by then.
void RunAfterReply(QObject& context, std::function<void()> work);

// QAccessibleTextInterface::attributes() for a text of count characters:
// none, in one run over the whole text, where Qt 6.4's own interfaces
// report runs of length zero (see AccessibleLineEdit.cpp for what Orca 43
// makes of those).
QString NoAttributesInOneRun(int count, int offset, int* startOffset, int* endOffset);

// A control's text as it is read: "&Drucken …" is "Drucken …", and "&&"
// stands for one "&".
QString WithoutMnemonic(const QString& text);

// --- Label text in words (SpokenLines.cpp)

// Each line of the text with German number forms and with words where it
// has signs that a voice under its default settings names aloud (a colon
// "Doppelpunkt", a lone dash "Strich", brackets and slashes): "Kredit Summe
// [Euro]: der Betrag." is said "Kredit Summe in Euro, der Betrag.", "von
// 0.10 % bis 15.00 %" "von 0,10 Prozent bis 15,00 Prozent", "Tilgung =
// Monatsrate - Zins" "Tilgung = Monatsrate minus Zins" ("=" a voice says
// "gleich"); a list's leading dash is not said. The lines stay as many and
// in their order.
QString SpokenLines(const QString& text);

// --- Menus (FirstEntryOnOpening.cpp)

// Each time the menu opens, its first enabled entry becomes current.
void MakeFirstEntryCurrentOnOpening(QMenu& menu);

} // namespace tilgomat
