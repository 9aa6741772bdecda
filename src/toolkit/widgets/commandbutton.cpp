// A push button with a caption and a Click event, pressed with the mouse, or with Space or Enter
// once Tab has brought the focus to it.
#include "commandbutton.h"

#include "application.h"
#include "focuscue.h"
#include "form.h"
#include "qtfont.h"

#include <QPushButton>

namespace {

// A push button that shows the same focus cue as the pieces, once the player uses the keys.
class Button : public QPushButton {
  public:
    Button(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
        QPainter painter(this);
        // On the button's own edge, clear of its caption.
        paintFocusCue(painter, rect(), 1.5);
    }
};

} // namespace

CommandButton::CommandButton(ControlSite site, float left, float top, float width, float height,
                             const std::string& caption, const Font& font)
    : WindowedControl(new Button(QString::fromStdString(caption), site.container.host()), left, top,
                      width, height),
      form_(site.form) {
    auto* button = static_cast<QPushButton*>(widget());
    button->setFont(toQFont(font));
    // Tab reaches the button, a click doesn't take the focus from where the keys left it.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(true);
    QObject::connect(button, &QPushButton::clicked, &clicks_, [this] {
        if (Click && !Ended()) Click();
    });
}

std::string CommandButton::Caption() const {
    return static_cast<QPushButton*>(widget())->text().toStdString();
}

void CommandButton::SetCancel(bool cancel) {
    form_.setCancel(static_cast<QPushButton*>(widget()), cancel);
}
