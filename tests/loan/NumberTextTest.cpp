// The number helpers against the C library they stand in for. The suite also
// runs under a German locale: the helpers must give the same texts and
// numbers there, while the C library's own printf/strtod would not.
#include "ExactFloat.h"
#include "loan/NumberText.h"

#include <QtTest/QTest>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace tilgomat;

namespace {

// These limits are used both as inputs and as expected results: the float and double infinities
// for overflow rows, and int32Max and int32Min for the rows where RoundToInteger has to clamp.
constexpr float floatInfinity = std::numeric_limits<float>::infinity();
constexpr double doubleInfinity = std::numeric_limits<double>::infinity();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

// The C library's conversions, run in the "C" locale whatever locale the test
// process has; the process locale is restored on leaving the scope.
class CNumericLocale {
public:
    // Calling setlocale with nullptr only queries the current LC_NUMERIC name. The returned
    // pointer may be overwritten by the next setlocale call, so it is copied into a std::string
    // right away, before the switch below.
    CNumericLocale()
        : saved(std::setlocale(LC_NUMERIC, nullptr))
    {
        // Only LC_NUMERIC is switched. That category sets the decimal point that printf and strtod
        // use, and the other categories of the process locale stay as they are.
        std::setlocale(LC_NUMERIC, "C");
    }
    // The locale is restored from the owned copy. Copying is deleted so that no second object can
    // restore the same saved name again when it is destroyed.
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, saved.c_str()); }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    // An owned copy of the name setlocale reported in the constructor. The C library's own buffer
    // is not kept.
    std::string saved;
};

