// The program's event loop, and ending the program.
#include "application.h"

#include "colour.h"
#include "font.h"
#include "qtfont.h"
#include "translation.h"
#include "windowsystem.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Sanitizer builds check for leaks at exit, which _Exit skips: they check before it instead.
#if defined(__SANITIZE_ADDRESS__)
#define LEAK_CHECK_BEFORE_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define LEAK_CHECK_BEFORE_EXIT 1
#endif
#endif
#ifdef LEAK_CHECK_BEFORE_EXIT
#include <sanitizer/lsan_interface.h>
#endif

namespace {

bool ended = false;
const char* programName = "program";
// The platforms that Qt tried and could not start, in order, while it opens the display.
QStringList failedPlatforms;
// The platforms asked for that Qt has no plugin of, and the ones it has.
QStringList unknownPlatforms;
QString knownPlatforms;
// What Qt said meanwhile, printed once a display is open; when none is, one line says why.
QStringList startupWarnings;

// A message's words in the player's language, as Qt's strings.
QString words(const std::string& translated) {
    return QString::fromStdString(translated);
}

// An environment variable and its value, for a message.
QString variable(const char* name) {
    const char* value = std::getenv(name);
    //: An environment variable (%1) and its value (%2), quoted.
    return value ? words(Translate("Application", "%1 is \"%2\""))
                       .arg(QLatin1String(name), QString::fromLocal8Bit(value))
                 //: An environment variable (%1) that has no value. A language whose
                 //: participle agrees with a noun may add its word for "variable" before the
                 //: name ("la variable %1 n'est pas définie"), so that it has one to agree with.
                 : words(Translate("Application", "%1 is not set")).arg(QLatin1String(name));
}

// The platforms' names as the line quotes them, each in double quotes, a comma between two.
QString quotedNames(const QStringList& platforms) {
    QStringList quoted;
    for (const QString& platform : platforms)
        quoted << u'"' + platform + u'"';
    return quoted.join(QLatin1String(", "));
}

// Why no display could be opened, naming the window systems that Qt tried to reach and the
// platforms asked for that it could not find. Each case is one whole message, so that every
// language can put its parts in its own order.
QString whyNoDisplay() {
    bool wayland = false, x11 = false;
    for (const QString& platform : std::as_const(failedPlatforms)) {
        if (platform.startsWith(QLatin1String("wayland")))
            wayland = true;
        else if (platform == QLatin1String("xcb"))
            x11 = true;
    }
    const bool unknown = !unknownPlatforms.isEmpty();
    if (!wayland && !unknown) x11 = true;
    const QString display = variable("DISPLAY");
    // The socket lies in the runtime directory, which a bare login may not have.
    const QString socket =
        std::getenv("XDG_RUNTIME_DIR")
            ? variable("WAYLAND_DISPLAY")
            //: Two environment variables, each with its value or that it has none (%1, %2).
            : words(Translate("Application", "%1, %2"))
                  .arg(variable("WAYLAND_DISPLAY"), variable("XDG_RUNTIME_DIR"));
    const QString names = quotedNames(unknownPlatforms);
    if (wayland && x11 && unknown)
        //: Why the game cannot start: the Wayland variables (%1), the X11 variable (%2), and
        //: the platforms asked for that Qt has no plugin of, quoted (%3): one name or several
        //: joined by ", ", so the wording must fit both.
        return words(
                   Translate("Application",
                             "cannot connect to a Wayland compositor (%1) nor open a display (%2) "
                             "nor find a platform plugin for %3: a graphical session is needed"))
            .arg(socket, display, names);
    if (wayland && x11)
        //: Why the game cannot start: the Wayland variables (%1) and the X11 variable (%2).
        return words(
                   Translate("Application",
                             "cannot connect to a Wayland compositor (%1) nor open a display (%2): "
                             "a graphical session is needed"))
            .arg(socket, display);
    if (wayland && unknown)
        //: Why the game cannot start: the Wayland variables (%1) and the platforms asked for
        //: that Qt has no plugin of, quoted (%2): one name or several joined by ", ".
        return words(Translate("Application",
                               "cannot connect to a Wayland compositor (%1) nor find a platform "
                               "plugin for %2: a graphical session is needed"))
            .arg(socket, names);
    if (x11 && unknown)
        //: Why the game cannot start: the X11 variable (%1) and the platforms asked for that Qt
        //: has no plugin of, quoted (%2): one name or several joined by ", ".
        return words(Translate("Application",
                               "cannot open a display (%1) nor find a platform plugin for %2: a "
                               "graphical session is needed"))
            .arg(display, names);
    if (wayland)
        //: Why the game cannot start: the Wayland variables (%1).
        return words(Translate("Application", "cannot connect to a Wayland compositor (%1): a "
                                              "graphical session is needed"))
            .arg(socket);
    if (unknown)
        //: Why the game cannot start: the platforms asked for that Qt has no plugin of, quoted
        //: (%1): one name or several joined by ", ".
        return words(Translate("Application", "cannot find a platform plugin for %1: a "
                                              "graphical session is needed"))
            .arg(names);
    //: Why the game cannot start: the X11 variable (%1).
    return words(Translate("Application",
                           "cannot open a display (%1): a graphical session is needed"))
        .arg(display);
}

// The platforms asked for that Qt could not find, and those it could have started instead: a
// typing error in a platform's name, not a missing display.
QString whyNoPlatform() {
    if (knownPlatforms.isEmpty())
        //: The platforms asked for, quoted, one name or several joined by ", " (%1), and the
        //: environment variable that asked (%2); Qt has no platform plugin at all.
        return words(Translate("Application", "no platform plugin for %1 (%2); the platforms "
                                              "that can be used are none"))
            .arg(quotedNames(unknownPlatforms), variable("QT_QPA_PLATFORM"));
    //: The platforms asked for, quoted, one name or several joined by ", " (%1), the
    //: environment variable that asked (%2), and the platforms that Qt has plugins of (%3).
    return words(Translate("Application", "no platform plugin for %1 (%2); the platforms that "
                                          "can be used are %3"))
        .arg(quotedNames(unknownPlatforms), variable("QT_QPA_PLATFORM"), knownPlatforms);
}

// The text of a message between a prefix and the next double quote or end of line.
QString quotedAfter(const QString& message, QLatin1String prefix) {
    const qsizetype at = message.indexOf(prefix);
    if (at < 0) return {};
    const qsizetype from = at + prefix.size();
    qsizetype to = message.indexOf(u'"', from);
    if (to < 0) to = message.indexOf(u'\n', from);
    return message.mid(from, to < 0 ? -1 : to - from);
}

// While Qt opens the display, its complaints are held back, and a display that can't be opened
// ends the program with status 1 and one line of our own instead of an abort.
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // Qt's last word lists the platform plugins it has, ending in a full stop.
        QString available = quotedAfter(message, QLatin1String("Available platform plugins are: "));
        if (available.endsWith(u'.')) available.chop(1);
        QStringList names = available.split(QLatin1String(", "), Qt::SkipEmptyParts);
        names.sort();
        knownPlatforms = names.join(QLatin1String(", "));
        const QString why = !unknownPlatforms.isEmpty() && failedPlatforms.isEmpty()
                                ? whyNoPlatform()
                                : whyNoDisplay();
        std::fprintf(stderr, "%s: %s\n", programName, qPrintable(why));
        std::_Exit(1);
    }
    // Qt names each platform plugin that it could not find, or found but could not start.
    if (message.startsWith(QLatin1String("Could not find the Qt platform plugin")))
        unknownPlatforms << quotedAfter(message, QLatin1String("platform plugin \""));
    else if (const QString failed = quotedAfter(message, QLatin1String("platform plugin \""));
             !failed.isEmpty())
        failedPlatforms << failed;
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) return;
    startupWarnings << message;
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
    for (const QString& warning : std::as_const(startupWarnings))
        std::fprintf(stderr, "%s\n", qPrintable(warning));
    startupWarnings.clear();
    QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopEntry));
    // Before the window is made, when installing a translation has no window to tell; ours wait
    // for the first text asked for.
    FollowLocaleInQt();
    ApplyClassicLook();
}

Application::~Application() = default;

int Application::Run() {
    const int status = QApplication::exec();
    // Qt 6.4's Wayland client now and then deadlocks while it takes its connection down, its
    // event thread stuck in a read that nothing wakes. The windows are gone by now and there is
    // nothing left to save, so on Wayland the program ends here and the system cleans up.
    if (onWayland()) {
        std::fflush(nullptr);
#ifdef LEAK_CHECK_BEFORE_EXIT
        __lsan_do_leak_check();
#endif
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
