// Ten thousand mixed user actions on the real main window: afterwards it
// must show exactly what a fresh start with the final inputs shows, and the
// process must not have grown with the number of refreshes.
#include "MainWindowFixture.h"
#include "Schedule.h"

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

QImage ChartPicture()
{
    return qobject_cast<QLabel*>(ControlWidget(16))->pixmap().toImage();
}

} // namespace

class StressTest : public QObject {
    Q_OBJECT

    MainWindowFixture fixture;
    QRandomGenerator random{20261212};

    int Pick(int count) { return static_cast<int>(random.bounded(count)); }

    void RandomAction()
    {
        static constexpr std::array<Qt::Key, 6> sliderKeys{
            Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
            Qt::Key_End};
        const int field = Pick(2) == 0 ? 1 : 6;
        switch (Pick(9)) {
        case 0:
        case 1:
            QTest::keyClick(ControlWidget(Pick(2) == 0 ? 4 : 8),
                            sliderKeys[static_cast<std::size_t>(Pick(2) == 0 ? Pick(2) : Pick(6))]);
            break;
        case 2:
        case 3:
            QTest::keyClick(ControlWidget(field), static_cast<char>(Pick(3) == 0
                                                                       ? "-.,eE x+"[Pick(8)]
                                                                       : '0' + Pick(10)));
            break;
        case 4:
            QTest::keyClick(ControlWidget(field), Pick(2) == 0 ? Qt::Key_Backspace : Qt::Key_Home);
            break;
        case 5:
            QGuiApplication::clipboard()->setText(
                QString::fromLatin1(pastedJunk[static_cast<std::size_t>(Pick(14))]));
            if (Pick(2) == 0)
                QTest::keyClick(ControlWidget(field), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(ControlWidget(field), Qt::Key_V, Qt::ControlModifier);
            break;
        case 6:
            QTest::keyClick(ControlWidget(field), Qt::Key_Delete);
            break;
        case 7:
            QTest::mouseClick(ControlWidget(Pick(2) == 0 ? 7 : 20), Qt::LeftButton);
            break;
        default:
            // Typing a fresh plausible amount keeps the inputs from drifting
            // into junk for good.
            QTest::keyClick(ControlWidget(field), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(ControlWidget(field), QByteArray::number(1000 + Pick(200000)));
            break;
        }
        fixture.HandlePendingEvents();
    }

private slots:
    void init() { QVERIFY(fixture.Start()); }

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

        const std::string credit = ControlText(1);
        const std::string annualRate = ControlText(6);
        const int interestPosition = SliderPosition(4);
        const int yearsPosition = SliderPosition(8);
        const std::array<std::string, 4> shown{ControlText(2), ControlText(9), ControlText(19),
                                               ControlText(11) + ControlText(13) + ControlText(15)};
        const bool balanceShown = schedule.monthCount > 2;
        const QImage chart = ChartPicture();

        fixture.Stop();
        QVERIFY(fixture.Start());
        fixture.SetInputs(credit.c_str(), annualRate.c_str(), interestPosition, yearsPosition);
        QCOMPARE(ControlText(2), shown[0]);
        QCOMPARE(ControlText(9), shown[1]);
        QCOMPARE(ControlText(19), shown[2]);
        // Schedules of two months or fewer keep older results, which a fresh
        // start cannot know.
        if (balanceShown) {
            QCOMPARE(ControlText(11) + ControlText(13) + ControlText(15), shown[3]);
            QVERIFY(ChartPicture() == chart);
        }
    }
};

QTEST_MAIN(StressTest)
#include "StressTest.moc"
