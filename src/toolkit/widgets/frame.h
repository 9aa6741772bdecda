// A borderless frame without a caption that holds other windowed controls. Shown, it takes the
// keyboard focus to its first control; hidden, it gives it back.
#pragma once

#include "container.h"
#include "windowedcontrol.h"

#include <QPointer>

class Frame : public WindowedControl, public Container {
  public:
    Frame(Container& parent, float left, float top, float width, float height);

    void SetVisible(bool visible) override;

    QWidget* host() const override { return widget(); }
    Form& form() override { return form_; }

  private:
    Form& form_;
    // Where the focus was when the frame showed.
    QPointer<QWidget> focusBefore_;
};
