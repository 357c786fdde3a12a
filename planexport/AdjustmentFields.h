#pragma once
// The number fields of "Plan anpassen", in German forms on every desktop: a
// comma before the decimals, points between groups of three digits. What a
// field refuses or reads otherwise than written is told, never silent.
#include <QDoubleSpinBox>
#include <QSpinBox>

#include <functional>
#include <optional>

namespace tilgomat {

// How a field tells the user: a tip at the field and the same words for
// the screen reader, which may echo a key but not its refusal.
using FieldTelling = std::function<void(QWidget& field, const QString& text)>;

// A text in a field as the dialog reads it. A point followed by exactly
// three digits (and then the end, a comma or a point) groups thousands;
// any other point is a slip for the comma ("650.5" reads 650,50) where the
// field takes decimals, and whatever the field refuses otherwise.
struct GermanReading {
    QValidator::State state = QValidator::Invalid;
    double value = 0;
    bool pointAsComma = false;   // a point was read as the decimal comma
    QString refusal;             // why, where the state is not Acceptable
};

GermanReading ReadGermanNumber(const QString& text, int decimals);

// Whole numbers (euros, years) up to a highest value; unit ("€", or none
// for a year) follows a figure in a tip, and rangeText says the range in
// words for a refusal, "Höchstens 999.999.999 €".
class WholeNumberField final : public QSpinBox {
public:
    WholeNumberField(int lowest, int highest, bool grouped, QString unit, QString rangeText,
                     FieldTelling tell, QWidget* parent);

protected:
    QValidator::State validate(QString& input, int& position) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;

private:
    const QString unit;
    const QString rangeText;
    const std::function<void(const QString&)> tell;
    mutable QString refusal;   // of the last text refused, for the tip
    mutable std::optional<QString> told;   // the text whose refusal was told last
};

// Decimal amounts and percentages with two decimals; unit ("€", "Prozent",
// "€ im Jahr") follows a figure in the tip that says how it was read.
class DecimalField final : public QDoubleSpinBox {
public:
    DecimalField(double lowest, double highest, QString unit, QString rangeText,
                 FieldTelling tell, QWidget* parent);

    // "650,50 €, der Punkt gilt als Komma" while the text has a point read
    // as the comma; empty otherwise.
    QString ReadingNote() const;

protected:
    QValidator::State validate(QString& input, int& position) const override;
    double valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;

private:
    const QString unit;
    const QString rangeText;
    const std::function<void(const QString&)> tell;
    mutable QString refusal;
    mutable std::optional<QString> told;
};

// The months by their German names, Januar to Dezember, one after the other
// round the year. A spin box, unlike a combo box, is read by its own name
// (its label) and its value (the month) on every desktop.
class MonthField final : public QSpinBox {
public:
    MonthField(FieldTelling tell, QWidget* parent);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& position) const override;
    void fixup(QString& input) const override;
};

} // namespace tilgomat
