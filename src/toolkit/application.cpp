// The program's event loop, and ending the program.
#include "application.h"

#include "colour.h"
#include "font.h"
#include "qtfont.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool ended = false;
const char* programName = "program";

// While Qt opens the display, its complaints give way to one line of our own, and a display
// that can't be opened ends the program with status 1 instead of an abort.
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr,
                     "%s: cannot open a display (DISPLAY is %s%s%s): a graphical session is "
                     "needed\n",
                     programName, display ? "\"" : "", display ? display : "not set",
                     display ? "\"" : "");
        std::_Exit(1);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

Application::Application(int& argc, char** argv, const char* desktopEntry) {
    if (argc > 0 && argv[0]) {
        const char* slash = std::strrchr(argv[0], '/');
        programName = slash ? slash + 1 : argv[0];
    }
    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    app_ = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopEntry));
    ApplyClassicLook();
}

Application::~Application() = default;

int Application::Run() {
    const int status = QApplication::exec();
    // Qt 6.4's Wayland client now and then deadlocks while it takes its connection down, its
    // event thread stuck in a read that nothing wakes. The windows are gone by now and there is
    // nothing left to save, so on Wayland the program ends here and the system cleans up.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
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
    // The same light look on every desktop, whatever its theme.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QPalette p(colour::face());
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Button, colour::face());
    QApplication::setPalette(p);
    // The forms' default font for every control that sets none of its own. It also spares Qt
    // resolving the desktop's generic sans-serif, a search of every installed font.
    QApplication::setFont(toQFont(Font{}));
}
