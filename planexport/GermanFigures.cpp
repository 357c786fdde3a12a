/*
 * Both functions hand the number to the loan library's text functions with GermanNumbers() and
 * turn the result into a QString.
 */
#include "planexport/GermanFigures.h"

#include "loan/NumberText.h"

namespace tilgomat {

QString GermanFigure(const std::string& plain)
{
    // QString::fromStdString reads the text as UTF-8.
    return QString::fromStdString(NumberTextIn(plain, GermanNumbers()));
}

QString GermanAmount(float amount)
{
    return QString::fromStdString(AmountText(amount, GermanNumbers()));
}

} // namespace tilgomat
