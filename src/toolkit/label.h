// A windowless label: a rectangle with a back colour and a caption, painted on the form's
// surface and hit-tested by the form.
#pragma once

#include "font.h"
#include "mouse.h"

#include <cstdint>
#include <memory>
#include <string>

class Form;
class QPainter;
class CaptionLayout;

class Label {
  public:
    Label(Form& form, float left, float top, float width, float height);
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

    MouseHandler MouseDown;
    MouseHandler MouseMove;

  private:
    friend class Form;

    bool contains(float x, float y) const;
    void paint(QPainter& painter) const;

    Form& form_;
    float left_, top_, width_, height_;
    std::int32_t backColor_ = 0xF0F0F0;
    std::int32_t foreColor_ = 0x000000;
    std::string caption_;
    Font font_;
    // The caption laid out once per change of text or font, not on every paint.
    mutable std::unique_ptr<CaptionLayout> layout_;
};
