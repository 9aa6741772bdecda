// The floor for a slide: a bare Qt window of the game's size that moves a square to the pointer
// at each move with a button held, and repaints only where the square was and where it is.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

class SlideWindow : public QWidget {
  public:
    SlideWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setFixedSize(300, 375);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(240, 240, 240));
        painter.fillRect(square_, QColor(128, 128, 0));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        update(square_);
        square_.moveCenter(event->position().toPoint());
        update(square_);
    }

  private:
    QRect square_{10, 10, 65, 65};
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SlideWindow window;
    window.show();
    return app.exec();
}
