// The client area that windowless labels are painted on, as a label sees it: what a label tells
// the place it stands in when it changes or takes the keyboard focus.
#pragma once

class Label;
class QRect;

class LabelSite {
  public:
    // A label looks different where it stands: a colour or a font.
    virtual void labelRestyled(const Label& label) = 0;
    // A label was set to what it already was: nothing looks different, but a screen reader
    // hears of labels in the order the form touched them.
    virtual void labelTouched(const Label& label) = 0;
    // A label changed its caption: it looks different where the old caption lay, `oldArea` in
    // the client area's logical pixels, and where its captionArea() now lies; what a screen
    // reader says of it may have changed too.
    virtual void labelChanged(const Label& label, const QRect& oldArea) = 0;
    // A label moved from (oldLeft, oldTop) in twips: both places look different, and what a
    // screen reader says of it may have changed too.
    virtual void labelMoved(const Label& label, float oldLeft, float oldTop) = 0;
    // A label asks for the keyboard focus.
    virtual void labelFocused(Label& label) = 0;

  protected:
    ~LabelSite() = default;
};
