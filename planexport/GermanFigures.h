#pragma once
// The figures of the printed and PDF plan and of the documents' headers in
// German forms, as the bank and the tax office read them: "26.255,51".
#include <QString>

#include <string>

namespace tilgomat {

// A number as FormatReal or FormatInteger writes it, "-12345.67".
QString GermanFigure(const std::string& plain);

// An amount to the cent.
QString GermanAmount(float amount);

} // namespace tilgomat
