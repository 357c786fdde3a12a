#include "planexport/AdjustmentFields.h"

#include "widgets/FieldTip.h"

#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <optional>
#include <utility>

namespace tilgomat {

namespace {

const QLocale german(QLocale::German, QLocale::Germany);

const QString onlyDigits = QStringLiteral("Nur Ziffern möglich");
const QString wholeEuros = QStringLiteral("Nur ganze Euro möglich");
const QString pointGroups = QStringLiteral("Ein Punkt steht nur vor je drei Ziffern");
const QString twoDecimals = QStringLiteral("Höchstens zwei Stellen nach dem Komma");

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool IsDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), IsDigit);
}

GermanReading Refused(const QString& why)
{
    return {QValidator::Invalid, 0, false, why};
}

// The refusal of a text the field could not take when it was left, told
// once however often Qt asks the field to mend it (for the spin box and for
// its line), with the value the field keeps and shows again.
void TellOnce(const std::function<void(const QString&)>& tell, std::optional<QString>& told,
              const QString& text, const QString& why, const QString& kept)
{
    if (told == text || why.isEmpty())
        return;
    told = text;
    tell(why + QStringLiteral(", es bleibt bei ") + kept);
}

QString WithUnit(const QString& figure, const QString& unit)
{
    return unit.isEmpty() ? figure : figure + u' ' + unit;
}

// What a field does with its text when it is left: "1.", a group or the
// decimals begun and not finished, loses its point; any other text the
// field's check does not take is told once, with the value kept.
void MendOrTell(QString& input, const std::function<QValidator::State(QString&)>& check,
                const std::function<void(const QString&)>& tell, std::optional<QString>& told,
                const QString& refusal, const QString& kept)
{
    if (input.endsWith(u'.')) {
        input.chop(1);
        return;
    }
    QString copy = input;
    if (check(copy) != QValidator::Acceptable)
        TellOnce(tell, told, input, refusal, kept);
}

std::function<void(const QString&)> TellingAt(QWidget& field, FieldTelling tell)
{
    return [&field, tell = std::move(tell)](const QString& text) {
        if (tell)
            tell(field, text);
    };
}

// A key the field's check refused is told with the check's reason.
void TellRejectedKeys(QObject& field, QLineEdit& line, const QString& refusal,
                      const std::function<void(const QString&)>& tell)
{
    QObject::connect(&line, &QLineEdit::inputRejected, &field, [&refusal, &tell] {
        if (!refusal.isEmpty())
            tell(refusal);
    });
}

// A reading's state within the field's range; beyond the top is refused,
// below the bottom may still grow into it. `refusal` tells why not.
QValidator::State ValidatedInRange(const GermanReading& reading, double minimum, double maximum,
                                   const QString& rangeText, QString& refusal)
{
    refusal = reading.refusal;
    if (reading.state != QValidator::Acceptable)
        return reading.state;
    if (reading.value > maximum) {
        refusal = rangeText;
        return QValidator::Invalid;
    }
    if (reading.value < minimum) {
        refusal = rangeText;
        return QValidator::Intermediate;
    }
    return QValidator::Acceptable;
}

} // namespace

GermanReading ReadGermanNumber(const QString& text, int decimals)
{
    if (text.isEmpty())
        return {QValidator::Intermediate, 0, false, QStringLiteral("Kein Wert eingegeben")};
    for (const QChar character : text) {
        if (!IsDigit(character) && character != u'.' && character != u',')
            return Refused(onlyDigits);
    }
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0 && decimals == 0)
        return Refused(wholeEuros);
    if (comma >= 0 && text.indexOf(u',', comma + 1) >= 0)
        return Refused(QStringLiteral("Nur ein Komma möglich"));
    QString fraction = comma >= 0 ? text.mid(comma + 1) : QString();
    if (!IsDigits(fraction))
        return Refused(pointGroups);
    const QStringList parts = (comma >= 0 ? text.left(comma) : text).split(u'.');

    // Points that group thousands as a German groups them: "1.000.000".
    const bool groupedStart = parts.front().size() >= 1 && parts.front().size() <= 3
        && !parts.front().startsWith(u'0');
    bool grouped = groupedStart;
    for (qsizetype part = 1; part < parts.size(); ++part)
        grouped = grouped && parts[part].size() == 3;
    QString whole = parts.join(QString());
    bool pointAsComma = false;
    if (parts.size() > 1 && !grouped) {
        // Only the last point, with none but groups before it and no comma,
        // can be another writing: a slip for the comma ("650.5"), or the
        // start of a group still being typed ("1.").
        if (comma >= 0 || (parts.size() > 2 && !groupedStart))
            return Refused(pointGroups);
        for (qsizetype part = 1; part + 1 < parts.size(); ++part) {
            if (parts[part].size() != 3)
                return Refused(pointGroups);
        }
        const QString& last = parts.back();
        if (last.isEmpty())
            return {QValidator::Intermediate, 0, false, pointGroups};
        if (decimals == 0)
            return last.size() < 3 ? GermanReading{QValidator::Intermediate, 0, false, wholeEuros}
                                   : Refused(pointGroups);
        whole = QStringList(parts.mid(0, parts.size() - 1)).join(QString());
        fraction = last;
        pointAsComma = true;
    }
    if (fraction.size() > decimals)
        return Refused(twoDecimals);
    if (whole.isEmpty() && fraction.isEmpty())
        return {QValidator::Intermediate, 0, false, {}};
    const double value = QString(whole + u'.' + fraction).toDouble();
    return {QValidator::Acceptable, value, pointAsComma, {}};
}

