// What a screen reader hears of the form's windowless labels: which accessible object stands for
// which label, and the events that AT-SPI clients need when a label moves, is renamed, takes
// the focus, comes or goes. The form calls it; it reads the labels and calls nobody back.
#pragma once

#include <string>
#include <vector>

class Label;
class QAccessibleInterface;
class QWidget;

class ScreenReader {
  public:
    // Reads the form's own labels, in the order it paints them, and the label that holds the focus
    // while the client area has it.
    ScreenReader(const std::vector<Label*>& labels, Label* const& focusLabel);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // The client area whose labels this speaks for, set once as it is made.
    void attach(QWidget* surface) { surface_ = surface; }
    QWidget* surface() const { return surface_; }

    // The form's hooks: a label is going, once the form has let go of it.
    void labelRemoved(const Label& label);
    // A label moved or changed its caption; a client hears of it once the event is done.
    void labelChanged(const Label& label);
    // Tells a client that the label with the focus has it, at once or once the event is done.
    void announceFocus();
    void announceFocusLater();

    // What the accessible objects read.
    const std::vector<Label*>& labels() const { return labels_; }
    // The label with the keyboard focus, or null where the focus is elsewhere.
    const Label* focusedLabel() const;
    // The object that stands for a label, made when first asked for.
    QAccessibleInterface* accessibleOf(const Label& label);
    // The name the form gives a label, or else its caption.
    static std::string nameOf(const Label& label);

  private:
    // What a client was last told of a label that it has asked about.
    struct Told {
        const Label* label;
        unsigned id;
        std::string name;
        float left, top;
    };
    std::vector<Told>::iterator find(const Label& label);
    Told* told(const Label& label);
    void announceChanges();
    void announce(Told& told);
    void replace(Told& told);

    QWidget* surface_ = nullptr;
    const std::vector<Label*>& labels_;
    Label* const& focusLabel_;
    std::vector<Told> told_;
    std::vector<const Label*> changed_;
};
