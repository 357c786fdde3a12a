#include "planexport/FirstRateDialog.h"

#include "widgets/MonthFirstTyping.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace tilgomat {

FirstRateDialog::FirstRateDialog(CalendarMonth month, QWidget* parent)
    : QDialog(parent), field(new QDateEdit(this))
{
    setWindowTitle(QStringLiteral("Erste Rate"));
    // A month alone: the day is always the first and is never shown.
    field->setDisplayFormat(QStringLiteral("MM.yyyy"));
    // Spreadsheets count their dates from 1900.
    field->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 1));
    field->setDate(QDate(month.year, month.month, 1));
    field->setAccessibleDescription(QStringLiteral("Monat und Jahr, MM.JJJJ"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Erste &Rate im Monat:"), field);
    // A screen reader reads the field by its caption, which is the field's
    // label, and a voice names the colon aloud.
    const QString spokenName = QStringLiteral("Erste Rate im Monat");
    field->setAccessibleName(spokenName);
    layout->labelForField(field)->setAccessibleName(spokenName);
    layout->addRow(buttons);
    setLayout(layout);
    TypeFromTheMonthOverASelection(*field);
    field->setFocus();
}

CalendarMonth FirstRateDialog::Month() const
{
    const QDate date = field->date();
    return {date.year(), date.month()};
}

} // namespace tilgomat
