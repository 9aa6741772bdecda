// The top-level window: no title bar, a fixed size, and a thin raised frame drawn around the
// client area. Tab and Shift+Tab within it are the form's to answer.
#pragma once

#include <QWidget>
#include <functional>

class FormWindow : public QWidget {
  public:
    // The frame's width in logical pixels on each side of the client area.
    static constexpr int border = 2;

    FormWindow(QSize clientSize, std::function<bool(bool forward)> tab);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Every widget in the window passes Tab up to here.
    bool focusNextPrevChild(bool next) override;

  private:
    std::function<bool(bool forward)> tab_;
};