// In "%.*f" the precision is taken from an int argument. A negative precision counts as omitted,
// which gives six decimals. The -1 rows rely on this, for example 4.5 printed as "4.500000".
std::string PrintfFixedInCLocale(double value, int decimals)
{
    // Room for the largest double with the few dozen decimals these tests ask for.
    char text[512];
    // For scale: -DBL_MAX with 0 decimals is 310 characters, and a float with 30 decimals stays
    // far below 512. snprintf never writes past the buffer.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// This is the reference conversion and it rounds twice. strtod rounds the text to the nearest
// double, then the cast rounds that double to a float. No end pointer is asked for, so trailing
// text is ignored and a text with no number gives 0.
float StrtodNarrowedInCLocale(const std::string& text)
{
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

// Compares each of our texts (made in the process locale) with printf's in the
// C locale; returns a description of the first mismatch, empty when none.
std::string FirstFormatMismatch(const std::vector<double>& values,
                                const std::vector<std::string>& ours, int decimals)
{
    // The guard is created only after our texts were made in the process locale. Every printf call
    // in the loop then writes '.', so under de_DE the helpers are checked against the C-locale
    // result.
    const CNumericLocale cLocale;
    for (std::size_t index = 0; index < values.size(); ++index) {
        const std::string expected = PrintfFixedInCLocale(values[index], decimals);
        // The strings are compared byte for byte. A comma in place of the point, a tie rounded the
        // other way or a stray "-0" all count as mismatches.
        if (ours[index] != expected)
            return ExactFloatText(values[index]) + " with " + std::to_string(decimals)
                + " decimals: got \"" + ours[index] + "\", printf gives \"" + expected + "\"";
    }
    // An empty result means every text matched. Callers use the returned text only as the QVERIFY2
    // failure message.
    return {};
}

// Each float widens to double exactly, so printf formats the very value FormatReal was given.
std::string FirstFormatRealMismatch(const std::vector<float>& values, int decimals)
{
    std::vector<double> widened;
    std::vector<std::string> ours;
    for (const float value : values) {
        widened.push_back(value);
        ours.push_back(FormatReal(value, decimals));
    }
    return FirstFormatMismatch(widened, ours, decimals);
}

// Runs FormatReal's counterpart, ParseReal, over every text, and compares the results bit for bit
// with strtod narrowed to float.
std::string FirstParseMismatch(const std::vector<std::string>& texts)
{
    // ParseReal runs here, before the guard at 92 switches to the C locale. Under a German process
    // locale it must still read '.' as the decimal point.
    std::vector<float> ours;
    for (const std::string& text : texts)
        ours.push_back(ParseReal(text));
    const CNumericLocale cLocale;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const float expected = StrtodNarrowedInCLocale(texts[index]);
        // Bit patterns are compared, not values, so -0 and +0 differ and a NaN matches itself,
        // which == would not allow. The message cuts the text to 80 characters so that the
        // 5000-digit rows stay readable.
        if (std::bit_cast<std::uint32_t>(ours[index]) != std::bit_cast<std::uint32_t>(expected))
            return "\"" + texts[index].substr(0, 80) + "\": got " + ExactFloatText(ours[index])
                + ", strtod gives " + ExactFloatText(expected);
    }
    return {};
}

// Random texts in atof's grammar with misfits around it: blanks, signs,
// digit runs of any length, points, exponents complete or cut short, commas.
std::string RandomNumberText(std::mt19937& random)
{
    // chance(p) is true for p percent of draws: a draw from 0..99 that falls below p.
    auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    // digits(n) appends n random decimal digits. With n = 0 the run is empty, so texts with no
    // digits at all, such as "." or "-e5", can occur.
    auto digits = [&random](int count) {
        std::string run;
        for (int index = 0; index < count; ++index)
            run += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
        return run;
    };
    // Most runs have 0 to 12 digits. In 3 percent of draws a run has 20 to 900 digits, longer than
    // a double can hold, which tests how long mantissas are rounded.
    auto runLength = [&random, &chance]() {
        return chance(3) ? std::uniform_int_distribution<int>(20, 900)(random)
                         : std::uniform_int_distribution<int>(0, 12)(random);
    };
    std::string text;
    // Leading whitespace that strtod skips.
    if (chance(15))
        text += chance(50) ? " " : "\t\n";
    if (chance(30))
        text += chance(50) ? "-" : "+";
    // Extra leading zeros, which must not change the value or how it is rounded.
    if (chance(20))
        text += std::string(static_cast<std::size_t>(runLength()), '0');
    text += digits(runLength());
    if (chance(50))
        text += "." + digits(runLength());
    if (chance(40)) {
        text += chance(50) ? "e" : "E";
        if (chance(50))
            text += chance(50) ? "-" : "+";
        // The exponent has 0 to 3 digits. This yields forms like "e" or "e-" with no digits, where
        // the 'e' must not be read as part of the number.
        text += digits(std::uniform_int_distribution<int>(0, 3)(random));
    }
    // Trailing junk. ",5" checks that a comma ends the number; a second "e" checks that nothing
    // after the first complete number is read.
    if (chance(20))
        text += chance(50) ? ",5" : "e";
    return text;
}

} // namespace

// QTest runs each private slot once. A slot with a "_data" twin is run once per row of the table
// that the twin fills.
class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void formatReal_data();
    void formatReal();
    void formatRealMatchesPrintf();
    void formatInteger_data();
    void formatInteger();
    void formatWholeNumber_data();
    void formatWholeNumber();
    void formatWholeNumberMatchesIntegerAndPrintf();
    void parseReal_data();
    void parseReal();
    void parseRealMatchesStrtod();
    void germanNumberText_data();
    void germanNumberText();
    void amountInEachStyle_data();
    void amountInEachStyle();
    void roundToInteger_data();
    void roundToInteger();
};

// Takes the locale from the environment as the application does, so that a
// run under LC_ALL=de_DE.UTF-8 proves no locale-dependent conversion leaks in.
void NumberTextTest::initTestCase()
{
    // LC_ALL is read only to name the locale in the failure message and to decide on the comma
    // check. setlocale(LC_ALL, "") reads the environment by itself.
    const char* requested = std::getenv("LC_ALL");
    const std::string requestedName = requested != nullptr ? requested : "";
    const std::string unavailable = "The locale \"" + requestedName
        + "\" named by LC_ALL is not available; generate it (for de_DE.UTF-8: enable it in "
          "/etc/locale.gen and run locale-gen).";
    // setlocale returns null when the requested locale is not installed. The suite then fails here
    // instead of quietly running in "C", which would prove nothing about locale leaks.
    QVERIFY2(std::setlocale(LC_ALL, "") != nullptr, unavailable.c_str());
    // The comma check applies only to de_DE names. It confirms that the decimal point really
    // changed, so that passing rows mean the helpers ignored the locale.
    if (std::string_view(requestedName).starts_with("de_DE")) {
        QVERIFY2(std::string_view(std::localeconv()->decimal_point) == ",",
                 "The German locale did not take effect: its decimal point is not a comma.");
    }
}

