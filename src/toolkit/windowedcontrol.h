// What every windowed control shares: geometry in twips within its container, and visibility.
#pragma once

class QWidget;

class WindowedControl {
  public:
    virtual ~WindowedControl() = default;
    WindowedControl(const WindowedControl&) = delete;
    WindowedControl& operator=(const WindowedControl&) = delete;

    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void Move(float left, float top);

    // The control's own flag: a control inside a hidden frame still reads as visible.
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    // Brings the control in front of its siblings.
    void ZOrder();

    QWidget* widget() const { return widget_; }

  protected:
    // The container owns the widget; the control only steers it.
    WindowedControl(QWidget* widget, float left, float top, float width, float height);

  private:
    QWidget* widget_;
    bool visible_ = true;
};
