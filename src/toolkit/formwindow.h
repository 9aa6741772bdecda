// The top-level window: no title bar, a fixed size, and a thin raised frame drawn around the
// client area.
#pragma once

#include <QWidget>

class FormWindow : public QWidget {
  public:
    // The frame's width in logical pixels on each side of the client area.
    static constexpr int border = 2;

    explicit FormWindow(QSize clientSize);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
