// A push button with a caption and a Click event.
#pragma once

#include "container.h"
#include "font.h"
#include "mouse.h"
#include "windowedcontrol.h"

#include <string>

class CommandButton : public WindowedControl {
  public:
    CommandButton(Container& parent, float left, float top, float width, float height,
                  const std::string& caption, const Font& font);

    std::string Caption() const;

    ClickHandler Click;
};
