// A borderless frame without a caption that holds other windowed controls. Shown, it takes the
// keyboard focus to its first control; hidden, it gives it back.
#pragma once

#include "container.h"
#include "controlsite.h"
#include "windowedcontrol.h"

#include <QPointer>

class Frame : public WindowedControl, public Container {
  public:
    Frame(ControlSite site, float left, float top, float width, float height);

    void SetVisible(bool visible) override;

    QWidget* host() const override { return widget(); }
    // The form the frame stands on, which its controls belong to as well.
    Form& form() const { return form_; }

  private:
    Form& form_;
    // Where the focus was when the frame showed.
    QPointer<QWidget> focusBefore_;
};