void NumberTextTest::formatReal_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("zero") << 0.0f << 2 << QByteArray("0.00");
    // The sign of zero is kept, as printf keeps it.
    QTest::newRow("negative zero") << -0.0f << 2 << QByteArray("-0.00");
    QTest::newRow("whole") << 65000.0f << 2 << QByteArray("65000.00");
    // 26255.513671875 is the float stored for 26255.51. The digits past the cent decide the
    // rounding, here down to .51.
    QTest::newRow("not a whole cent") << 26255.513671875f << 2 << QByteArray("26255.51");
    // .498046875 is above half a cent below .50, so the value rounds up to 21255.50.
    QTest::newRow("rounds up") << 21255.498046875f << 2 << QByteArray("21255.50");
    // Cent ties are exactly representable in a float. 474.125 goes to the even cent .12, and 0.375
    // goes to the even cent .38.
    QTest::newRow("tie to even, down") << 474.125f << 2 << QByteArray("474.12");
    QTest::newRow("tie to even, up") << 0.375f << 2 << QByteArray("0.38");
    QTest::newRow("negative tie") << -474.125f << 2 << QByteArray("-474.12");
    QTest::newRow("negative") << -43.75f << 2 << QByteArray("-43.75");
    // With 30 decimals the exact binary value of 0.1f shows: 27 significant digits followed by
    // three zeros.
    QTest::newRow("not the decimal 0.1") << 0.1f << 30
                                         << QByteArray("0.100000001490116119384765625000");
    QTest::newRow("no decimals, tie to even") << 2.5f << 0 << QByteArray("2");
    // A negative decimal count gives printf's default of six decimals.
    QTest::newRow("plain %f") << 4.5f << -1 << QByteArray("4.500000");
    QTest::newRow("no grouping") << 1e10f << 2 << QByteArray("10000000000.00");
    // Every digit of FLT_MAX is printed exactly, not rounded to a shorter form.
    QTest::newRow("largest float") << std::numeric_limits<float>::max() << 2
                                   << QByteArray("340282346638528859811704183484516925440.00");
    // Non-finite values ignore the decimal count and print as lower-case words.
    QTest::newRow("infinity") << floatInfinity << 2 << QByteArray("inf");
    QTest::newRow("negative infinity") << -floatInfinity << 2 << QByteArray("-inf");
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << 2 << QByteArray("nan");
}

void NumberTextTest::formatReal()
{
    QFETCH(float, value);
    QFETCH(int, decimals);
    QFETCH(QByteArray, expected);

    // The value is checked against both the literal and printf, so a wrong expected text in the
    // table would also fail.
    QCOMPARE(QByteArray::fromStdString(FormatReal(value, decimals)), expected);
    const std::string mismatch = FirstFormatRealMismatch({value}, decimals);
    QVERIFY2(mismatch.empty(), mismatch.c_str());
}

// Exact cent ties (x.125, x.375, x.625, x.875) across the whole range where a
// float still holds them, and random bit patterns, against this machine's printf.
void NumberTextTest::formatRealMatchesPrintf()
{
    // Below 2^21 = 2097152 a float's step is at most 1/8, so each x.125, x.375, x.625 and x.875 is
    // an exact cent tie. A stride of 61 gives about 34,000 whole parts, or about 275,000 values
    // with both signs.
    std::vector<float> cornerValues;
    for (std::int32_t whole = 0; whole < (1 << 21); whole += 61) {
        for (const float eighths : {0.125f, 0.375f, 0.625f, 0.875f}) {
            const float value = static_cast<float>(whole) + eighths;
            cornerValues.push_back(value);
            // Negative copies check that ties are decided by magnitude alike for both signs.
            cornerValues.push_back(-value);
        }
    }
    // A fixed seed makes a failing pattern repeat on every run.
    std::mt19937 random(2024);
    std::vector<float> randomValues;
    for (int count = 0; count < 100000; ++count)
        randomValues.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));

    for (const auto* values : {&cornerValues, &randomValues}) {
        // Two decimals for cents, zero for whole numbers and -1 for printf's six-decimal default.
        for (const int decimals : {2, 0, -1}) {
            const std::string mismatch = FirstFormatRealMismatch(*values, decimals);
            QVERIFY2(mismatch.empty(), mismatch.c_str());
        }
    }
}

