#include "loan/GermanWriting.h"

#include "loan/NumberText.h"
#include "loan/SpokenTexts.h"

#include <cctype>
#include <cstddef>

namespace tilgomat {

namespace {

bool IsDigit(char character)
{
    return std::isdigit(static_cast<unsigned char>(character)) != 0;
}

// The number the text starts with is grouped as a German groups thousands:
// one to three digits, not starting with 0, then groups of a point and three
// digits, up to the end of the text or a comma. "0.500" and "1.5" are
// decimals as the field reads them.
bool StartsWithThousandsPoints(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0)
        ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t leading = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    if (at == leading || at - leading > 3 || text[leading] == '0')
        return false;
    std::size_t groups = 0;
    while (at + 3 < text.size() && text[at] == '.' && IsDigit(text[at + 1])
           && IsDigit(text[at + 2]) && IsDigit(text[at + 3])) {
        at += 4;
        ++groups;
        if (at < text.size() && IsDigit(text[at]))
            return false;
    }
    return groups > 0 && (at == text.size() || text[at] == ',');
}

} // namespace

std::string PaymentReadAsTip(const std::string& typed, float yearlyPayment)
{
    if (!StartsWithThousandsPoints(typed) && typed.find(',') == std::string::npos)
        return {};
    return SpokenFigure(FormatReal(yearlyPayment, 2))
        + " € im Jahr, der Punkt trennt die Dezimalstellen";
}

} // namespace tilgomat
