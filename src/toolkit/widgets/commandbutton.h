// A push button with a caption and a Click event, pressed with the mouse, or with Space or Enter
// once Tab has brought the focus to it.
#pragma once

#include "controlsite.h"
#include "font.h"
#include "mouse.h"
#include "windowedcontrol.h"

#include <QObject>
#include <string>

class CommandButton : public WindowedControl {
  public:
    CommandButton(ControlSite site, float left, float top, float width, float height,
                  const std::string& caption, const Font& font);

    std::string Caption() const;
    // The form's Cancel button is clicked by Escape wherever the focus is, while it shows.
    void SetCancel(bool cancel);

    ClickHandler Click;

  private:
    Form& form_;
    // The context of the button's click connection: the container owns the button, which may
    // outlive this control, but the connection goes with this object.
    QObject clicks_;
};
