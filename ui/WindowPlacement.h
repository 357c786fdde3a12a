#pragma once
class QWidget;

// Moves a top-level window that is not shown yet to the centre of its
// screen by its outer size, client area plus the window manager's frame, so
// that it appears in its place at once instead of jumping there after the
// first paint. A window larger than the screen sits at its left or top edge.
void CentreBeforeShowing(QWidget& window);
