// Where the keyboard focus goes: round the ring of the form's labels and windowed controls with
// Tab and Shift+Tab, into a container as it shows and back as it hides, and whether the focus cue
// shows, from the player's first key until the next mouse press.
#pragma once

#include <QtCore/qnamespace.h>
#include <vector>

class Label;
class PaintedLabels;
class QWidget;
class ScreenReader;

class FocusRing {
  public:
    // The ring of the window's client area and its labels; the reader hears where the focus goes.
    FocusRing(QWidget& window, QWidget& clientArea, PaintedLabels& labels, ScreenReader& reader);

    // Tab and Shift+Tab: the next or previous stop of the ring that holds the focus. The form's
    // ring is its labels in reading order of where they stand now, then its windowed controls;
    // a container that holds the focus keeps Tab among its own controls. False where the ring
    // has no stop.
    bool next(bool forward);
    // Gives the focus to the first label made that is a tab stop, wherever it stands now: where
    // the keys start, and where they go back to when the control that had them is gone.
    void focusFirstLabel();
    // Gives the focus to the first stop within a container that has just shown.
    void focusInto(QWidget* container);
    // Gives the focus back to a control as a container hides, or where that control no longer
    // shows, to the first label.
    void focusBack(QWidget* control);
    // The label that holds the focus while the client area has it, given it by a key or not.
    void focusLabel(Label* label, bool byKeyboard);
    // A pressed label takes the keys too, unless a container on the client area holds them.
    void focusPressed(Label* label);
    // The client area has just taken the focus, for the label that holds it there.
    void clientAreaFocused();

    // Whether the focus cue shows.
    bool cue() const;
    void setCue(bool shown);

  private:
    // Where Tab goes: a label on the client area, or a windowed control.
    struct Stop {
        Label* label;
        QWidget* widget;
    };
    // The stops of the form's own ring, or of a container's.
    std::vector<Stop> stops(QWidget* scope) const;
    // The container control of the client area that holds the focus, such as an open frame, or
    // null where the focus is on the client area or a control of its own.
    QWidget* scope() const;
    void focusStop(const Stop& stop, Qt::FocusReason reason);
    // Moves the focus to a widget and leaves the focus cue as it was.
    void giveFocus(QWidget* widget, Qt::FocusReason reason);

    // The form's own: it makes the ring after its window and its reader and lets it go after
    // the window, whose widgets are all that call the ring once the form no longer does.
    QWidget& window_;
    QWidget& clientArea_;
    PaintedLabels& labels_;
    ScreenReader& reader_;
};
