// A second floor: one fixed-size window that draws one line of text, so it loads the fonts.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("0"), nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(300, 375);
    window.show();
    return app.exec();
}
