// Where a windowed control goes: the container that holds its widget, and the form it belongs to.
#include "controlsite.h"

#include "form.h"
#include "frame.h"

ControlSite::ControlSite(Form& form) : container(form), form(form) {}

// A frame stands on a form, or in a frame that does, and hands its form on to what it holds.
ControlSite::ControlSite(Frame& frame) : container(frame), form(frame.form()) {}
