// A windowless label: a rectangle with a back colour and a caption, painted on the form's client
// area and hit-tested there. It can hold the keyboard focus, and a screen reader sees it as an
// object of its own.
#pragma once

#include "font.h"
#include "keys.h"
#include "mouse.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class LabelSite;
class QPainter;
class QPointF;
class QRect;
class QTextLayout;

class Label {
  public:
    // The label stands in `site`, the form's client area, which makes it and lets it go last.
    Label(LabelSite& site, float left, float top, float width, float height);
    ~Label();
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetLeft(float left) { Move(left, top_); }
    void SetTop(float top) { Move(left_, top); }
    // Moves the label; its size stays.
    void Move(float left, float top);

    std::int32_t BackColor() const { return backColor_; }
    void SetBackColor(std::int32_t colour);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    void SetFont(const Font& font);

    // Whether Tab stops at the label; a classic label is passed over.
    bool TabStop = false;
    // Gives the label the keyboard focus; its KeyDown hears the keys from then on.
    void SetFocus();

    MouseHandler MouseDown;
    MouseHandler MouseMove;
    KeyHandler KeyDown;
    // What a screen reader calls the label, asked again whenever the label moves or changes.
    std::function<std::string()> AccessibleName;
    // What a screen reader says of the label after its name, asked again whenever any label of
    // the form moves or changes; empty for nothing.
    std::function<std::string()> AccessibleDescription;

    // What the toolkit asks of the label, beyond the handlers above.
    // What a screen reader calls the label: the name AccessibleName gives, or else its caption.
    std::string spokenName() const;
    // What a screen reader says after the name: what AccessibleDescription gives, or nothing.
    std::string spokenDescription() const;
    // Whether a client point in twips lies on the label.
    bool contains(float x, float y) const;
    void paint(QPainter& painter) const;
    // Where the label stands, and where its caption's ink may lie, in the client area's logical
    // pixels.
    QRect area() const;
    QRect captionArea() const;
    // The keyboard focus, drawn over the label on the screen alone.
    void paintFocusCue(QPainter& painter) const;

  private:
    // The caption as Qt lays it out, in lines as a classic label breaks it.
    const QTextLayout& layout() const;
    // Where a line of the caption is drawn, in the client area's logical pixels.
    QPointF lineOrigin(int line) const;

    LabelSite& site_;
    float left_, top_, width_, height_;
    std::int32_t backColor_ = 0xF0F0F0;
    std::string caption_;
    Font font_;
    // The caption laid out once per change of text or font, not on every paint.
    mutable std::unique_ptr<QTextLayout> layout_;
};
