#include "app/MainWindow.h"

#include "app/AboutText.h"
#include "accessibility/AccessibleControls.h"
#include "accessibility/Announcer.h"
#include "app/ChartFont.h"
#include "app/ChartPainter.h"
#include "app/MainWindowControls.h"
#include "app/PlanWindow.h"
#include "loan/AdjustedPlan.h"
#include "loan/AnnuityFormulas.h"
#include "loan/GermanWriting.h"
#include "loan/NumberText.h"
#include "loan/ResultTexts.h"
#include "loan/SpokenTexts.h"
#include "widgets/DialogFont.h"
#include "widgets/DigitsOnlyTyping.h"
#include "widgets/FieldTip.h"
#include "widgets/MessageBox.h"
#include "widgets/WindowPlacement.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QWindow>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace tilgomat {

namespace {

constexpr int interestMinimum = 10;  // hundredths of a percent
constexpr int interestMaximum = 1500;
constexpr int interestAtStart = 450;
constexpr int yearsMinimum = 1;
constexpr int yearsMaximum = 50;
constexpr int yearsAtStart = 10;

// The widget class that makes each kind of control (see CreateControl).
template <ControlKind kind>
struct WidgetOfKind;
template <> struct WidgetOfKind<ControlKind::Label> { using Type = QLabel; };
template <> struct WidgetOfKind<ControlKind::RightAlignedLabel> { using Type = QLabel; };
template <> struct WidgetOfKind<ControlKind::EditField> { using Type = QLineEdit; };
template <> struct WidgetOfKind<ControlKind::DigitsEditField> { using Type = QLineEdit; };
template <> struct WidgetOfKind<ControlKind::ReadOnlyEditField> { using Type = QLineEdit; };
template <> struct WidgetOfKind<ControlKind::PushButton> { using Type = QPushButton; };
template <> struct WidgetOfKind<ControlKind::GroupFrame> { using Type = QGroupBox; };
template <> struct WidgetOfKind<ControlKind::Slider> { using Type = QSlider; };
template <> struct WidgetOfKind<ControlKind::Picture> { using Type = QLabel; };

// One slot for every number up to the largest in the table.
constexpr std::size_t controlSlots
    = 1 + static_cast<std::size_t>(std::ranges::max(mainWindowControls, {}, &ControlEntry::id).id);
using ControlsById = std::array<QWidget*, controlSlots>;

static_assert(std::ranges::all_of(mainWindowControls,
                                  [](const ControlEntry& entry) {
                                      return entry.captionOf == entry.id
                                          || entry.kind == ControlKind::Label;
                                  }),
              "a caption is a label");

// The control with number id, as the class its kind in the table gives it:
// a member of another class does not compile.
template <ControlId id>
auto* FindControl(const ControlsById& byId)
{
    constexpr auto entry = std::ranges::find(mainWindowControls, id, &ControlEntry::id);
    static_assert(entry != mainWindowControls.end(), "the control is in the table");
    auto* control = qobject_cast<typename WidgetOfKind<entry->kind>::Type*>(
        byId[static_cast<std::size_t>(id)]);
    Q_ASSERT(control);
    return control;
}

// sayHint: how a field tells a screen reader why it refused a key.
QWidget* CreateControl(QWidget& window, const ControlEntry& entry,
                       const std::function<void(const QString&)>& sayHint)
{
    const QString text = QString::fromUtf8(entry.text);
    QWidget* control = nullptr;
    switch (entry.kind) {
    case ControlKind::Label:
    case ControlKind::RightAlignedLabel: {
        auto* label = new QLabel(text, &window);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignTop
                            | (entry.kind == ControlKind::Label ? Qt::AlignLeft : Qt::AlignRight));
        control = label;
        break;
    }
    case ControlKind::EditField:
    case ControlKind::DigitsEditField:
    case ControlKind::ReadOnlyEditField: {
        auto* field = new QLineEdit(&window);
        // The fields that only show a result show euros.
        if (entry.kind == ControlKind::ReadOnlyEditField)
            ReadAsEuros(*field);
        else
            ReadWhole(*field);
        field->setText(text);
        field->setReadOnly(entry.kind == ControlKind::ReadOnlyEditField);
        if (entry.kind == ControlKind::DigitsEditField)
            AcceptOnlyTypedDigits(*field, sayHint);
        control = field;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(&window);
        PressOnlyWhenUnblocked(*button);
        button->setText(text);
        // No default button: Enter has no function of its own.
        button->setAutoDefault(false);
        control = button;
        break;
    }
    case ControlKind::GroupFrame:
        control = new QGroupBox(text, &window);
        break;
    case ControlKind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, &window);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(1);
        slider->setSingleStep(1);
        if (entry.sliderUnit)
            SpeakValueIn(*slider, *entry.sliderUnit);
        control = slider;
        break;
    }
    case ControlKind::Picture: {
        auto* picture = new QLabel(&window);
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setLineWidth(1);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setAccessibleName(text);
        control = picture;
        break;
    }
    }
    control->setObjectName(QString::fromLatin1(entry.name));
    // Only the controls a user works with are tab stops; Tab visits them in
    // the order of creation, which is Qt's own focus chain.
    const bool tabStop = entry.kind != ControlKind::Label
        && entry.kind != ControlKind::RightAlignedLabel && entry.kind != ControlKind::GroupFrame
        && entry.kind != ControlKind::Picture;
    control->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
    QRect geometry(entry.x, entry.y, entry.width, entry.height);
    if (entry.kind == ControlKind::Picture) {
        const int border = static_cast<QFrame*>(control)->frameWidth();
        geometry.adjust(-border, -border, border, border);
    }
    control->setGeometry(geometry);
    if (entry.tooltip)
        control->setToolTip(QString::fromUtf8(entry.tooltip));
    return control;
}

