// The windowless labels of a client area, and which of them holds the keyboard focus.
#include "paintedlabels.h"

#include "label.h"

#include <QWidget>
#include <algorithm>

void PaintedLabels::setClientArea(QWidget* clientArea) {
    clientArea_ = clientArea;
}

QWidget* PaintedLabels::clientArea() const {
    return clientArea_;
}

void PaintedLabels::add(Label* label) {
    // A label is made once: twice in the list, it would be painted and hit-tested twice.
    Q_ASSERT(std::find(labels_.begin(), labels_.end(), label) == labels_.end());
    labels_.push_back(label);
}

void PaintedLabels::clear() {
    labels_.clear();
    focusLabel_ = nullptr;
}

Label* PaintedLabels::at(float x, float y) const {
    const auto top = std::find_if(labels_.rbegin(), labels_.rend(),
                                  [&](const Label* l) { return l->contains(x, y); });
    return top == labels_.rend() ? nullptr : *top;
}

const Label* PaintedLabels::focused() const {
    return clientArea_ && clientArea_->hasFocus() ? focusLabel_ : nullptr;
}
