#pragma once
// A thin layer over Qt Widgets that offers what the application logic expects
// of a desktop toolkit: windows and controls addressed by number, a blocking
// wait for the next event with its code, texts, slider ranges, message boxes
// and a report list. Texts cross this layer as UTF-8.
#include <string>
#include <string_view>

class QImage;
class QWidget;

// Event codes reported by WaitEvent.
constexpr int SizeChangedEvent = 5;
constexpr int CloseRequestEvent = 16;
constexpr int ControlEvent = 13100;
constexpr int OtherWakeUpEvent = 0;

struct Event {
    int code = OtherWakeUpEvent;
    int control = -1;   // the control's number for ControlEvent
};

enum class ControlKind {
    Label,
    RightAlignedLabel,
    EditField,
    DigitsEditField,
    ReadOnlyEditField,
    PushButton,
    MultiLinePushButton,
    GroupFrame,
    Slider,
    Image,        // a picture inside a sunken border; x, y, width, height give the picture area
    ReportList,   // rows of cells under a header; text is the first column's title
};

struct ControlSpec {
    int number;
    ControlKind kind;
    int x, y, width, height;
    const char* text;            // UTF-8, may be empty
    const char* tooltip;         // nullptr for none
    int labelFor = -1;           // a label that names this control for screen readers
};

enum class WindowFrame { FixedSize, Resizable };
enum class WindowModality { None, BlocksOtherWindows };
enum class MessageIcon { Information, Warning };
enum class ColumnAlignment { Left, Right };

// Application-wide look: the icon. Needs a QApplication.
void SetUpToolkit();

// A top-level window with the given client size, centred on the screen, in
// the dialog font. A window that blocks the others takes all input, and
// close requests of the others are dropped, until it is closed.
bool OpenWindow(int window, std::string_view title, int clientWidth, int clientHeight,
                WindowFrame frame, WindowModality modality = WindowModality::None);
bool CreateControl(int window, const ControlSpec& description);
void CloseWindow(int window);   // the window and all its controls
void CloseAllWindows();         // highest window number first

// Blocks (without polling) until something happens in the program's windows.
Event WaitEvent();
// Takes the next event without blocking: false when nothing is queued
// after the toolkit has handled what was waiting.
bool PollEvent(Event& event);
// Drops events that are still queued (at shutdown).
void DiscardPendingEvents();

void SetControlText(int control, std::string_view text);
std::string ControlText(int control);
void SetSliderRange(int control, int minimum, int maximum);
void SetSliderPosition(int control, int position);
int SliderPosition(int control);

void BringWindowToForeground(int window);
int WindowClientWidth(int window);
int WindowClientHeight(int window);
void ResizeControl(int control, int width, int height);

// Modal box with one OK button, owned by the program's active window if any.
// CR, LF and CR LF in the text are line breaks; the text is never rich text.
void ShowMessageBox(std::string_view title, std::string_view text, MessageIcon icon);

// The picture control shows this image from now on (replacing the previous one).
void ShowImage(int control, const QImage& image);

// Report list services.
void InsertListColumn(int control, int column, std::string_view title, int width);
void SetListColumnWidth(int control, int column, int width);
void SetListColumnAlignment(int control, int column, ColumnAlignment alignment);
// Appends one row; cells are separated by line feeds, an empty part leaves
// its cell empty and a final line feed adds no cell.
void AppendListRow(int control, std::string_view rowText);

// For the painter and for tests.
QWidget* WindowWidget(int window);
QWidget* ControlWidget(int control);
