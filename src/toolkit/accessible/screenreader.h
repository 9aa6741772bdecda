// What a screen reader hears of the form's windowless labels: which accessible object stands for
// which label, and the events that AT-SPI clients need when a label moves, is renamed, takes
// the focus, or goes with the form. The form calls it; it reads the labels it is handed and calls
// nothing above it.
#pragma once

#include <string>
#include <vector>

class Label;
class PaintedLabels;
class QAccessibleInterface;
class QObject;

class ScreenReader {
  public:
    // Speaks for the labels of one client area, for as long as it lives.
    explicit ScreenReader(const PaintedLabels& labels);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // The reader that speaks for a client area, or null for any other object.
    static ScreenReader* of(const QObject* clientArea);
    const PaintedLabels& labels() const { return labels_; }
    // The object that stands for a label, made when first asked for.
    QAccessibleInterface* accessibleOf(const Label& label);

    // The form's labels are going, all at once with the form: a client hears that each object
    // is gone.
    void labelsGone();
    // A label moved or changed its caption; a client hears of it once the event is done, and of
    // any other label whose description says something new since.
    void labelChanged(const Label& label);
    // Tells a client that the label with the focus has it, at once or once the event is done.
    void announceFocus();
    void announceFocusLater();
    // Has a client read the label with the focus anew, name and description, once the event is
    // done, as when the focus lands on it.
    void announceAnew(const Label& label);

  private:
    // The accessible object that stands for a label, by its id in Qt's registry, and what a
    // client was last told of the label's name, description and place.
    struct LabelObject {
        const Label* label;
        unsigned id;
        std::string name, description;
        float left, top;
    };
    LabelObject* objectOf(const Label& label);
    void announceChanges();
    void announce(LabelObject& object);
    void replace(LabelObject& object);

    const PaintedLabels& labels_;
    std::vector<LabelObject> objects_;
    std::vector<const Label*> changed_;
    // The labels to be read anew, among those changed.
    std::vector<const Label*> anew_;
};
