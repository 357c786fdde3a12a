// The chart's layout for schedules built from real inputs and for month lists
// made by hand, measured with fixed character widths so that no font enters.
#include "ExactFloat.h"
#include "loan/ChartGeometry.h"
#include "loan/LoanParameters.h"
#include "loan/Schedule.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace tilgomat;

namespace {

// Different widths for the two fonts show which one measured what.
int SurfaceFontWidth(std::string_view text)
{
    // Six pixels per character: in every layout_data row reservedWidth is this width of month 1's
    // label, e.g. 30 for "64744", 60 for "3000000000" and 126 for the 21-digit label.
    return 6 * static_cast<int>(text.size());
}

// Five pixels per character: drawingOrder's edge labels end at the image's right edge, 410, so a
// five-digit label starts at 410 − 5 × 5 = 385 and "0" starts at 405.
int ChartFontWidth(std::string_view text)
{
    return 5 * static_cast<int>(text.size());
}

ChartLayout LayOut(const std::vector<float>& remainingDebts)
{
    return LayOutDebtChart(remainingDebts, SurfaceFontWidth, ChartFontWidth);
}

// Builds a summary schedule at slider position 450 (4.5 %) and returns the remaining debt of each
// month, which is the list the chart is given; credit and payment are texts, as typed in the
// fields.
std::vector<float> ScheduledDebts(const char* credit, const char* yearlyPayment, int years)
{
    Schedule summary;
    BuildSchedule(ParseLoanInputs({credit, yearlyPayment, 450, years}), ScheduleMode::Summary,
                  summary);
    return RemainingDebts(summary);
}

// Month m gets 1000 × (months − m), so month 1 sets a finite, positive scale and the last month
// falls to 0; for example, 3 months give 2000, 1000, 0.
std::vector<float> FallingDebts(int months)
{
    std::vector<float> debts;
    for (int month = 1; month <= months; ++month)
        debts.push_back(static_cast<float>(1000 * (months - month)));
    return debts;
}

QList<int> PlottedMonthNumbers(const ChartLayout& layout)
{
    QList<int> months;
    for (const PlottedMonth& month : layout.months)
        months.append(month.month);
    return months;
}

// Stops at the last value that is not beyond last, which need not be last itself: Range(1, 575,
// 41) gives 15 values, ending at 575.
QList<int> Range(int first, int last, int step)
{
    QList<int> values;
    for (int value = first; value <= last; value += step)
        values.append(value);
    return values;
}

const char* ColourName(ChartColour colour)
{
    switch (colour) {
    case ChartColour::White: return "white";
    case ChartColour::Black: return "black";
    case ChartColour::Blue: return "blue";
    case ChartColour::Grey: return "grey";
    }
    return "?";
}

// One line per operation, so a failure names the first one that differs.
QString Describe(const ChartOperation& operation)
{
    // One overload per alternative of ChartOperation; std::visit does not compile if any
    // alternative lacks one, so a new kind of operation needs an overload here.
    struct Describer {
        QString operator()(const ChartFill& fill) const
        {
            return QString("fill %1,%2 %3x%4 %5")
                .arg(fill.x).arg(fill.y).arg(fill.width).arg(fill.height)
                .arg(ColourName(fill.colour));
        }
        QString operator()(const ChartLine& line) const
        {
            return QString("line %1,%2 %3,%4 %5")
                .arg(line.x1).arg(line.y1).arg(line.x2).arg(line.y2).arg(ColourName(line.colour));
        }
        QString operator()(const ChartDot& dot) const
        {
            return QString("dot %1,%2 %3").arg(dot.x).arg(dot.y).arg(ColourName(dot.colour));
        }
        QString operator()(const ChartText& text) const
        {
            return QString("text %1,%2 \"%3\" %4")
                .arg(text.x).arg(text.y).arg(QString::fromStdString(text.text))
                .arg(ColourName(text.colour));
        }
    };
    return std::visit(Describer{}, operation);
}

QStringList Describe(const std::vector<ChartOperation>& operations)
{
    QStringList lines;
    for (const ChartOperation& operation : operations)
        lines.append(Describe(operation));
    return lines;
}

// Expected ahead of every month in each layout: a 410 × 165 white image, the time axis at y 145,
// where a debt of 0 is plotted, and its caption.
const QStringList background{
    "fill 0,0 410x165 white",
    "line 0,145 410,145 black",
    "text 5,130 \"Monate >>>\" black",
};

} // namespace

class ChartGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void plottedMonths_data();
    void plottedMonths();
    void drawingOrder();
    void withoutFiniteScale_data();
    void withoutFiniteScale();
    void pointsFarOffTheImage();
};

void ChartGeometryTest::layout_data()
{
    QTest::addColumn<std::vector<float>>("debts");
    QTest::addColumn<float>("scaleMaximum");
    QTest::addColumn<int>("reservedWidth");
    QTest::addColumn<QList<int>>("months");
    // In every row month n sits at 10 + n × (410 − reservedWidth) / count, rounded; e.g. 4 months
    // with width 30 give 10 + 95 = 105 for month 1 and 390 for month 4.
    QTest::addColumn<QList<int>>("xs");
    // In every row y is 10 + (scaleMaximum − debt) × 135 / scaleMaximum, rounded: 10 at the
    // maximum and 145 at 0; e.g. 32093 of 48577 gives 55.8 and y 56.
    QTest::addColumn<QList<int>>("ys");
    QTest::addColumn<QStringList>("labels");
    // In every row a month gets an edge label only when its y lies at least 9 pixels above or
    // below that of the last month that got one. Month 1 always gets one.
    QTest::addColumn<QList<int>>("edgeLabelMonths");

    // Month 118 lies 8 pixels below month 109's edge label and gets none;
    // month 120, 9 pixels below it, gets one.
    QTest::newRow("initial inputs")
        << ScheduledDebts("65000", "6000", 10) << 64743.75f << 30
        << QList<int>{1, 10, 19, 28, 37, 46, 55, 64, 73, 82, 91, 100, 109, 118, 120}
        << QList<int>{13, 42, 70, 99, 127, 156, 184, 213, 241, 270, 298, 327, 355, 384, 390}
        << QList<int>{10, 15, 20, 25, 31, 36, 42, 48, 54, 61, 67, 74, 81, 89, 90}
        << QStringList{"64744", "62394", "59963", "57450", "54850", "52161", "49380", "46504",
                       "43529", "40452", "37270", "33979", "30575", "27054", "26256"}
        << QList<int>{1, 19, 37, 55, 73, 91, 109, 120};
    // Twelve months are fewer than 15, so every month is plotted. Their ys stay within 6 pixels of
    // month 1's, so no other month gets an edge label.
    QTest::newRow("1 year")
        << ScheduledDebts("65000", "6000", 1) << 64743.75f << 30 << Range(1, 12, 1)
        << QList<int>{42, 73, 105, 137, 168, 200, 232, 263, 295, 327, 358, 390}
        << QList<int>{10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16}
        << QStringList{"64744", "64487", "64228", "63969", "63709", "63448", "63186", "62923",
                       "62659", "62394", "62128", "61861"}
        << QList<int>{1};
    // Paid off in month 4, whose dot sits on the time axis.
    QTest::newRow("payment 200000")
        << ScheduledDebts("65000", "200000", 10) << 48577.0859375f << 30 << Range(1, 4, 1)
        << QList<int>{105, 200, 295, 390} << QList<int>{10, 56, 102, 145}
        << QStringList{"48577", "32093", "15546", "0"} << QList<int>{1, 2, 3, 4};
    // The debt grows: the scale maximum is the last month, and the line runs
    // from (10, 10) down to month 1 and back up.
    QTest::newRow("payment 1200")
        << ScheduledDebts("65000", "1200", 10) << 86734.671875f << 30
        << QList<int>{1, 10, 19, 28, 37, 46, 55, 64, 73, 82, 91, 100, 109, 118, 120}
        << QList<int>{13, 42, 70, 99, 127, 156, 184, 213, 241, 270, 298, 327, 355, 384, 390}
        << QList<int>{44, 42, 39, 37, 35, 33, 30, 28, 25, 22, 20, 17, 14, 11, 10}
        << QStringList{"65144", "66462", "67825", "69236", "70694", "72202", "73762", "75376",
                       "77045", "78771", "80556", "82402", "84312", "86287", "86735"}
        << QList<int>{1, 37, 73, 109};
    // Whole numbers beyond 32-bit integers in full. yScale is the float
    // nearest 135 / 3e9, a little above 4.5e-8, which puts month 2 at 32.5000001
    // and so at y 33; the exact quotient would give the tie 32.5 and y 32.
    QTest::newRow("beyond 32-bit integers")
        << std::vector<float>{3e9f, 2.5e9f, 1e9f} << 3e9f << 60 << Range(1, 3, 1)
        << QList<int>{127, 243, 360} << QList<int>{10, 33, 100}
        << QStringList{"3000000000", "2500000000", "1000000000"} << QList<int>{1, 2, 3};
    // 1e20f holds exactly 100000002004087734272, and the label prints that whole value. Month 3's
    // debt of 0 puts it on the axis, 135 pixels below month 2, so it gets an edge label.
    QTest::newRow("far beyond 64-bit integers")
        << std::vector<float>{1e20f, 1e20f, 0.0f} << 1e20f << 126 << Range(1, 3, 1)
        << QList<int>{105, 199, 294} << QList<int>{10, 10, 145}
        << QStringList{"100000002004087734272", "100000002004087734272", "0"}
        << QList<int>{1, 3};
}