void NumberTextTest::formatInteger_data()
{
    QTest::addColumn<std::int32_t>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("zero") << std::int32_t{0} << QByteArray("0");
    QTest::newRow("positive") << std::int32_t{500} << QByteArray("500");
    QTest::newRow("negative") << std::int32_t{-100} << QByteArray("-100");
    QTest::newRow("largest") << int32Max << QByteArray("2147483647");
    // The magnitude of int32Min, 2147483648, has no positive int32 counterpart; the row checks its
    // full text.
    QTest::newRow("smallest") << int32Min << QByteArray("-2147483648");
}

void NumberTextTest::formatInteger()
{
    QFETCH(std::int32_t, value);
    QFETCH(QByteArray, expected);

    QCOMPARE(QByteArray::fromStdString(FormatInteger(value)), expected);
}

void NumberTextTest::formatWholeNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("tie down to even") << 2.5 << QByteArray("2");
    QTest::newRow("tie up to even") << 3.5 << QByteArray("4");
    // -0.5 ties to -0, yet the text carries no sign. printf's "%.0f" would write "-0" here.
    QTest::newRow("negative tie to zero") << -0.5 << QByteArray("0");
    QTest::newRow("negative zero") << -0.0 << QByteArray("0");
    QTest::newRow("negative tie") << -2.5 << QByteArray("-2");
    // 2147483648.5 lies beyond the 32-bit range. Unlike RoundToInteger, which clamps, this row
    // ties to the even 2147483648 and prints it.
    QTest::newRow("beyond 32 bits") << 2147483648.5 << QByteArray("2147483648");
    QTest::newRow("far beyond 32 bits") << -1e20 << QByteArray("-100000000000000000000");
    QTest::newRow("largest float") << static_cast<double>(std::numeric_limits<float>::max())
                                   << QByteArray("340282346638528859811704183484516925440");
    // Non-finite values print as words, as in FormatReal.
    QTest::newRow("infinity") << doubleInfinity << QByteArray("inf");
    QTest::newRow("negative infinity") << -doubleInfinity << QByteArray("-inf");
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QByteArray("nan");
}

void NumberTextTest::formatWholeNumber()
{
    QFETCH(double, value);
    QFETCH(QByteArray, expected);

    QCOMPARE(QByteArray::fromStdString(FormatWholeNumber(value)), expected);
}

// Within the 32-bit range it is FormatInteger(RoundToInteger(value)); beyond
// it, printf's "%.0f" (which alone would write "-0" for small negatives).
void NumberTextTest::formatWholeNumberMatchesIntegerAndPrintf()
{
    std::mt19937_64 random(7);
    // The range reaches half a unit past each int32 limit, so values that still round into the
    // range are drawn. uniform_real_distribution excludes its upper bound, so 2147483647.5 itself
    // is never drawn.
    std::uniform_real_distribution<double> int32Range(-2147483648.5, 2147483647.5);
    for (int count = 0; count < 20000; ++count) {
        const double value = int32Range(random);
        // Inside the range both paths must give the same text, including "0" for values in [-0.5,
        // 0).
        QCOMPARE(FormatWholeNumber(value), FormatInteger(RoundToInteger(value)));
    }

    // The two extremes of double are added directly, since random bit patterns seldom hit them.
    std::vector<double> beyond{std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::max()};
    while (beyond.size() < 20000) {
        const double value = std::bit_cast<double>(static_cast<std::uint64_t>(random()));
        // Written as !(|x| < 2^31) so that NaNs, for which every comparison is false, are kept
        // along with infinities and large values.
        if (!(std::fabs(value) < 2147483648.0))
            beyond.push_back(value);
    }
    std::vector<std::string> ours;
    for (const double value : beyond)
        ours.push_back(FormatWholeNumber(value));
    // With 0 decimals the reference is printf's "%.0f". Every value here has a magnitude of at
    // least 2^31, so none can round to a minus zero.
    const std::string mismatch = FirstFormatMismatch(beyond, ours, 0);
    QVERIFY2(mismatch.empty(), mismatch.c_str());
}

