// The windowless labels of a client area, and which of them holds the keyboard focus.
#include "paintedlabels.h"

#include "label.h"

#include <QWidget>
#include <algorithm>

void PaintedLabels::add(Label* label) {
    labels_.push_back(label);
}

void PaintedLabels::remove(Label* label) {
    std::erase(labels_, label);
    if (focusLabel_ == label) focusLabel_ = nullptr;
}

Label* PaintedLabels::at(float x, float y) const {
    const auto top = std::find_if(labels_.rbegin(), labels_.rend(),
                                  [&](const Label* l) { return l->contains(x, y); });
    return top == labels_.rend() ? nullptr : *top;
}

const Label* PaintedLabels::focused() const {
    return clientArea_ && clientArea_->hasFocus() ? focusLabel_ : nullptr;
}
