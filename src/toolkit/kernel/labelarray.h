// A control array of windowless labels: one set of handlers for all, told the element's Index.
#pragma once

#include "label.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class LabelArray {
  public:
    struct Design {
        float left, top, width, height;
    };

    // Creates element i from designs[i]; elements are painted in the order given.
    LabelArray(LabelSite& site, std::span<const Design> designs);
    LabelArray(const LabelArray&) = delete;
    LabelArray& operator=(const LabelArray&) = delete;

    Label& operator[](int index) { return *labels_.at(index); }
    const Label& operator[](int index) const { return *labels_.at(index); }
    int Count() const { return static_cast<int>(labels_.size()); }

    IndexedMouseHandler MouseDown;
    IndexedMouseHandler MouseMove;
    IndexedKeyHandler KeyDown;
    // What a screen reader calls element Index.
    std::function<std::string(short Index)> AccessibleName;
    // What a screen reader says of element Index after its name.
    std::function<std::string(short Index)> AccessibleDescription;

  private:
    std::vector<std::unique_ptr<Label>> labels_;
};
