// The window: a fixed client area in twips that paints its windowless labels, made with it and let
// go with it, routes the mouse and the keys to its labels and handlers, and holds the keyboard
// focus.
#pragma once

#include "container.h"
#include "font.h"
#include "keys.h"
#include "labelarray.h"
#include "labelsite.h"
#include "mouse.h"
#include "paintedlabels.h"

#include <QPoint>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class ClientArea;
class FocusRing;
class FormWindow;
class Menu;
class QPushButton;
class QWidget;
class ScreenReader;

class Form : public Container, public LabelSite {
  public:
    // The client area's size and the window's first position on the screen, in twips, and its
    // windowless labels, a control array made from their designs, the one made last on top.
    Form(float clientWidth, float clientHeight, float left, float top,
         std::span<const LabelArray::Design> labels);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // The window's position on the screen, in twips.
    float Left() const;
    float Top() const;
    void Move(float left, float top);

    // The form's windowless labels, which live as long as the form.
    LabelArray& Labels() { return labelArray_; }

    // The colour painted on the form's own surface at a client point (the background, a label's
    // back colour or caption), or -1 outside the client area. Windowed controls are not read.
    std::int32_t Point(float x, float y) const;

    // Raises Load, then shows the window.
    void Show();
    // The window's icon, as rows of an XPM image.
    void SetIcon(const char* const* xpm);
    // The font that windowed controls take by default.
    const Font& DefaultFont() const { return defaultFont_; }
    // What a screen reader calls the window; the caption stays empty.
    void SetAccessibleName(const std::string& name);
    // Shows lines of text in a box beside a label, on the screen alone, until the next key or
    // mouse press in the window; Point never reads it, and a new one takes the last one's place.
    void ShowTip(const Label& label, const std::string& text);
    // Gives a label the focus and has a screen reader read it anew, its name and then its
    // description, even where it had the focus already.
    void Announce(Label& label);
    // Shows a menu where the player asked for it: at the pointer after a right click, in the
    // middle of the control with the focus after a key.
    void PopupMenu(const Menu& menu);

    ClickHandler Load;
    ClickHandler DblClick;
    MouseHandler MouseDown;
    MouseHandler MouseMove;
    // The form hears every key first, as a classic form does with KeyPreview set, then the
    // control with the focus.
    KeyHandler KeyDown;
    // The player asks for the commands: a right click on the form or a label that the pointer
    // did not move in, the context menu key, or Shift+F10.
    ClickHandler ContextMenu;

    QWidget* host() const override;
    // The top-level window, frame included.
    QWidget* window() const;

    // The label with the keyboard focus, or null where the focus is elsewhere.
    const Label* ActiveLabel() const { return labels_.focused(); }
    // Whether the focus cue shows: from the player's first key until the next mouse press.
    bool keyboardCue() const;

    // For the toolkit's controls: the labels, where the keys go, and the Cancel button.
    const PaintedLabels& labels() const { return labels_; }
    FocusRing& focusRing() { return *ring_; }
    // Makes a push button the one that Escape clicks, or no longer that one.
    void setCancel(QPushButton* button, bool cancel);

    // The client area's events in the toolkit's terms, routed to the labels and the handlers.
    // A press (down) or a move at a client point in twips, for a label, or where that is null,
    // the form itself.
    void mouse(Label* target, bool down, short button, short shift, float x, float y);
    // A double-click on the background.
    void dblClick();
    // A menu of the form's, whose keys the form hears after its KeyDown.
    void addMenu(Menu& menu);
    // The player asked for the commands, at a point on the screen, with a key or the pointer.
    void contextMenu(QPoint at, bool byKey);
    // A key, which the form hears first, then its Cancel button where the key is Escape; true
    // where the form took the key and it goes no further.
    bool keyTakenByForm(short keyCode, short shift);
    // A key for the label with the focus; true where a label took it, false where no label has
    // the focus and the key goes on to the client area's parent.
    bool keyTakenByLabel(short keyCode, short shift);

  private:
    // Escape clicks the Cancel button where it shows; false where there is none to click.
    bool clickCancel();

    void labelRestyled(const Label& label) override;
    void labelTouched(const Label& label) override;
    void labelChanged(const Label& label, const QRect& oldArea) override;
    void labelMoved(const Label& label, float oldLeft, float oldTop) override;
    void labelFocused(Label& label) override;

    float clientWidth_;
    float clientHeight_;
    Font defaultFont_;
    PaintedLabels labels_;
    // The labels go after the window and the screen reader, which speak of them to the end.
    LabelArray labelArray_;
    // The button belongs to its container, which may let it go while it is still the one.
    QPointer<QPushButton> cancel_;
    std::vector<const Menu*> menus_;
    // Where the player last asked for the commands, on the screen.
    QPoint contextAt_;
    bool contextByKey_ = false;
    // Both outlive the window, whose client area they speak for and keep the focus of, and
    // which hears of the focus as it goes.
    std::unique_ptr<ScreenReader> reader_;
    std::unique_ptr<FocusRing> ring_;
    std::unique_ptr<FormWindow> window_;
    // A child of the window, so it lives exactly as long as window_, which the form lets go
    // last of all; the form's calls on it all come before that.
    ClientArea* clientArea_ = nullptr;
};
