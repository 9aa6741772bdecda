// The windowless labels of a client area in the order they are painted, and the label that holds
// the keyboard focus while the client area has it: what the form keeps of its labels, and all
// that a screen reader is handed to describe them.
#pragma once

#include <QPointer>
#include <vector>

class Label;
class QWidget;

class PaintedLabels {
  public:
    // The widget that the labels are painted on, set once as it is made; null once it has gone.
    void setClientArea(QWidget* clientArea);
    QWidget* clientArea() const;

    // Every label, the one painted last (on top) last.
    const std::vector<Label*>& all() const { return labels_; }
    void add(Label* label);
    // The form lets go of all its labels at once, as it goes.
    void clear();
    // The label on top at a client point in twips, or null over the background.
    Label* at(float x, float y) const;

    // The label that takes the keys whenever the client area has the focus.
    Label* focusLabel() const { return focusLabel_; }
    void setFocusLabel(Label* label) { focusLabel_ = label; }
    // The label with the keyboard focus: the focus label while the client area has the focus,
    // otherwise none.
    const Label* focused() const;

  private:
    // The window owns the client area, and goes before the labels that the form keeps here.
    QPointer<QWidget> clientArea_;
    std::vector<Label*> labels_;
    Label* focusLabel_ = nullptr;
};
