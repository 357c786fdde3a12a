#pragma once
// The queue between the widgets, which report what the user did, and the
// program's loops, which take one event at a time with WaitEvent.
#include "Toolkit.h"

void PostEvent(int code, int control = -1);