void NumberTextTest::parseReal_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<float>("expected");
    QTest::addColumn<bool>("strtodAgrees"); // strtod also reads hex and inf/nan words

    // agrees defaults to true. Rows passing false skip the strtod comparison, because strtod reads
    // "0x10" as 16 and "inf"/"nan" as words while ParseReal gives 0.
    auto row = [](const char* name, const QByteArray& text, float expected, bool agrees = true) {
        QTest::newRow(name) << text << expected << agrees;
    };
    row("whole", "65000", 65000.0f);
    row("decimals", "6000.00", 6000.0f);
    // 8214.63 has no exact float; the nearest is 8214.6298828125.
    row("nearest float", "8214.63", 8214.6298828125f);
    row("nearest float, credit", "47476.27", 47476.26953125f);
    // From 2^17 = 131072 on, a float's step is wider than a cent.
    row("above 131072, not every cent", "131072.01", 131072.015625f);
    // Between 2^19 and 2^20 the step is 1/16, so .07 becomes .0625.
    row("at a million, steps of 1/16", "1000000.07", 1000000.0625f);
    // A decimal comma is not read, even under the German locale; the comma ends the number.
    row("comma ends the number", "6000,50", 6000.0f);
    row("exponent", "6e3", 6000.0f);
    row("upper-case exponent with sign", "6E+3", 6000.0f);
    row("negative exponent", "25e-1", 2.5f);
    // An 'e' with no digits after it is not part of the number, so the text reads as 1.
    row("exponent without digits", "1e", 1.0f);
    row("exponent with sign only", "1e+", 1.0f);
    row("exponent then junk", "1e5.5", 100000.0f);
    row("minus", "-1200", -1200.0f);
    row("plus", "+7", 7.0f);
    row("point first", "-.5", -0.5f);
    row("point last", "12.", 12.0f);
    // A second point ends the number.
    row("second point", "1.2.3", 1.2f);
    // The six C whitespace characters are all skipped.
    row("leading blanks", " \t\n\v\f\r12", 12.0f);
    row("leading zeros", "0006000", 6000.0f);
    // A blank between the sign and the digits means no number is read: 0.
    row("blank after the sign", "- 1", 0.0f);
    row("two signs", "+-1", 0.0f);
    row("point only", ".", 0.0f);
    row("sign only", "-", 0.0f);
    row("empty", "", 0.0f);
    row("letters", "abc", 0.0f);
    row("letter e alone", "e5", 0.0f);
    // The two UTF-8 bytes of a no-break space are not skipped as blanks, so nothing is read.
    row("no-break space is no blank", "\xC2\xA0" "5", 0.0f);
    row("hexadecimal", "0x10", 0.0f, false);
    row("infinity word", "inf", 0.0f, false);
    row("nan word", "nan", 0.0f, false);
    // 16777217 = 2^24 + 1 lies exactly halfway between the floats 16777216 and 16777218, and the
    // tie goes to the even 16777216.
    row("ties to even in float", "16777217", 16777216.0f);
    row("largest float", "3.4028235e38", std::numeric_limits<float>::max());
    // 1e39 is a finite double but above FLT_MAX, so narrowing to float gives infinity.
    row("beyond float", "1e39", floatInfinity);
    row("beyond float, negative", "-1e39", -floatInfinity);
    row("beyond double", "1e400", floatInfinity);
    row("beyond double, negative", "-1e400", -floatInfinity);
    // A 1 followed by 400 zeros is 1e400, beyond double before any exponent.
    row("beyond double by leading digits", "1" + QByteArray(400, '0'), floatInfinity);
    row("huge exponent", "1e99999999999999999999999", floatInfinity);
    // 0.00000000001e320 is 1e309, just above DBL_MAX, about 1.8e308.
    row("point shifts it beyond double", "0.00000000001e320", floatInfinity);
    // 1.5e-45 rounds to the smallest subnormal float, 2^-149, about 1.4e-45.
    row("smallest float", "1.5e-45", std::numeric_limits<float>::denorm_min());
    row("below float", "1e-50", 0.0f);
    // 1e-310 is a subnormal double, which narrows to float zero.
    row("double subnormal", "1e-310", 0.0f);
    row("below double", "1e-400", 0.0f);
    // An underflow keeps its sign: -0, which parseReal checks with signbit.
    row("below double, negative", "-1e-400", -0.0f);
    // 100e-326 is 1e-324, below half of the smallest subnormal double (about 4.9e-324), so it
    // reads as 0.
    row("zeros shift it below double", "100e-326", 0.0f);
    row("huge negative exponent", "1e-99999999999999999999999", 0.0f);
    // Zero stays zero under any exponent, with no overflow.
    row("zero with huge exponent", "0e999999", 0.0f);
    row("negative zero", "-0", -0.0f);
    // 5000 zeros followed by a 1 is 1e-5001, which is 0.
    row("5000 zero decimals then 1", "0." + QByteArray(5000, '0') + "1", 0.0f);
    // A double tie just below the float tie 16777219; only its far digits
    // decide that the double (and so the float) rounds down.
    row("5000 digits decide a tie", "16777218.99999999813735485076904296874" + QByteArray(5000, '9'),
        16777218.0f);
    // Read as a double first, as atof does: the excess is lost there, and the
    // narrowing then meets an exact float tie.
    row("narrowed from the double", "16777217." + QByteArray(5000, '0') + "1", 16777216.0f);
}

