#include "MainWindowInputs.h"

#include "MainWindow.h"

LoanInputs ReadMainWindowInputs()
{
    return LoanInputs{ControlText(MainControl::Credit), ControlText(MainControl::AnnualRate),
                      SliderPosition(MainControl::InterestSlider),
                      SliderPosition(MainControl::YearsSlider)};
}
