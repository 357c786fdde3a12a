#pragma once
// The widgets behind each kind of control, with the events they report.
#include "Toolkit.h"

class QWidget;

QWidget* CreateControlWidget(QWidget* parent, const ControlSpec& description);
bool IsTabStop(ControlKind kind);
