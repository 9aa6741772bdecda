// The window: a fixed client area in twips that paints its windowless labels, routes the mouse and
// the keys, and moves the keyboard focus among its controls.
#pragma once

#include "container.h"
#include "font.h"
#include "keys.h"
#include "mouse.h"

#include <QtCore/qnamespace.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CommandButton;
class Label;
class QPainter;
class QImage;
class QPointF;
class FormWindow;
class ScreenReader;
class Surface;
class QWidget;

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
    // What a screen reader calls the window; the caption stays empty.
    void SetAccessibleName(const std::string& name);

    ClickHandler Load;
    ClickHandler DblClick;
    MouseHandler MouseDown;
    MouseHandler MouseMove;
    // The form hears every key first, as a classic form does with KeyPreview set, then the
    // control with the focus.
    KeyHandler KeyDown;

    QWidget* host() const override;
    Form& form() override { return *this; }
    // The top-level window, frame included.
    QWidget* window() const;

    // Tab and Shift+Tab: the next or previous stop of the ring that holds the focus. The form's
    // ring is its labels in reading order of where they stand now, then its windowed controls;
    // a frame that holds the focus keeps Tab among its own controls.
    bool focusNext(bool forward);
    // Gives the focus to the first label made that is a tab stop, wherever it stands now: where
    // the keys start, and where they go back to when the control that had them is gone.
    void focusFirstLabel();
    // Gives the focus to the first stop within a container that has just shown.
    void focusInto(QWidget* container);
    // Gives the focus back to a control as a container hides, or where that control no longer
    // shows, to the first label.
    void focusBack(QWidget* control);
    // The label with the keyboard focus, or null where the focus is elsewhere.
    const Label* ActiveLabel() const;
    // Whether the focus cue shows: from the player's first key until the next mouse press.
    bool keyboardCue() const;
    void setKeyboardCue(bool shown);

  private:
    friend class CommandButton;
    friend class Label;
    friend class Surface;

    void addLabel(Label* label);
    void removeLabel(Label* label);
    // Called on every change that alters the painted surface.
    void invalidate();
    void paint(QPainter& painter) const;
    Label* labelAt(float x, float y) const;
    // The container control of the client area that holds the focus, such as an open frame, or
    // null where the focus is on the surface or a control of its own.
    QWidget* focusScope() const;
    // Escape clicks the Cancel button where it shows; false where there is none to click.
    bool clickCancel();
    // Where Tab goes: a label on the form's surface, or a windowed control.
    struct TabStop {
        Label* label;
        QWidget* widget;
    };
    // The stops of the form's own ring, or of a container's, in the order Tab visits them.
    std::vector<TabStop> tabRing(QWidget* scope) const;
    void focusStop(const TabStop& stop, Qt::FocusReason reason);
    // Moves the focus to a widget and leaves the focus cue as it was.
    void giveFocus(QWidget* widget, Qt::FocusReason reason);
    // The label that holds the focus while the client area has it.
    void focusLabel(Label* label, bool byKeyboard);
    // A label moved or changed its caption.
    void labelChanged(const Label& label);
    // A point on the screen in client pixels, against the position that Left and Top report.
    QPointF clientPoint(QPointF global) const;
    // Gives a drag of the background that began at `pressedAt` on the screen to the window
    // system's own interactive move where the window system, not the program, places windows;
    // false where the program moves it.
    bool handOverDrag(QPointF pressedAt);
    // The release of a drag handed over reached the program: the window system never took it.
    void handOverEnded();

    float clientWidth_;
    float clientHeight_;
    Font defaultFont_;
    std::vector<Label*> labels_;
    Label* focusedLabel_ = nullptr;
    CommandButton* cancel_ = nullptr;
    // Outlives the window, whose client area it speaks for.
    std::unique_ptr<ScreenReader> reader_;
    std::unique_ptr<FormWindow> window_;
    Surface* surface_;
    mutable std::unique_ptr<QImage> snapshot_;
    mutable bool snapshotStale_ = true;
    // Decided when the window shows: whether only the window system can move it.
    bool compositorPlacesWindow_ = false;
};