// A caption and its field carry the same spoken name: a screen reader may
// read either, the field's own or that of the label it is labelled by. Each
// new name is an event for the screen reader, so only a changed one is set.
void NameWithCaption(QLabel& caption, QWidget& field, const QString& spoken)
{
    if (field.accessibleName() == spoken)
        return;
    caption.setAccessibleName(spoken);
    field.setAccessibleName(spoken);
}

// Frames come after some of the controls they surround; they must lie
// beneath all of them so that no style's panel paints over a field or the
// chart. Among themselves they keep their order of creation.
void StackFramesBeneathControls(const std::vector<QGroupBox*>& frames)
{
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame)
        (*frame)->lower();
}

} // namespace

MainWindow::MainWindow(std::string aboutText)
    : aboutText(std::move(aboutText)), chartFont(MakeChartFont())
{
    // First, so that the window's accessible interface is the one with the
    // announcements from the first time a screen reader asks for it.
    announcer = new Announcer(*this);
    setWindowTitle(QStringLiteral("Tilgomat - Annuitätendarlehn Kalkulator"));
    // A voice says a lone dash aloud, "Tilgomat Strich …"; the title bar
    // keeps it.
    setAccessibleName(QStringLiteral("Tilgomat, Annuitätendarlehn Kalkulator"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(MainWindowClientWidth, MainWindowClientHeight);
    setFont(DialogFont());
    // Tips show also while another program is active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    CreateControls();
    ReportBlockedControls(*this);
    interest->setRange(interestMinimum, interestMaximum);
    interest->setValue(interestAtStart);
    years->setRange(yearsMinimum, yearsMaximum);
    years->setValue(yearsAtStart);

    // The first results. This reading becomes the reference for changes;
    // the captions keep the texts they were created with.
    lastReading = ReadInputs();
    DescribeControls();
    RefreshResults(lastReading);
    ConnectControls();

    // No control has the focus when the window opens; Qt would otherwise
    // hand it to the first tab stop on activation.
    setFocus(Qt::OtherFocusReason);
    CentreBeforeShowing(*this);
}

void MainWindow::CreateControls()
{
    ControlsById byId{};
    std::vector<QGroupBox*> frames;
    for (const ControlEntry& entry : mainWindowControls) {
        QWidget* control = CreateControl(*this, entry, [this](const QString& hint) {
            announcer->AnnounceNow(hint);
        });
        byId[static_cast<std::size_t>(entry.id)] = control;
        if (auto* frame = qobject_cast<QGroupBox*>(control))
            frames.push_back(frame);
    }
    StackFramesBeneathControls(frames);
    // A caption names its control for screen readers, with its current
    // text ("Nominal Zins: 4.51%").
    for (const ControlEntry& entry : mainWindowControls) {
        if (entry.captionOf != entry.id)
            qobject_cast<QLabel*>(byId[static_cast<std::size_t>(entry.id)])
                ->setBuddy(byId[static_cast<std::size_t>(entry.captionOf)]);
    }
    credit = FindControl<ControlId::Credit>(byId);
    interestCaption = FindControl<ControlId::InterestCaption>(byId);
    interest = FindControl<ControlId::Interest>(byId);
    yearlyPayment = FindControl<ControlId::YearlyPayment>(byId);
    requiredPaymentButton = FindControl<ControlId::RequiredPaymentButton>(byId);
    years = FindControl<ControlId::Years>(byId);
    yearsCaption = FindControl<ControlId::YearsCaption>(byId);
    remainingDebt = FindControl<ControlId::RemainingDebt>(byId);
    paidToDate = FindControl<ControlId::PaidToDate>(byId);
    interestToDate = FindControl<ControlId::InterestToDate>(byId);
    chart = FindControl<ControlId::Chart>(byId);
    balanceFrame = FindControl<ControlId::BalanceFrame>(byId);
    monthlyPayment = FindControl<ControlId::MonthlyPayment>(byId);
    maximumCreditButton = FindControl<ControlId::MaximumCreditButton>(byId);
    aboutButton = FindControl<ControlId::AboutButton>(byId);
    planButton = FindControl<ControlId::PlanButton>(byId);
    creditCaption = FindControl<ControlId::CreditCaption>(byId);
    yearlyPaymentCaption = FindControl<ControlId::YearlyPaymentCaption>(byId);
    remainingDebtCaption = FindControl<ControlId::RemainingDebtCaption>(byId);
    paidToDateCaption = FindControl<ControlId::PaidToDateCaption>(byId);
    interestToDateCaption = FindControl<ControlId::InterestToDateCaption>(byId);
}

void MainWindow::DescribeControls()
{
    // The buttons' abbreviations in full words.
    requiredPaymentButton->setAccessibleName(QStringLiteral("erforderliche Rate"));
    maximumCreditButton->setAccessibleName(QStringLiteral("maximaler Kredit"));
    // The units of the fields in words rather than in brackets.
    NameWithCaption(*creditCaption, *credit, QStringLiteral("Kredit Summe in Euro"));
    NameWithCaption(*yearlyPaymentCaption, *yearlyPayment, QStringLiteral("Rate in Euro pro Jahr"));
    NameChangingControls();
}

// The sliders are read with their values in words, the balance fields with
// the frame around them, whose years change.
void MainWindow::NameChangingControls()
{
    const SpokenParameterNames sliders = MakeSpokenParameterNames(lastReading);
    NameWithCaption(*interestCaption, *interest, QString::fromUtf8(sliders.interest));
    NameWithCaption(*yearsCaption, *years, QString::fromUtf8(sliders.fixedYears));
    const SpokenBalanceNames names = MakeSpokenBalanceNames(lastReading);
    NameWithCaption(*remainingDebtCaption, *remainingDebt, QString::fromUtf8(names.remainingDebt));
    NameWithCaption(*paidToDateCaption, *paidToDate, QString::fromUtf8(names.paidToDate));
    NameWithCaption(*interestToDateCaption, *interestToDate, QString::fromUtf8(names.interestToDate));
}

void MainWindow::ConnectControls()
{
    // Every keystroke in a field and every step of a slider, also in the
    // middle of a drag, and every text the buttons write.
    connect(credit, &QLineEdit::textChanged, this, &MainWindow::TakeNewReading);
    connect(yearlyPayment, &QLineEdit::textChanged, this, &MainWindow::TakeNewReading);
    connect(yearlyPayment, &QLineEdit::textChanged, this, &MainWindow::TipPaymentReading);
    connect(interest, &QSlider::valueChanged, this, &MainWindow::TakeNewReading);
    connect(years, &QSlider::valueChanged, this, &MainWindow::TakeNewReading);
    // Each step of a slider is said with its value in words ("4,51
    // Prozent"): a screen reader has no number of its own to say for it.
    for (QSlider* slider : {interest, years}) {
        connect(slider, &QSlider::valueChanged, this, [this, slider] {
            announcer->AnnounceNow(
                QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Value));
        });
        // A key at either end moves nothing and would go unanswered: the
        // value is said again with the end it is at.
        connect(slider, &QSlider::actionTriggered, this, [this, slider](int action) {
            const int position = slider->sliderPosition();
            if (action == QAbstractSlider::SliderMove || position != slider->value()
                || (position != slider->minimum() && position != slider->maximum()))
                return;
            announcer->AnnounceNow(
                QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Value)
                + (position == slider->minimum() ? QStringLiteral(", Minimum")
                                                 : QStringLiteral(", Maximum")));
        });
    }
    connect(requiredPaymentButton, &QPushButton::clicked, this,
            [this] { FillIn(*yearlyPayment, RequiredYearlyPayment, SpokenRequiredPayment); });
    connect(maximumCreditButton, &QPushButton::clicked, this,
            [this] { FillIn(*credit, MaximumCredit, SpokenMaximumCredit); });
    connect(aboutButton, &QPushButton::clicked, this, &MainWindow::ShowAboutBox);
    connect(planButton, &QPushButton::clicked, this, &MainWindow::ShowAmortizationPlan);
}

