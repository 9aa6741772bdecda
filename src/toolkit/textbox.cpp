// A multi-line, read-only text box whose lines are centred.
#include "textbox.h"

#include "qtfont.h"

#include <QTextEdit>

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
}

void TextBox::SetText(const std::string& text) {
    text_ = text;
    // The stored text keeps its CR LF pairs; the display needs one break per line.
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    static_cast<QTextEdit*>(widget())->setPlainText(shown);
}
