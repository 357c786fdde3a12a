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
    // Its caption without the colon, which a voice names aloud.
    field->setAccessibleName(QStringLiteral("Erste Rate im Monat"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Erste &Rate im Monat:"), field);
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
