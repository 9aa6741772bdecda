// A second floor for a slide: the bare window that moves a square, and besides counts the moves in
// large bold digits in a box of its own, repainted in the same paint as the square, as a program
// that shows a move counter would draw it with Qt's text alone.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

class CountWindow : public QWidget {
  public:
    CountWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setFixedSize(300, 375);
        setAttribute(Qt::WA_OpaquePaintEvent);
        font_.setPixelSize(32);
        font_.setBold(true);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(240, 240, 240));
        painter.fillRect(countBox_, QColor(128, 0, 0));
        painter.setFont(font_);
        painter.drawText(countBox_, Qt::AlignCenter, QString::number(count_));
        painter.fillRect(square_, QColor(128, 128, 0));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        update(square_);
        square_.moveCenter(event->position().toPoint());
        update(square_);
        ++count_;
        update(countBox_);
    }

  private:
    QRect square_{10, 10, 65, 65};
    // The count's box lies above the row that the square is dragged along.
    QRect countBox_{10, 10, 138, 138};
    QFont font_;
    int count_ = 0;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CountWindow window;
    window.show();
    return app.exec();
}
