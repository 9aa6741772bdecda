// A multi-line, read-only text box whose lines are centred.
#include "textbox.h"

#include "qtfont.h"
#include "showorreaderwatcher.h"

#include <QAccessible>
#include <QTextEdit>

namespace {

// A read-only text whose caret, which the arrow keys move so that the text can be read line by
// line, shows only while the focus cue does.
class Edit : public QTextEdit {
  public:
    explicit Edit(QWidget* parent) : QTextEdit(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        // The cue is a flag on the window, which the focus ring sets and then repaints every
        // control, this one included.
        const int width = window()->testAttribute(Qt::WA_KeyboardFocusChange) ? 1 : 0;
        if (cursorWidth() != width) setCursorWidth(width);
        QTextEdit::paintEvent(event);
    }
};

} // namespace

TextBox::TextBox(Container& parent, float left, float top, float width, float height,
                 const Font& font)
    : WindowedControl(parent, left, top, width, height) {
    // The box is made late: the help panel that holds it starts hidden, and a text box is the
    // costliest control to make.
    makeWhenNeeded([this, font](QWidget* host) { return makeEdit(host, font); });
}

TextBox::~TextBox() {
    delete watcher_;
}

QTextEdit* TextBox::makeEdit(QWidget* host, const Font& font) {
    auto* edit = new Edit(host);
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setCursorWidth(0);
    edit->setFont(toQFont(font));
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->document()->setDocumentMargin(2);
    edit->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    watcher_ = new ShowOrReaderWatcher(edit, [this, edit] { fillDocument(edit); });
    if (QAccessible::isActive()) fillDocument(edit);
    return edit;
}

void TextBox::SetText(const std::string& text) {
    text_ = text;
    // A hidden box lays out its text when it first shows, not at every change: the help panel
    // starts hidden, and its text is built line by line while the window loads. With a screen
    // reader it is laid out while still hidden: new text in a box that has just taken the focus
    // moves the reader there without a word.
    documentStale_ = true;
    if (!made()) return;
    auto* edit = static_cast<QTextEdit*>(widget());
    if (edit->isVisible() || QAccessible::isActive()) fillDocument(edit);
}

void TextBox::fillDocument(QTextEdit* edit) {
    if (!documentStale_) return;
    documentStale_ = false;
    // The stored text keeps its CR LF pairs; the display needs one break per line.
    QString shown = QString::fromStdString(text_);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    edit->setPlainText(shown);
}
