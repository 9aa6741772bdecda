// A borderless frame without a caption that holds other windowed controls.
#include "frame.h"

#include <QFrame>

Frame::Frame(Container& parent, float left, float top, float width, float height)
    : WindowedControl(new QFrame(parent.host()), left, top, width, height) {
    auto* frame = static_cast<QFrame*>(widget());
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAutoFillBackground(true);
}
