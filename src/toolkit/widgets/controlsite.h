// Where a windowed control goes: the container that holds its widget, a form or a frame, and the
// form that the container belongs to, whose focus ring and Cancel button a control may take part
// in.
#pragma once

class Container;
class Form;
class Frame;

class ControlSite {
  public:
    // Both convert silently, so that a form's constructor lists its controls as a forms designer
    // does: each with the form or the frame it stands on, and its place.
    ControlSite(Form& form);
    ControlSite(Frame& frame);

    Container& container;
    Form& form;
};