void NumberTextTest::parseReal()
{
    QFETCH(QByteArray, text);
    QFETCH(float, expected);
    QFETCH(bool, strtodAgrees);

    const float parsed = ParseReal(text.toStdString());
    // The sign is checked on its own at 394, so rows expecting -0 and +0 really differ.
    COMPARE_EXACT_FLOAT(parsed, expected);
    QCOMPARE(std::signbit(parsed), std::signbit(expected));
    // Rows whose strtod reading differs from ParseReal's skip the C-library comparison only.
    if (strtodAgrees) {
        const std::string mismatch = FirstParseMismatch({text.toStdString()});
        QVERIFY2(mismatch.empty(), mismatch.c_str());
    }
}

void NumberTextTest::parseRealMatchesStrtod()
{
    // A fixed seed so that failing texts can be reproduced.
    std::mt19937 random(99);
    std::vector<std::string> texts;
    for (int count = 0; count < 20000; ++count)
        texts.push_back(RandomNumberText(random));
    // Texts as the program writes them itself, for floats of every size.
    for (int count = 0; count < 20000; ++count) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Infinities and NaNs are skipped, since their "inf"/"nan" texts are words that strtod
        // reads and ParseReal does not.
        if (!std::isfinite(value))
            continue;
        // -1 writes six decimals. 45 decimals reach the smallest subnormal float, about 1.4e-45,
        // so even the tiniest values keep a nonzero digit.
        texts.push_back(FormatReal(value, -1));
        texts.push_back(FormatReal(value, 45));
    }
    // One call checks all texts and reports only the first mismatch.
    const std::string mismatch = FirstParseMismatch(texts);
    QVERIFY2(mismatch.empty(), mismatch.c_str());
}

// Grouped by dots from the decimal comma on; what is no plain number stays.
void NumberTextTest::germanNumberText_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("expected");

    // Three integer digits get no group dot; only the point becomes a comma.
    QTest::newRow("three digits") << QByteArray("999.99") << QByteArray("999,99");
    QTest::newRow("four digits") << QByteArray("1234.50") << QByteArray("1.234,50");
    QTest::newRow("start-up credit") << QByteArray("65000.00") << QByteArray("65.000,00");
    QTest::newRow("negative, six digits") << QByteArray("-123456.78") << QByteArray("-123.456,78");
    QTest::newRow("negative, seven digits") << QByteArray("-1234567.00") << QByteArray("-1.234.567,00");
    QTest::newRow("whole number") << QByteArray("93849") << QByteArray("93.849");
    // Dots are placed every three digits leftwards from the comma, for any length.
    QTest::newRow("twenty-one digits") << QByteArray("100000002004087734272.00")
                                       << QByteArray("100.000.002.004.087.734.272,00");
    QTest::newRow("inf") << QByteArray("inf") << QByteArray("inf");
    QTest::newRow("-inf") << QByteArray("-inf") << QByteArray("-inf");
    // A text that is no plain number, here "-nan", passes through unchanged.
    QTest::newRow("nan") << QByteArray("-nan") << QByteArray("-nan");
}

