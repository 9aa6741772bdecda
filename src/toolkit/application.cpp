// The program's event loop, and ending the program.
#include "application.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

namespace {
bool ended = false;
}

Application::Application(int& argc, char** argv) {
    app_ = std::make_unique<QApplication>(argc, argv);
    ApplyClassicLook();
}

Application::~Application() = default;

int Application::Run() {
    return QApplication::exec();
}

void End() {
    ended = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

bool Ended() {
    return ended;
}

void ApplyClassicLook() {
    // A dark desktop theme must not turn the board black: black reads as a piece.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QPalette p(QColor(240, 240, 240));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Button, QColor(240, 240, 240));
    QApplication::setPalette(p);
}