LoanParameters MainWindow::ReadInputs() const
{
    return ParseLoanInputs(LoanInputs{credit->text().toStdString(),
                                      yearlyPayment->text().toStdString(), interest->value(),
                                      years->value()});
}

void MainWindow::TakeNewReading()
{
    const LoanParameters reading = ReadInputs();
    const bool changed = reading != lastReading;
    std::optional<ResultTexts> texts;
    if (changed) {
        lastReading = reading;
        // An adjustment's follow-up interest and payment were proposed from
        // the inputs it was made for; the first rate's month stays.
        planChoices.adjustment.reset();
        const ParameterCaptions captions = MakeParameterCaptions(reading);
        interestCaption->setText(QString::fromUtf8(captions.interest));
        yearsCaption->setText(QString::fromUtf8(captions.fixedYears));
        balanceFrame->setTitle(QString::fromUtf8(captions.balanceFrame));
        NameChangingControls();
        texts = RefreshResults(reading);
    }
    // A payment in German writing is read otherwise than meant: what it was
    // read as comes first, also when "14.40" became "14.400" and the reading
    // stayed the same.
    const std::string tip = PaymentReadAsTip(yearlyPayment->text().toStdString(),
                                             reading.yearlyPayment);
    if (!changed && tip.empty())
        return;
    const std::string results
        = SpokenResults(reading, texts ? *texts : MakeResultTexts(reading, summary));
    // Spoken once the typing or dragging rests; the screen follows at once.
    announcer->AnnounceWhenResting(
        QString::fromUtf8(tip.empty() ? results : tip + ", " + results));
}

