// Anything that holds windowed controls: the form's client area or a frame.
#pragma once

class QWidget;

class Container {
  public:
    virtual ~Container() = default;
    // The Qt widget that the children of this container live in.
    virtual QWidget* host() const = 0;
};
