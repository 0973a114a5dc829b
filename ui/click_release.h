#pragma once
// A click on a control counts when the left button goes up over the control
// it went down on: pressing, dragging off and releasing elsewhere is no click.

#include <QEvent>
#include <QWidget>

namespace tarvenix {

// True for the release of the left button over `control` (which receives the
// release as long as the button was pressed on it).
bool IsClickRelease(const QWidget& control, const QEvent& event);

}  // namespace tarvenix