void MainWindow::TipPaymentReading()
{
    const std::string tip = PaymentReadAsTip(yearlyPayment->text().toStdString(),
                                             lastReading.yearlyPayment);
    if (!tip.empty())
        ShowTipAtField(*yearlyPayment, QString::fromUtf8(tip));
}

ResultTexts MainWindow::RefreshResults(const LoanParameters& parameters)
{
    BuildSchedule(parameters, ScheduleMode::Summary, summary);
    const ResultTexts texts = MakeResultTexts(parameters, summary);
    monthlyPayment->setText(QString::fromUtf8(texts.monthlyPayment));
    // The yearly payment is read together with its monthly share.
    const QString monthly = QString::fromUtf8(SpokenMonthlyPayment(parameters));
    if (yearlyPayment->accessibleDescription() != monthly)
        yearlyPayment->setAccessibleDescription(monthly);
    // Kept figures stay on screen as they were, but are never heard as
    // those of the inputs now in the window.
    for (QLineEdit* field : {remainingDebt, interestToDate, paidToDate})
        ReadAsEarlierResult(*field, !texts.balance);
    if (!texts.balance) {
        const QString kept = QString::fromUtf8(SpokenAsEarlierResult(chartDescription));
        if (chart->accessibleName() != kept)
            chart->setAccessibleName(kept);
        return texts;
    }
    remainingDebt->setText(QString::fromUtf8(texts.balance->remainingDebt));
    interestToDate->setText(QString::fromUtf8(texts.balance->interestToDate));
    paidToDate->setText(QString::fromUtf8(texts.balance->paidToDate));
    DrawChart();
    return texts;
}