void ChartGeometryTest::layout()
{
    QFETCH(std::vector<float>, debts);
    QFETCH(float, scaleMaximum);
    QFETCH(int, reservedWidth);
    QFETCH(QList<int>, months);
    QFETCH(QList<int>, xs);
    QFETCH(QList<int>, ys);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, edgeLabelMonths);

    const ChartLayout layout = LayOut(debts);
    // Compared bit for bit, since the expected maxima are the exact floats the schedules produce,
    // such as 48577.0859375.
    COMPARE_EXACT_FLOAT(layout.scaleMaximum, scaleMaximum);
    QCOMPARE(layout.reservedWidth, reservedWidth);
    QList<int> actualXs, actualYs, actualEdgeLabelMonths;
    QStringList actualLabels;
    for (const PlottedMonth& month : layout.months) {
        actualXs.append(month.x);
        actualYs.append(month.y);
        actualLabels.append(QString::fromStdString(month.label));
        if (month.edgeLabel)
            actualEdgeLabelMonths.append(month.month);
    }
    QCOMPARE(PlottedMonthNumbers(layout), months);
    QCOMPARE(actualXs, xs);
    QCOMPARE(actualYs, ys);
    QCOMPARE(actualLabels, labels);
    QCOMPARE(actualEdgeLabelMonths, edgeLabelMonths);
}

void ChartGeometryTest::plottedMonths_data()
{
    QTest::addColumn<int>("monthCount");
    QTest::addColumn<int>("samplingStep");
    QTest::addColumn<QList<int>>("months");

    // In every row samplingStep is monthCount / 15 in integer division. The plotted months are 1
    // and then every (samplingStep + 1)th month after it.
    QTest::newRow("14 months: every month") << 14 << 0 << Range(1, 14, 1);
    QTest::newRow("15 months: every other") << 15 << 1 << Range(1, 15, 2);
    // The stride of 2 from month 1 ends at 15, so the last month, 16, is added right after it.
    // With 15 months the stride lands on the last month and nothing is added.
    QTest::newRow("16 months: the last one right after")
        << 16 << 1 << Range(1, 15, 2) + QList<int>{16};
    QTest::newRow("30 months") << 30 << 2 << Range(1, 28, 3) + QList<int>{30};
    // 600 / 15 = 40, so months 1, 42, … 575 are plotted, and month 600 is added 25 months later.
    QTest::newRow("600 months") << 600 << 40 << Range(1, 575, 41) + QList<int>{600};
}

void ChartGeometryTest::plottedMonths()
{
    QFETCH(int, monthCount);
    QFETCH(int, samplingStep);
    QFETCH(QList<int>, months);

    // FallingDebts keeps the scale finite and above 0, so the months are sampled rather than
    // dropped.
    const ChartLayout layout = LayOut(FallingDebts(monthCount));
    QCOMPARE(layout.samplingStep, samplingStep);
    QCOMPARE(PlottedMonthNumbers(layout), months);
}

