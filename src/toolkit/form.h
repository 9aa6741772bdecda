// The window: a fixed client area in twips that paints its windowless labels and routes the mouse.
#pragma once

#include "container.h"
#include "font.h"
#include "mouse.h"

#include <cstdint>
#include <memory>
#include <vector>

class Label;
class QPainter;
class QImage;
class QPointF;
class FormWindow;
class Surface;

class Form : public Container {
  public:
    // The client area's size and the window's first position on the screen, in twips.
    Form(float clientWidth, float clientHeight, float left, float top);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The window's position on the screen, in twips.
    float Left() const;
    float Top() const;
    void Move(float left, float top);

    // The colour painted on the form's own surface at a client point (the background, a label's
    // back colour or caption), or -1 outside the client area. Windowed controls are not read.
    std::int32_t Point(float x, float y) const;

    // Raises Load, then shows the window.
    void Show();
    // The window's icon, as rows of an XPM image.
    void SetIcon(const char* const* xpm);
    // The font that windowed controls take by default.
    const Font& DefaultFont() const { return defaultFont_; }

    ClickHandler Load;
    ClickHandler DblClick;
    MouseHandler MouseDown;
    MouseHandler MouseMove;

    QWidget* host() const override;
    // The top-level window, frame included.
    QWidget* window() const;

  private:
    friend class Label;
    friend class Surface;

    void addLabel(Label* label);
    void removeLabel(Label* label);
    // Called on every change that alters the painted surface.
    void invalidate();
    void paint(QPainter& painter) const;
    Label* labelAt(float x, float y) const;
    // A point on the screen in client pixels, against the position that Left and Top report.
    QPointF clientPoint(QPointF global) const;
    // Gives a drag of the background that began at `pressedAt` on the screen to the window
    // system's own interactive move where the window system, not the program, places windows;
    // false where the program moves it.
    bool handOverDrag(QPointF pressedAt);

    float clientWidth_;
    float clientHeight_;
    Font defaultFont_;
    std::vector<Label*> labels_;
    std::unique_ptr<FormWindow> window_;
    Surface* surface_;
    mutable std::unique_ptr<QImage> snapshot_;
    mutable bool snapshotStale_ = true;
    // Decided when the window shows: whether only the window system can move it.
    bool compositorPlacesWindow_ = false;
};
