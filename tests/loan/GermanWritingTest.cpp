// A payment typed in German writing is read otherwise than meant; the tip
// says what it was read as. Other texts, also those a German would not write
// as thousands, get no tip.
#include "loan/GermanWriting.h"
#include "loan/NumberText.h"

#include <QtTest/QTest>

using namespace tilgomat;

class GermanWritingTest : public QObject {
    Q_OBJECT

private slots:
    void tipSaysWhatWasRead_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QByteArray>("tip");  // empty: none
        // Every tip ends with this text, after the number that was read, written the German way.
        const QByteArray rule(" € im Jahr, der Punkt trennt die Dezimalstellen");
        // The number ends at the second point, so "1.000.000" is read as 1.00. Likewise "14.400"
        // reads as 14.40, which the tip shows as "14,40".
        QTest::newRow("thousands point") << QByteArray("14.400") << "14,40" + rule;
        QTest::newRow("two thousands points") << QByteArray("1.000.000") << "1,00" + rule;
        // A comma ends the number, so "7200,50" is read as 7200, written as "7.200,00".
        QTest::newRow("decimal comma") << QByteArray("7200,50") << "7.200,00" + rule;
        QTest::newRow("both") << QByteArray("14.400,50") << "14,40" + rule;
        QTest::newRow("comma alone") << QByteArray(",5") << "0,00" + rule;
        QTest::newRow("blank and sign first") << QByteArray(" -2.500") << "-2,50" + rule;
        // From here on no tip: the text is no German thousands group, because of too few or too
        // many digits after the point, more than three before it, a leading zero, or anything but
        // the end after the group.
        QTest::newRow("plain") << QByteArray("14400") << QByteArray();
        QTest::newRow("cents") << QByteArray("14.40") << QByteArray();
        QTest::newRow("one decimal") << QByteArray("1.5") << QByteArray();
        QTest::newRow("four decimals") << QByteArray("14.4000") << QByteArray();
        QTest::newRow("leading zero") << QByteArray("0.500") << QByteArray();
        QTest::newRow("four digits before the point") << QByteArray("1440.000") << QByteArray();
        QTest::newRow("a point after the group") << QByteArray("1.000.") << QByteArray();
        QTest::newRow("letters after the group") << QByteArray("1.000 Euro") << QByteArray();
        QTest::newRow("exponent") << QByteArray("1.000e3") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void tipSaysWhatWasRead()
    {
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, tip);
        const std::string text = typed.toStdString();
        // The tip gets both the typed text and the number ParseReal read from it, and writes out
        // that number.
        QCOMPARE(QByteArray::fromStdString(PaymentReadAsTip(text, ParseReal(text))), tip);
    }
};

QTEST_APPLESS_MAIN(GermanWritingTest)
#include "GermanWritingTest.moc"