// Every text covers what was drawn before it, so the order is part of the picture.
void ChartGeometryTest::drawingOrder()
{
    const ChartLayout layout = LayOut(ScheduledDebts("65000", "200000", 10));
    // Per month, in this order: the label at x 410 − 5 × length and next to the dot at x + 3, both
    // at y − 10; the dot; the line from the previous point, which is (10, 10) for month 1; the
    // tick from 145 to 150; the month number at x − 2, y 155.
    const QStringList expected = background + QStringList{
        "text 385,0 \"48577\" grey",
        "text 108,0 \"48577\" grey",
        "dot 105,10 blue",
        "line 10,10 105,10 blue",
        "line 105,145 105,150 black",
        "text 103,155 \"1\" black",
        "text 385,46 \"32093\" grey",
        "text 203,46 \"32093\" grey",
        "dot 200,56 blue",
        "line 105,10 200,56 blue",
        "line 200,145 200,150 black",
        "text 198,155 \"2\" black",
        "text 385,92 \"15546\" grey",
        "text 298,92 \"15546\" grey",
        "dot 295,102 blue",
        "line 200,56 295,102 blue",
        "line 295,145 295,150 black",
        "text 293,155 \"3\" black",
        "text 405,135 \"0\" grey",
        "text 393,135 \"0\" grey",
        "dot 390,145 blue",
        "line 295,102 390,145 blue",
        "line 390,145 390,150 black",
        "text 388,155 \"4\" black",
    };
    QCOMPARE(Describe(layout.operations), expected);
}

void ChartGeometryTest::withoutFiniteScale_data()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::addColumn<std::vector<float>>("debts");

    // A credit beyond the float range reads as infinity and stays so.
    QTest::newRow("infinite credit") << ScheduledDebts("1e39", "6000", 10);
    QTest::newRow("not a number") << std::vector<float>{nan, nan, nan};
    // 135 divided by a maximum of 0 gives no finite scale, so an all-zero list is dropped like the
    // other rows.
    QTest::newRow("scale maximum 0") << std::vector<float>{0.0f, 0.0f, 0.0f};
    // 135 divided by a subnormal debt overflows the float scale to infinity.
    QTest::newRow("subnormal credit") << ScheduledDebts("1e-40", "0", 10);
}

void ChartGeometryTest::withoutFiniteScale()
{
    QFETCH(std::vector<float>, debts);

    const ChartLayout layout = LayOut(debts);
    // When the scale is not finite and positive, no month is plotted and only the background is
    // drawn.
    QVERIFY(layout.months.empty());
    QCOMPARE(Describe(layout.operations), background);
}

// Only month lists made by hand get here: a debt far above the scale
// maximum and one far below zero. Their points land far off the image without
// any integer overflowing, and the negative debt gets no label.
void ChartGeometryTest::pointsFarOffTheImage()
{
    // Three months are fewer than 15, so every month is plotted, even the two that lie far off the
    // image.
    const ChartLayout layout = LayOut({100.0f, 1e30f, -1e30f});
    QCOMPARE(PlottedMonthNumbers(layout), (QList<int>{1, 2, 3}));
    const PlottedMonth& above = layout.months[1];
    const PlottedMonth& below = layout.months[2];
    // Checked only by bound: the test asks that the point lies far above the image, not for its
    // exact y.
    QVERIFY(above.y < -1'000'000);
    // The label prints the exact whole value that 1e30f holds, as the 1e20 row does.
    QCOMPARE(above.label, std::string("1000000015047466219876688855040"));
    QVERIFY(below.y > 1'000'000);
    QVERIFY(below.label.empty());
    // Built from the month's own x and y, so the expected lines hold whatever large values those
    // take. The tick and the number use the same offsets as in drawingOrder.
    const QStringList lastMonth{
        QString("dot %1,%2 blue").arg(below.x).arg(below.y),
        QString("line %1,%2 %3,%4 blue").arg(above.x).arg(above.y).arg(below.x).arg(below.y),
        QString("line %1,145 %1,150 black").arg(below.x),
        QString("text %1,155 \"3\" black").arg(below.x - 2),
    };
    // last(4) checks only that the list ends with the last month's dot, line, tick and number, in
    // that order.
    QCOMPARE(Describe(layout.operations).last(4), lastMonth);
}

QTEST_GUILESS_MAIN(ChartGeometryTest)
#include "ChartGeometryTest.moc"
