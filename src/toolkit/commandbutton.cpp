// A push button with a caption and a Click event.
#include "commandbutton.h"

#include "application.h"
#include "qtfont.h"

#include <QPushButton>

CommandButton::CommandButton(Container& parent, float left, float top, float width, float height,
                             const std::string& caption, const Font& font)
    : WindowedControl(new QPushButton(QString::fromStdString(caption), parent.host()), left, top,
                      width, height) {
    auto* button = static_cast<QPushButton*>(widget());
    button->setFont(toQFont(font));
    // The game is played with the mouse alone; a focus frame would only clutter the captions.
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        if (Click && !Ended()) Click();
    });
}

std::string CommandButton::Caption() const {
    return static_cast<QPushButton*>(widget())->text().toStdString();
}
