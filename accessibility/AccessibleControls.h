#pragma once
// The program's own accessible interfaces: what its line edits, sliders,
// menu entries and announcing windows tell a screen reader. Qt uses them in
// place of its built-in ones only for the objects marked below, so Qt's own
// dialogs (the print dialog's spin boxes, the file dialog's fields) keep the
// interfaces Qt gives them.
//
// Mark an object right after creating it, before it is shown or given a
// text or value: Qt keeps the first interface a screen reader asked for.
// Each marking function sits in the file of the interface it installs,
// named below; AccessibleControls_p.h holds what those files share.
class QAbstractItemView;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class QWidget;

namespace tilgomat {

// The unit a slider's position counts in, and so the words its value is
// spoken in.
enum class SliderUnit {
    HundredthsOfAPercent,  // position 451 is 4,51 Prozent
    Years,                 // position 11 is 11 Jahre
};

// --- AccessibleControls.cpp: the factory

// Installs the program's interfaces for the marked objects; once, before
// the first window is created. More calls change nothing.
void InstallAccessibleControls();

// --- AccessibleLineEdit.cpp

// The field is read whole, with every character.
void ReadWhole(QLineEdit& field);
// The file name of Qt's own file dialog or print dialog is read whole, as
// the program's fields are; the dialog's other controls keep Qt's
// interfaces. Call it right after creating the dialog: the field has its
// text already, and any interface Qt gave it for that is replaced.
void ReadFileNameWhole(QDialog& dialog);
// The field shows an amount in euros with the window's point ("26255.51");
// it is read whole as a German amount, "26.255,51 €", since a German voice
// drops the point.
void ReadAsEuros(QLineEdit& field);
// The euro field still shows a result of earlier inputs (the window keeps
// them where a loan is paid off within two months), or, with false, a
// current one again. An earlier one is read with that said after it,
// "26.255,51 €, unverändert, gilt für frühere Eingaben"; the field shows
// what it showed.
void ReadAsEarlierResult(QLineEdit& field, bool earlier);

// --- AccessibleSlider.cpp

// The slider's value is told in its unit.
void SpeakValueIn(QSlider& slider, SliderUnit unit);

// --- AccessibleButton.cpp

// The button's press works for assistive technology only while no modal
// window blocks the button's window (see ReportBlockedControls).
void PressOnlyWhenUnblocked(QPushButton& button);

// --- AccessibleLabel.cpp

// The label's text is read line by line: it takes the focus by Tab, and Up,
// Down, Ctrl+Home and Ctrl+End move a reader's caret over its lines while
// nothing changes on screen. Mark the label before it gets its text.
void ReadLineByLine(QLabel& label);

// --- AccessibleMenuEntry.cpp

// The menu's entries name their shortcuts, and whenever the menu opens its
// first enabled entry is current, so a screen reader says it at once.
void NameShortcutsOfEntries(QMenu& menu);

// --- ModalBlocking.cpp

// While a modal window blocks the window, its marked controls report
// themselves not enabled and do nothing that assistive technology asks, as
// they take no input from keyboard and mouse; screen readers are told when
// that begins and ends. The window looks the same all the while.
void ReportBlockedControls(QWidget& window);

// --- CurrentCellOnFocus.cpp

// Each time the view gets the focus, its current cell is reported to
// assistive technology after the view itself, so the reader says the row
// the user is on.
void ReportCurrentCellOnFocus(QAbstractItemView& view);

} // namespace tilgomat
