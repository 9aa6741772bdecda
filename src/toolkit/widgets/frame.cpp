// A borderless frame without a caption that holds other windowed controls. Shown, it takes the
// keyboard focus to its first control; hidden, it gives it back.
#include "frame.h"

#include "focusring.h"
#include "form.h"

#include <QFrame>

Frame::Frame(ControlSite site, float left, float top, float width, float height)
    : WindowedControl(new QFrame(site.container.host()), left, top, width, height),
      form_(site.form) {
    auto* frame = static_cast<QFrame*>(widget());
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAutoFillBackground(true);
}

void Frame::SetVisible(bool visible) {
    QWidget* frame = widget();
    QWidget* focus = frame->window()->focusWidget();
    if (visible && !Visible()) {
        focusBefore_ = focus;
        WindowedControl::SetVisible(true);
        form_.focusRing().focusInto(frame);
        return;
    }
    // The focus leaves before the frame hides, or Qt would pass it on as if Tab were pressed.
    if (!visible && Visible() && frame->isAncestorOf(focus))
        form_.focusRing().focusBack(focusBefore_);
    WindowedControl::SetVisible(visible);
}
