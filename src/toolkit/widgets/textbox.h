// A multi-line, read-only text box whose lines are centred.
#pragma once

#include "container.h"
#include "font.h"
#include "windowedcontrol.h"

#include <QPointer>
#include <string>

class QTextEdit;
class ShowOrReaderWatcher;

class TextBox : public WindowedControl {
  public:
    TextBox(Container& parent, float left, float top, float width, float height, const Font& font);
    ~TextBox() override;

    // The text exactly as it was set, line breaks as CR LF.
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);

  private:
    QTextEdit* makeEdit(QWidget* host, const Font& font);
    // Puts the text into the widget's document if it changed since the box last showed.
    void fillDocument(QTextEdit* edit);

    std::string text_;
    bool documentStale_ = true;
    // Fills the document as the box shows; it calls back into this box, so goes with it.
    QPointer<ShowOrReaderWatcher> watcher_;
};