void MainWindow::DrawChart()
{
    // The picture stays until the new one is complete; without a new image
    // it simply stays.
    const RenderedChart rendered
        = RenderDebtChart(RemainingDebts(summary), chart->devicePixelRatioF(), chartFont);
    if (rendered.image.isNull())
        return;
    chart->setPixmap(QPixmap::fromImage(rendered.image));
    // The picture is named by what it shows: a screen reader exploring the
    // window reads the frame's title "Restschuld Verlauf" once, then this.
    chartDescription = DescribeDebtChart(rendered.layout);
    chart->setAccessibleName(QString::fromUtf8(chartDescription));
}

// The written text is an input like a typed one: the reading it causes
// refreshes everything, unless it gives the same number as before. It is
// spoken at once, with what it achieves, while the focus stays on the button.
void MainWindow::FillIn(QLineEdit& field, double (*compute)(const LoanParameters&),
                        SpokenFillIn spoken)
{
    const std::string written = FormatReal(static_cast<float>(compute(ReadInputs())), 2);
    field.setText(QString::fromUtf8(written));
    announcer->AnnounceInsteadOfWaiting(QString::fromUtf8(
        spoken(written, lastReading, MakeResultTexts(lastReading, summary))));
}

void MainWindow::ShowAboutBox()
{
    // A screen reader reads the long text line by line rather than as one
    // utterance; the box looks and closes as any other.
    ShowMessageBox(QStringLiteral("Über Tilgomat"), AboutTextForDisplay(aboutText),
                   QMessageBox::Information, [](QMessageBox& box) {
                       if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                           ReadLineByLine(*text);
                       // The text is a tab stop now, before the button, but
                       // the box still opens on its button.
                       if (QAbstractButton* ok = box.button(QMessageBox::Ok))
                           ok->setFocus();
                   });
}

void MainWindow::ShowAmortizationPlan()
{
    const LoanParameters parameters = ReadInputs();
    const QDate nextMonth = QDate::currentDate().addMonths(1);
    const CalendarMonth firstRate
        = planChoices.firstRate.value_or(CalendarMonth{nextMonth.year(), nextMonth.month()});
    // The proposed values give the plain plan, bit for bit.
    const PlanSummary summary{
        parameters, firstRate,
        planChoices.adjustment.value_or(ProposedAdjustment(parameters, firstRate))};
    AdjustedPlan plan;
    if (!BuildAdjustedPlan(parameters, firstRate, summary.adjustment, plan)) {
        ShowMessageBox(QStringLiteral("Tilgungsplan Fehler!"),
                       QStringLiteral("Die Rate ist zu gering.\rDer Kredit kann so nicht getilgt "
                                      "werden..."),
                       QMessageBox::Warning);
        return;
    }
    auto* planWindow = new PlanWindow(std::move(plan.months), summary, planChoices);
    // When the plan closes, this window is the one in front again.
    connect(planWindow, &QObject::destroyed, this, [this] {
        raise();
        activateWindow();
    });
    planWindow->show();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // While the plan is open, only its own close counts; Qt already drops
    // the window manager's close requests to a blocked window.
    const QWindow* modal = QGuiApplication::modalWindow();
    if (modal && modal != windowHandle())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

} // namespace tilgomat
