// A multi-line, read-only text box whose lines are centred.
#include "textbox.h"

#include "qtfont.h"

#include <QAccessible>
#include <QEvent>
#include <QTextEdit>
#include <functional>

namespace {

// Calls back when the widget it watches is about to show, and when a screen reader comes.
class DocumentFiller : public QObject, public QAccessible::ActivationObserver {
  public:
    DocumentFiller(QWidget* widget, std::function<void()> fill)
        : QObject(widget), fill_(std::move(fill)) {
        widget->installEventFilter(this);
        QAccessible::installActivationObserver(this);
    }
    ~DocumentFiller() override { QAccessible::removeActivationObserver(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) fill_();
        return false;
    }
    void accessibilityActiveChanged(bool active) override {
        if (active) fill_();
    }

  private:
    std::function<void()> fill_;
};

} // namespace

TextBox::TextBox(Container& parent, float left, float top, float width, float height,
                 const Font& font)
    : WindowedControl(new QTextEdit(parent.host()), left, top, width, height) {
    auto* edit = static_cast<QTextEdit*>(widget());
    edit->setReadOnly(true);
    // A caret that the arrow keys move, so that the text can be read line by line; it shows only
    // while the focus cue does.
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setCursorWidth(0);
    edit->setFont(toQFont(font));
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->document()->setDocumentMargin(2);
    edit->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    new DocumentFiller(edit, [this] { fillDocument(); });
}

void TextBox::SetText(const std::string& text) {
    text_ = text;
    // A hidden box lays out its text when it first shows, not at every change: the help panel
    // starts hidden, and its text is built line by line while the window loads. With a screen
    // reader it is laid out while still hidden: new text in a box that has just taken the focus
    // moves the reader there without a word.
    documentStale_ = true;
    if (widget()->isVisible() || QAccessible::isActive()) fillDocument();
}

void TextBox::fillDocument() {
    if (!documentStale_) return;
    documentStale_ = false;
    // The stored text keeps its CR LF pairs; the display needs one break per line.
    QString shown = QString::fromStdString(text_);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    static_cast<QTextEdit*>(widget())->setPlainText(shown);
}
