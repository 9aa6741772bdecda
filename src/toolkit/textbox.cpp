// A multi-line, read-only text box whose lines are centred.
#include "textbox.h"

#include "qtfont.h"

#include <QEvent>
#include <QTextEdit>
#include <functional>

namespace {

// Calls back each time the widget it watches is about to show.
class ShowWatcher : public QObject {
  public:
    ShowWatcher(QWidget* widget, std::function<void()> onShow)
        : QObject(widget), onShow_(std::move(onShow)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) onShow_();
        return false;
    }

  private:
    std::function<void()> onShow_;
};

} // namespace

TextBox::TextBox(Container& parent, float left, float top, float width, float height,
                 const Font& font)
    : WindowedControl(new QTextEdit(parent.host()), left, top, width, height) {
    auto* edit = static_cast<QTextEdit*>(widget());
    edit->setReadOnly(true);
    edit->setFont(toQFont(font));
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->document()->setDocumentMargin(2);
    edit->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    new ShowWatcher(edit, [this] { fillDocument(); });
}

void TextBox::SetText(const std::string& text) {
    text_ = text;
    // A hidden box lays out its text when it first shows, not at every change: the help panel
    // starts hidden, and its text is built line by line while the window loads.
    documentStale_ = true;
    if (widget()->isVisible()) fillDocument();
}

void TextBox::fillDocument() {
    if (!documentStale_) return;
    documentStale_ = false;
    // The stored text keeps its CR LF pairs; the display needs one break per line.
    QString shown = QString::fromStdString(text_);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    static_cast<QTextEdit*>(widget())->setPlainText(shown);
}
