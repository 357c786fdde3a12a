// Ten thousand mixed user actions on the real main window: afterwards it
// must show exactly what a fresh start with the final inputs shows, and the
// process must not have grown with the number of refreshes.
#include "MainWindowFixture.h"
#include "SummaryDebts.h"
#include "loan/ResultTexts.h"

#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QRandomGenerator>
#include <QSlider>

#include <array>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TILGOMAT_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TILGOMAT_ADDRESS_SANITIZER 1
#endif
#if TILGOMAT_ADDRESS_SANITIZER
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace tilgomat;

namespace {

constexpr int actionCount = 10000;
constexpr int warmUpActions = 1000;

const std::array<const char*, 14> pastedJunk{
    "abc", "6000,50", "1e", "-0", "1e39", "-1e39", "6e3", "  12", ".", "-.5", "0x1p3", "inf",
    "nan", "123456789012345678901234567890123456789012345678901234567890"};

// Bytes the program holds on the heap right now, where the platform tells
// it (under AddressSanitizer its own allocator does); -1 elsewhere.
long long LiveHeapBytes()
{
#if TILGOMAT_ADDRESS_SANITIZER
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    return static_cast<long long>(mallinfo2().uordblks);
#else
    return -1;
#endif
}

// The window's texts that follow from its inputs, grouped by when a fresh
// start must show them too.
constexpr std::array<const char*, 1> alwaysShown{"monthlyPayment"};
constexpr std::array<const char*, 3> captions{"interestCaption", "yearsCaption", "balanceFrame"};
constexpr std::array<const char*, 3> balance{"remainingDebt", "paidToDate", "interestToDate"};

} // namespace

class StressTest : public QObject {
    Q_OBJECT

    MainWindowFixture fixture;
    QRandomGenerator random{20261212};

    int Pick(int count) { return static_cast<int>(random.bounded(count)); }

    QWidget* Control(const char* name) const { return fixture.Control(name); }

    QImage ChartPicture() const { return fixture.Control<QLabel>("chart")->pixmap().toImage(); }

    LoanInputs ShownInputs() const
    {
        return {fixture.Text("credit").toStdString(), fixture.Text("yearlyPayment").toStdString(),
                fixture.Control<QSlider>("interest")->value(),
                fixture.Control<QSlider>("years")->value()};
    }

    template <std::size_t count>
    QStringList Texts(const std::array<const char*, count>& names) const
    {
        QStringList texts;
        for (const char* name : names)
            texts << QString::fromLatin1(name) + ": " + fixture.Text(name);
        return texts;
    }

    void RandomAction()
    {
        static constexpr std::array<Qt::Key, 6> sliderKeys{
            Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
            Qt::Key_End};
        QWidget* field = Control(Pick(2) == 0 ? "credit" : "yearlyPayment");
        switch (Pick(9)) {
        case 0:
        case 1:
            QTest::keyClick(Control(Pick(2) == 0 ? "interest" : "years"),
                            sliderKeys[static_cast<std::size_t>(Pick(2) == 0 ? Pick(2) : Pick(6))]);
            break;
        case 2:
        case 3:
            QTest::keyClick(field, static_cast<char>(Pick(3) == 0 ? "-.,eE x+"[Pick(8)]
                                                                  : '0' + Pick(10)));
            break;
        case 4:
            QTest::keyClick(field, Pick(2) == 0 ? Qt::Key_Backspace : Qt::Key_Home);
            break;
        case 5:
            QGuiApplication::clipboard()->setText(
                QString::fromLatin1(pastedJunk[static_cast<std::size_t>(Pick(14))]));
            if (Pick(2) == 0)
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            break;
        case 6:
            QTest::keyClick(field, Qt::Key_Delete);
            break;
        case 7:
            QTest::mouseClick(
                Control(Pick(2) == 0 ? "requiredPaymentButton" : "maximumCreditButton"),
                Qt::LeftButton);
            break;
        default:
            // Typing a fresh plausible amount keeps the inputs from drifting
            // into junk for good.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, QByteArray::number(1000 + Pick(200000)));
            break;
        }
        // Repaints as the running program would between two actions.
        QCoreApplication::processEvents();
    }

private slots:
    void init() { fixture.Start(); }

    void cleanup() { fixture.Stop(); }

    void mixedActionsEndAsAFreshStart()
    {
        long long heapAfterWarmUp = 0;
        for (int action = 0; action < actionCount; ++action) {
            RandomAction();
            if (action == warmUpActions)
                heapAfterWarmUp = LiveHeapBytes();
        }
        // One chart image at a time and a schedule rebuilt in place: the
        // heap must not grow with the number of refreshes.
        const long long growth = LiveHeapBytes() - heapAfterWarmUp;
        QVERIFY2(growth < 1024 * 1024, qPrintable(QString("heap grew by %1 bytes").arg(growth)));

        const LoanInputs inputs = ShownInputs();
        const std::array<QStringList, 3> shown{Texts(alwaysShown), Texts(captions),
                                               Texts(balance)};
        const QImage chart = ChartPicture();

        fixture.Stop();
        fixture.Start();
        fixture.SetInputs(QString::fromStdString(inputs.creditText),
                          QString::fromStdString(inputs.yearlyPaymentText), inputs.interestPosition,
                          inputs.yearsPosition);
        QCOMPARE(Texts(alwaysShown), shown[0]);
        // The captions keep the texts they were created with until the first
        // change, which a fresh start with the start-up inputs never sees.
        const LoanParameters parameters = ParseLoanInputs(inputs);
        if (parameters != ParseLoanInputs(startUpInputs))
            QCOMPARE(Texts(captions), shown[1]);
        // Schedules of two months or fewer keep older balances and chart,
        // which a fresh start cannot know.
        Schedule summary;
        BuildSchedule(parameters, ScheduleMode::Summary, summary);
        if (MakeResultTexts(parameters, summary).balance) {
            QCOMPARE(Texts(balance), shown[2]);
            QVERIFY(ChartPicture() == chart);
        }
    }
};

QTEST_MAIN(StressTest)
#include "StressTest.moc"