WholeNumberField::WholeNumberField(int lowest, int highest, bool grouped, QString unit,
                                   QString rangeText, FieldTelling tell, QWidget* parent)
    : QSpinBox(parent),
      unit(std::move(unit)),
      rangeText(std::move(rangeText)),
      tell(TellingAt(*this, std::move(tell)))
{
    setLocale(german);
    setGroupSeparatorShown(grouped);
    setRange(lowest, highest);
    TellRejectedKeys(*this, *lineEdit(), refusal, this->tell);
}

QValidator::State WholeNumberField::validate(QString& input, int&) const
{
    if (input != told)
        told.reset();
    // A year has no points.
    if (!isGroupSeparatorShown() && input.contains(u'.')) {
        refusal = onlyDigits;
        return QValidator::Invalid;
    }
    return ValidatedInRange(ReadGermanNumber(input, 0), minimum(), maximum(), rangeText,
                            refusal);
}

int WholeNumberField::valueFromText(const QString& text) const
{
    return static_cast<int>(ReadGermanNumber(text, 0).value);
}

void WholeNumberField::fixup(QString& input) const
{
    const auto check = [this](QString& text) {
        int position = 0;
        return validate(text, position);
    };
    MendOrTell(input, check, tell, told, refusal, WithUnit(textFromValue(value()), unit));
}

DecimalField::DecimalField(double lowest, double highest, QString unit, QString rangeText,
                           FieldTelling tell, QWidget* parent)
    : QDoubleSpinBox(parent),
      unit(std::move(unit)),
      rangeText(std::move(rangeText)),
      tell(TellingAt(*this, std::move(tell)))
{
    setLocale(german);
    setGroupSeparatorShown(true);
    setDecimals(2);
    setRange(lowest, highest);
    TellRejectedKeys(*this, *lineEdit(), refusal, this->tell);
    // Shown at every key, as the reading changes; the dialog says it with
    // the effect once the typing rests.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (const QString note = ReadingNote(); !note.isEmpty())
            ShowTipAtField(*this, note);
    });
}

QString DecimalField::ReadingNote() const
{
    const GermanReading reading = ReadGermanNumber(lineEdit()->text(), decimals());
    if (reading.state != QValidator::Acceptable || !reading.pointAsComma)
        return {};
    return WithUnit(german.toString(reading.value, 'f', decimals()), unit)
        + QStringLiteral(", der Punkt gilt als Komma");
}

QValidator::State DecimalField::validate(QString& input, int&) const
{
    if (input != told)
        told.reset();
    return ValidatedInRange(ReadGermanNumber(input, decimals()), minimum(), maximum(), rangeText,
                            refusal);
}

double DecimalField::valueFromText(const QString& text) const
{
    return ReadGermanNumber(text, decimals()).value;
}

void DecimalField::fixup(QString& input) const
{
    const auto check = [this](QString& text) {
        int position = 0;
        return validate(text, position);
    };
    MendOrTell(input, check, tell, told, refusal, WithUnit(textFromValue(value()), unit));
}

MonthField::MonthField(FieldTelling tell, QWidget* parent) : QSpinBox(parent)
{
    setRange(1, 12);
    setWrapping(true);
    connect(lineEdit(), &QLineEdit::inputRejected, this, [this, tell = std::move(tell)] {
        if (tell)
            tell(*this, QStringLiteral("Nur ein Monatsname oder eine Zahl von 1 bis 12 möglich"));
    });
}

QString MonthField::textFromValue(int value) const
{
    return german.standaloneMonthName(value);
}

namespace {

// A month's name, the start of one, or its number.
std::optional<int> MonthMatching(const QString& text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return number >= 1 && number <= 12 ? std::optional(number) : std::nullopt;
    for (int month = 1; month <= 12; ++month) {
        if (!text.isEmpty()
            && german.standaloneMonthName(month).startsWith(text, Qt::CaseInsensitive))
            return month;
    }
    return std::nullopt;
}

} // namespace

int MonthField::valueFromText(const QString& text) const
{
    return MonthMatching(text).value_or(value());
}

QValidator::State MonthField::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return QValidator::Intermediate;
    if (const std::optional<int> month = MonthMatching(input))
        return textFromValue(*month).compare(input, Qt::CaseInsensitive) == 0
                || input.front().isDigit()
            ? QValidator::Acceptable
            : QValidator::Intermediate;
    return QValidator::Invalid;
}

void MonthField::fixup(QString& input) const
{
    if (const std::optional<int> month = MonthMatching(input))
        input = textFromValue(*month);
}

} // namespace tilgomat