void NumberTextTest::germanNumberText()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, expected);

    // NumberTextIn restyles a text that was already formatted in the plain style, using the German
    // style object.
    QCOMPARE(QByteArray::fromStdString(NumberTextIn(plain.toStdString(), GermanNumbers())), expected);
}

void NumberTextTest::amountInEachStyle_data()
{
    QTest::addColumn<float>("amount");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("desktopWithComma");
    QTest::addColumn<QByteArray>("german");

    // The window style keeps the plain point, the desktop style with ',' swaps only the point, and
    // the German style also adds group dots.
    QTest::newRow("remaining debt") << 26255.51f << QByteArray("26255.51") << QByteArray("26255,51")
                                    << QByteArray("26.255,51");
    // Amounts always show two decimals: 1.1f becomes 1.10.
    QTest::newRow("below a thousand") << 1.1f << QByteArray("1.10") << QByteArray("1,10")
                                      << QByteArray("1,10");
    QTest::newRow("negative") << -1234567.0f << QByteArray("-1234567.00") << QByteArray("-1234567,00")
                              << QByteArray("-1.234.567,00");
    // Infinity is left unchanged by every style.
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << QByteArray("inf")
                              << QByteArray("inf") << QByteArray("inf");
}

void NumberTextTest::amountInEachStyle()
{
    QFETCH(float, amount);
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, desktopWithComma);
    QFETCH(QByteArray, german);

    // One amount is rendered in three styles, so the rows show exactly where the styles differ.
    QCOMPARE(QByteArray::fromStdString(AmountText(amount, WindowNumbers())), window);
    QCOMPARE(QByteArray::fromStdString(AmountText(amount, DesktopNumbers(","))), desktopWithComma);
    QCOMPARE(QByteArray::fromStdString(AmountText(amount, GermanNumbers())), german);
}

void NumberTextTest::roundToInteger_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<std::int32_t>("expected");

    QTest::newRow("tie down to even") << 2.5 << std::int32_t{2};
    QTest::newRow("tie up to even") << 3.5 << std::int32_t{4};
    QTest::newRow("negative tie to zero") << -0.5 << std::int32_t{0};
    QTest::newRow("negative tie") << -1.5 << std::int32_t{-2};
    // 0.49999999999999994 is the largest double below 0.5. Adding 0.5 to it in double would round
    // the sum to 1.0, but the expected result is 0.
    QTest::newRow("just below a half") << 0.49999999999999994 << std::int32_t{0};
    // 1000.0 + 500.5 = 1500.5, a tie that goes to the even 1500.
    QTest::newRow("paid to date") << 1000.0 + 500.5 << std::int32_t{1500};
    QTest::newRow("largest") << 2147483647.4 << int32Max;
    // This tie would round to 2147483648, which is out of range, so the result clamps to int32Max.
    QTest::newRow("tie beyond the largest") << 2147483647.5 << int32Max;
    QTest::newRow("beyond the largest") << 1e10 << int32Max;
    QTest::newRow("infinity") << doubleInfinity << int32Max;
    // The tie goes to the even -2147483648, which is int32Min itself.
    QTest::newRow("smallest, tie to even") << -2147483648.5 << int32Min;
    QTest::newRow("beyond the smallest") << -2147483649.0 << int32Min;
    QTest::newRow("negative infinity") << -doubleInfinity << int32Min;
    // NaN gives 0.
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << std::int32_t{0};
}

void NumberTextTest::roundToInteger()
{
    QFETCH(double, value);
    QFETCH(std::int32_t, expected);

    QCOMPARE(RoundToInteger(value), expected);
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "NumberTextTest.moc"
