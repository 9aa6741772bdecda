// A borderless frame without a caption that holds other windowed controls.
#pragma once

#include "container.h"
#include "windowedcontrol.h"

class Frame : public WindowedControl, public Container {
  public:
    Frame(Container& parent, float left, float top, float width, float height);

    QWidget* host() const override { return widget(); }
};
