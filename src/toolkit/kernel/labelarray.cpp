// A control array of windowless labels: one set of handlers for all, told the element's Index.
#include "labelarray.h"

LabelArray::LabelArray(LabelSite& site, std::span<const Design> designs) {
    for (const Design& d : designs) {
        const short index = static_cast<short>(labels_.size());
        auto label = std::make_unique<Label>(site, d.left, d.top, d.width, d.height);
        label->MouseDown = [this, index](short button, short shift, float x, float y) {
            if (MouseDown) MouseDown(index, button, shift, x, y);
        };
        label->MouseMove = [this, index](short button, short shift, float x, float y) {
            if (MouseMove) MouseMove(index, button, shift, x, y);
        };
        label->KeyDown = [this, index](short keyCode, short shift) {
            if (KeyDown) KeyDown(index, keyCode, shift);
        };
        label->AccessibleName = [this, index] {
            return AccessibleName ? AccessibleName(index) : std::string();
        };
        label->AccessibleDescription = [this, index] {
            return AccessibleDescription ? AccessibleDescription(index) : std::string();
        };
        labels_.push_back(std::move(label));
    }
}
