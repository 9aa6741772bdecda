// A seeded storm of random mouse events and keys through the window; after every event the board
// must still be a legal position, the counter and the big square's count must match the slides
// seen, what a screen reader hears of each piece must name where it stands, the focus must be on a
// control that shows, and the panel and "?" must be in the state that the clicks and keys imply.
// Ctrl+Z and its redo keys must bring back the very board and count that stood before.
#include "application.h"
#include "boardnumbers.h"
#include "gamefixture.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <array>
#include <random>

namespace {

// Everything here is in whole pixels, so that hit-testing needs no rounding: 15 twips each.
constexpr int twipsPerPixel = 15;

struct Rect {
    int left, top, width, height; // twips
    bool contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

enum class Receiver { None, ClientArea, Frame1, Text1, Command1, Command2, Command3, Command4 };

const Rect frameRect{360, 360, 3735, 4815};
const Rect command1Rect{3720, 2520, 615, 615};
// Inside the frame, in form coordinates.
const Rect command2Rect{360 + 240, 360 + 3600, 1095, 735};
const Rect command3Rect{360 + 1560, 360 + 3600, 1215, 735};
const Rect command4Rect{360 + 3000, 360 + 4080, 615, 615};
const Rect text1Rect{360 + 240, 360 + 240, 3255, 3015};
const Rect clientRect{0, 0, 4440, 5565};

bool isButton(Receiver r) {
    return r == Receiver::Command1 || r == Receiver::Command2 || r == Receiver::Command3 ||
           r == Receiver::Command4;
}

// What the player expects, kept by watching the events go in, not by asking the game.
struct Expected {
    bool panel = false;
    bool questionMark = true;
    int slides = 0;
    // Qt's implicit grab: the widget pressed first gets every event until all buttons are up.
    Receiver grabber = Receiver::None;
    int pieceGrabbed = -1; // the client area's own pick: a piece, or -1 for the background
    // A push button pressed with the left button, and whether the pointer is still on it.
    bool buttonPressed = false;
    bool buttonDown = false;
    // Whether the latest press went to the form's background with the left button: a second
    // press there at double-click speed opens the panel.
    bool pressOnBackground = false;
    // Every board and count that undo and redo can bring back, and which of them stands now:
    // each slide and each reset that changes something adds one after it, dropping those beyond.
    struct Standing {
        std::array<QPointF, 9> places;
        int slides;
    };
    std::vector<Standing> history;
    size_t at = 0;
};

class Storm {
  public:
    explicit Storm(unsigned seed) : random_(seed) {}

    void run(int events);

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool chance(int percent) { return pick(100) < percent; }
    QPoint randomPoint();
    QPoint pointOnPiece(int index);
    Receiver widgetAt(QPoint p) const;
    QPoint clearOfButtonEdges(QPoint p) const;
    int pieceAt(QPoint p) const;
    Rect rectOf(Receiver r) const;

    void press(QPoint p, Qt::MouseButton button);
    // A press exactly at p; `again` makes it the second press of a double-click.
    void pressAt(QPoint p, Qt::MouseButton button, bool again);
    void release(QPoint p, Qt::MouseButton button);
    void move(QPoint p);
    void doubleClick(QPoint p);
    void clicked(Receiver button);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void keyStep();
    // A key for the open menu.
    void menuStep();
    Receiver focusedButton() const;
    void step();
    void keepWindowOnScreen();
    void afterEvent();
    void check(int index, const std::array<QPointF, 9>& before, bool wasReset);
    std::array<QPointF, 9> places() const;

    std::mt19937 random_;
    GameFixture game_;
    Expected expected_;
    bool resetThisStep_ = false;
    int slidesBeforeReset_ = 0;
    bool historyThisStep_ = false;
    int events_ = 0;
    std::array<QPointF, 9> before_;
    QString lastAction_;
};

QPoint Storm::randomPoint() {
    // Mostly on the board, sometimes on the frame around it or far outside the window.
    if (chance(10)) return {(pick(1000) - 300) * twipsPerPixel, (pick(1000) - 300) * twipsPerPixel};
    return {pick(300) * twipsPerPixel, pick(375) * twipsPerPixel};
}

QPoint Storm::pointOnPiece(int index) {
    const Label& piece = game_.form.Label1[index];
    const int x = static_cast<int>(piece.Left()) / twipsPerPixel + 1 +
                  pick(static_cast<int>(piece.Width()) / twipsPerPixel - 2);
    const int y = static_cast<int>(piece.Top()) / twipsPerPixel + 1 +
                  pick(static_cast<int>(piece.Height()) / twipsPerPixel - 2);
    return {x * twipsPerPixel, y * twipsPerPixel};
}

Receiver Storm::widgetAt(QPoint p) const {
    if (expected_.panel && frameRect.contains(p.x(), p.y())) {
        for (Receiver r :
             {Receiver::Command4, Receiver::Command3, Receiver::Command2, Receiver::Text1})
            if (rectOf(r).contains(p.x(), p.y())) return r;
        return Receiver::Frame1;
    }
    if (expected_.questionMark && command1Rect.contains(p.x(), p.y())) return Receiver::Command1;
    if (clientRect.contains(p.x(), p.y())) return Receiver::ClientArea;
    return Receiver::None;
}

Rect Storm::rectOf(Receiver r) const {
    switch (r) {
    case Receiver::Command1:
        return command1Rect;
    case Receiver::Command2:
        return command2Rect;
    case Receiver::Command3:
        return command3Rect;
    case Receiver::Command4:
        return command4Rect;
    case Receiver::Text1:
        return text1Rect;
    case Receiver::Frame1:
        return frameRect;
    default:
        return clientRect;
    }
}

QPoint Storm::clearOfButtonEdges(QPoint p) const {
    // A push button's face answers only inside its bevel, a few pixels in from its edge; a
    // point on that edge goes to the button's middle instead, where the answer is certain.
    const Receiver r = widgetAt(p);
    if (!isButton(r)) return p;
    const Rect b = rectOf(r);
    const Rect inner{b.left + 180, b.top + 180, b.width - 360, b.height - 360};
    if (inner.contains(p.x(), p.y())) return p;
    return {b.left + b.width / 2 / twipsPerPixel * twipsPerPixel,
            b.top + b.height / 2 / twipsPerPixel * twipsPerPixel};
}

int Storm::pieceAt(QPoint p) const {
    for (int i = 0; i < 9; ++i) {
        const Label& l = game_.form.Label1[i];
        if (Rect{int(l.Left()), int(l.Top()), int(l.Width()), int(l.Height())}.contains(p.x(),
                                                                                        p.y()))
            return i;
    }
    return -1;
}

void Storm::clicked(Receiver button) {
    switch (button) {
    case Receiver::Command1:
        expected_.panel = true;
        expected_.questionMark = false;
        break;
    case Receiver::Command2:
        expected_.panel = false;
        slidesBeforeReset_ = expected_.slides;
        expected_.slides = 0;
        resetThisStep_ = true;
        break;
    case Receiver::Command3:
        expected_.panel = false;
        break;
    default:
        break;
    }
}

void Storm::press(QPoint p, Qt::MouseButton button) {
    p = clearOfButtonEdges(p);
    // "exit" would end the storm: a press meant for it lands on the grey margin instead.
    if (widgetAt(p) == Receiver::Command4) p = {60, 60};
    pressAt(p, button, false);
}

void Storm::pressAt(QPoint p, Qt::MouseButton button, bool again) {
    if (game_.held() & button) return;
    const bool initial = game_.held() == Qt::NoButton;
    if (initial) {
        expected_.grabber = widgetAt(p);
        expected_.pieceGrabbed = pieceAt(p);
    }
    if (expected_.grabber == Receiver::ClientArea && expected_.pieceGrabbed >= 0)
        expected_.questionMark = false;
    if (isButton(expected_.grabber) && button == Qt::LeftButton &&
        rectOf(expected_.grabber).contains(p.x(), p.y())) {
        expected_.buttonPressed = true;
        expected_.buttonDown = true;
    }
    const bool onBackground = expected_.grabber == Receiver::ClientArea &&
                              expected_.pieceGrabbed < 0 && button == Qt::LeftButton;
    if (again && onBackground && expected_.pressOnBackground) expected_.panel = true;
    expected_.pressOnBackground = onBackground;
    if (again)
        game_.pressAgain(p.x(), p.y());
    else
        game_.press(p.x(), p.y(), button);
    afterEvent();
}

void Storm::release(QPoint p, Qt::MouseButton button) {
    p = clearOfButtonEdges(p);
    if (!(game_.held() & button)) return;
    if (isButton(expected_.grabber) && button == Qt::LeftButton) {
        if (expected_.buttonPressed && expected_.buttonDown &&
            rectOf(expected_.grabber).contains(p.x(), p.y()))
            clicked(expected_.grabber);
        expected_.buttonPressed = false;
        expected_.buttonDown = false;
    }
    game_.release(p.x(), p.y(), button);
    if (game_.held() == Qt::NoButton) expected_.grabber = Receiver::None;
    afterEvent();
}

void Storm::move(QPoint p) {
    p = clearOfButtonEdges(p);
    if (isButton(expected_.grabber) && (game_.held() & Qt::LeftButton) && expected_.buttonPressed)
        expected_.buttonDown = rectOf(expected_.grabber).contains(p.x(), p.y());
    game_.moveTo(p.x(), p.y());
    afterEvent();
}

void Storm::doubleClick(QPoint p) {
    // Both presses at one point, chosen for what is there at the first: the first click may
    // hide or show what the second press lands on.
    p = clearOfButtonEdges(p);
    if (widgetAt(p) == Receiver::Command4) p = {60, 60};
    pressAt(p, Qt::LeftButton, false);
    release(p, Qt::LeftButton);
    pressAt(p, Qt::LeftButton, true);
    // Now and then the button stays down after the second press, and a drag follows.
    if (chance(70)) release(p, Qt::LeftButton);
}

Receiver Storm::focusedButton() const {
    const Form1& f = game_.form;
    const QWidget* focus = QApplication::focusWidget();
    if (focus == f.Command1.widget()) return Receiver::Command1;
    if (focus == f.Command2.widget()) return Receiver::Command2;
    if (focus == f.Command3.widget()) return Receiver::Command3;
    if (focus == f.Command4.widget()) return Receiver::Command4;
    return Receiver::None;
}

void Storm::key(Qt::Key k, Qt::KeyboardModifiers modifiers) {
    // A key while a mouse button is held does nothing at all.
    if (game_.held() == Qt::NoButton) {
        switch (k) {
        case Qt::Key_F1:
            expected_.panel = true;
            break;
        case Qt::Key_Escape:
            expected_.panel = false; // "play" is the Cancel button, where it shows
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // An arrow on a piece goes as a press there does.
            if (game_.focusedPiece() >= 0) expected_.questionMark = false;
            break;
        case Qt::Key_Space:
        case Qt::Key_Return:
            clicked(focusedButton());
            break;
        case Qt::Key_Z:
        case Qt::Key_Y: {
            // Ctrl+Z steps back, Ctrl+Shift+Z and Ctrl+Y forward, while the board shows.
            const bool back = k == Qt::Key_Z && modifiers == Qt::ControlModifier;
            const bool forward = modifiers == (Qt::ControlModifier | Qt::ShiftModifier) ||
                                 (k == Qt::Key_Y && modifiers == Qt::ControlModifier);
            if (expected_.panel) break;
            if (back && expected_.at > 0) {
                --expected_.at;
                historyThisStep_ = true;
            } else if (forward && expected_.at + 1 < expected_.history.size()) {
                ++expected_.at;
                historyThisStep_ = true;
            }
            break;
        }
        default:
            break;
        }
    }
    game_.key(k, modifiers);
    afterEvent();
}

void Storm::keyStep() {
    // One key in twelve is an undo or a redo, one in twelve opens the menu; the others keep
    // their shares among themselves.
    const int kind = pick(120);
    if (kind < 20) {
        lastAction_ = QStringLiteral("Tab");
        key(Qt::Key_Tab);
    } else if (kind < 30) {
        lastAction_ = QStringLiteral("Shift+Tab");
        key(Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (kind < 70) {
        const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        const Qt::Key arrow = arrows[pick(4)];
        lastAction_ = QStringLiteral("arrow %1").arg(int(arrow), 0, 16);
        key(arrow);
    } else if (kind < 77) {
        lastAction_ = QStringLiteral("F1");
        key(Qt::Key_F1);
    } else if (kind < 85) {
        lastAction_ = QStringLiteral("Escape");
        key(Qt::Key_Escape);
    } else if (kind < 90) {
        // A hint moves nothing, whatever the board, the help or the buttons held.
        lastAction_ = QStringLiteral("H");
        key(Qt::Key_H);
    } else if (kind >= 110) {
        // The menu opens where the focus is, and nothing else changes.
        const bool menuKey = chance(50);
        lastAction_ = menuKey ? QStringLiteral("Menu") : QStringLiteral("Shift+F10");
        if (menuKey) key(Qt::Key_Menu);
        if (!menuKey) key(Qt::Key_F10, Qt::ShiftModifier);
    } else if (kind >= 100) {
        const int which = pick(3);
        lastAction_ = which == 0   ? QStringLiteral("Ctrl+Z")
                      : which == 1 ? QStringLiteral("Ctrl+Shift+Z")
                                   : QStringLiteral("Ctrl+Y");
        if (which == 0) key(Qt::Key_Z, Qt::ControlModifier);
        if (which == 1) key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        if (which == 2) key(Qt::Key_Y, Qt::ControlModifier);
    } else {
        // Space or Enter on whatever has the focus, but never on "exit", which would end the
        // storm.
        if (focusedButton() == Receiver::Command4) return;
        const Qt::Key k = chance(50) ? Qt::Key_Space : Qt::Key_Return;
        lastAction_ = k == Qt::Key_Space ? QStringLiteral("Space") : QStringLiteral("Enter");
        key(k);
    }
}

void Storm::menuStep() {
    // The open menu takes every key: Escape closes it, and the arrows go from one command to the
    // next without running any.
    const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down};
    const Qt::Key k = keys[pick(4)];
    lastAction_ = QStringLiteral("key %1 in the menu").arg(int(k), 0, 16);
    game_.key(k);
    // A window system gives the window back its activation, and the keys, once a menu that the
    // mouse opened has closed; the offscreen platform gives it to no window.
    if (!QApplication::activePopupWidget() && !QApplication::activeWindow()) {
        game_.form.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game_.form.window()));
    }
    afterEvent();
}

void Storm::step() {
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    if (QApplication::activePopupWidget()) {
        menuStep();
        return;
    }
    // Keys come in everywhere, while a button is held too.
    if (chance(20)) {
        keyStep();
        return;
    }
    const int kind = pick(100);
    if (game_.held() != Qt::NoButton) {
        // Buttons are down: mostly let go of one, or drag with them, or press one more.
        if (kind < 45) {
            Qt::MouseButton b = buttons[pick(3)];
            while (!(game_.held() & b))
                b = buttons[pick(3)];
            const QPoint p = randomPoint();
            lastAction_ = QStringLiteral("release %1 at %2,%3").arg(int(b)).arg(p.x()).arg(p.y());
            release(p, b);
        } else if (kind < 85) {
            const QPoint p = randomPoint();
            lastAction_ = QStringLiteral("drag to %1,%2").arg(p.x()).arg(p.y());
            move(p);
        } else {
            const Qt::MouseButton b = buttons[pick(3)];
            QPoint p = randomPoint();
            lastAction_ = QStringLiteral("press %1 too at %2,%3").arg(int(b)).arg(p.x()).arg(p.y());
            press(p, b);
        }
        return;
    }
    if (kind < 40) {
        // A slide as a player makes it: press on a piece, drag past the threshold, let go.
        const int index = pick(9);
        const QPoint from = pointOnPiece(index);
        const int distance = (chance(20) ? 26 + pick(2) : 27 + pick(60)) * twipsPerPixel;
        const QPoint way[] = {{distance, 0}, {-distance, 0}, {0, distance}, {0, -distance}};
        const QPoint to = from + way[pick(4)];
        lastAction_ = QStringLiteral("drag piece %1 from %2,%3 to %4,%5")
                          .arg(index)
                          .arg(from.x())
                          .arg(from.y())
                          .arg(to.x())
                          .arg(to.y());
        press(from, Qt::LeftButton);
        move(to);
        release(to, Qt::LeftButton);
    } else if (kind < 55) {
        const QPoint p = randomPoint();
        lastAction_ = QStringLiteral("hover at %1,%2").arg(p.x()).arg(p.y());
        move(p);
    } else if (kind < 74) {
        // A right click where the pointer stays put: the press goes as any right press does,
        // and the menu that the release opens changes nothing.
        QPoint p = clearOfButtonEdges(chance(50) ? pointOnPiece(pick(9)) : randomPoint());
        if (widgetAt(p) == Receiver::Command4) p = {60, 60};
        lastAction_ = QStringLiteral("right click at %1,%2").arg(p.x()).arg(p.y());
        press(p, Qt::RightButton);
        if (game_.held() == Qt::RightButton) release(p, Qt::RightButton);
    } else if (kind < 80) {
        const Qt::MouseButton b = buttons[pick(3)];
        const QPoint p = chance(50) ? pointOnPiece(pick(9)) : randomPoint();
        lastAction_ = QStringLiteral("press %1 at %2,%3").arg(int(b)).arg(p.x()).arg(p.y());
        press(p, b);
    } else if (kind < 86) {
        const QPoint p = chance(50) ? pointOnPiece(pick(9)) : randomPoint();
        lastAction_ = QStringLiteral("double-click at %1,%2").arg(p.x()).arg(p.y());
        doubleClick(p);
    } else {
        // A click or a double-click on "?", "play" or "reset" when it can be seen; "play" most,
        // to get back to the board.
        const Receiver choices[] = {Receiver::Command1, Receiver::Command2, Receiver::Command3,
                                    Receiver::Command3, Receiver::Command3};
        const Receiver r = choices[pick(5)];
        const QPoint p{rectOf(r).left + 150, rectOf(r).top + 150};
        if (widgetAt(p) != r) return;
        if (chance(30)) {
            lastAction_ = QStringLiteral("double-click button %1").arg(int(r));
            doubleClick(p);
            return;
        }
        lastAction_ = QStringLiteral("click button %1").arg(int(r));
        press(p, Qt::LeftButton);
        release(p, Qt::LeftButton);
    }
}

void Storm::keepWindowOnScreen() {
    // Dragging the background takes the window anywhere; a player can only click what is
    // still on the screen, so once it is off, it comes back to where it started.
    QWidget* window = game_.form.window();
    if (game_.held() == Qt::NoButton &&
        !window->screen()->geometry().contains(window->frameGeometry()))
        game_.form.Move(3960, 3345);
}

std::array<QPointF, 9> Storm::places() const {
    std::array<QPointF, 9> result;
    for (int i = 0; i < 9; ++i)
        result[i] = QPointF(game_.form.Label1[i].Left(), game_.form.Label1[i].Top());
    return result;
}

void Storm::check(int index, const std::array<QPointF, 9>& before, bool wasReset) {
    const Form1& f = game_.form;
    const auto now = places();
    const QString where = QStringLiteral("event %1 (%2)").arg(index).arg(lastAction_);
    std::vector<Expected::Standing>& history = expected_.history;
    const auto remember = [&] {
        history.resize(++expected_.at);
        history.push_back({now, expected_.slides});
    };
    if (historyThisStep_) {
        expected_.slides = history[expected_.at].slides;
        QVERIFY2(now == history[expected_.at].places,
                 qPrintable(where + ": not the board that stood there"));
    } else if (wasReset) {
        if (now != before || slidesBeforeReset_ != 0) remember();
    } else if (now != before) {
        ++expected_.slides;
        remember();
    }
    QVERIFY2(!Ended(), qPrintable(where + ": the program ended"));

    static const QSizeF sizes[9] = {{2055, 2055}, {975, 975},  {975, 975},
                                    {2055, 975},  {2055, 975}, {2055, 975},
                                    {2055, 975},  {975, 2055}, {975, 2055}};
    int covered[Columns][Rows] = {};
    for (int i = 0; i < 9; ++i) {
        const Label& l = f.Label1[i];
        QVERIFY2(QSizeF(l.Width(), l.Height()) == sizes[i], qPrintable(where));
        const int column = game_.columnOf(i);
        const int row = game_.rowOf(i);
        QVERIFY2(l.Left() == cellLeft(column) && l.Top() == cellTop(row),
                 qPrintable(where + QStringLiteral(": piece %1 off the grid").arg(i)));
        const int w = l.Width() > LongSide ? 2 : 1, h = l.Height() > LongSide ? 2 : 1;
        QVERIFY2(column >= 0 && row >= 0 && column + w <= Columns && row + h <= Rows,
                 qPrintable(where + QStringLiteral(": piece %1 off the board").arg(i)));
        for (int c = column; c < column + w; ++c)
            for (int r = row; r < row + h; ++r)
                ++covered[c][r];
    }
    int free = 0;
    for (auto& column : covered)
        for (int n : column) {
            QVERIFY2(n <= 1, qPrintable(where + QStringLiteral(": pieces overlap")));
            free += n == 0;
        }
    QVERIFY2(free == 2, qPrintable(where));
    const int count = std::min(expected_.slides, 32767);
    QVERIFY2(
        f.moveCount == count,
        qPrintable(where +
                   QStringLiteral(": count %1, slides %2").arg(f.moveCount).arg(expected_.slides)));
    QVERIFY2(f.Label1[0].Caption() == countCaption(count),
             qPrintable(where + QStringLiteral(": the big square shows \"%1\", slides %2")
                                    .arg(QString::fromStdString(f.Label1[0].Caption()))
                                    .arg(count)));
    // The goal is the lower-left place: column 0, row 3.
    const bool inGoal = f.Label1[0].Left() == cellLeft(0) && f.Label1[0].Top() == cellTop(3);
    QVERIFY2(f.Label1[0].BackColor() == (inGoal ? GoalColour : PieceColour), qPrintable(where));

    // What a screen reader hears of each piece: its kind and where it stands now.
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(f.host());
    for (int i = 0; i < 9; ++i) {
        const char* kind = i == 0  ? "big square"
                           : i < 3 ? "small square"
                           : i < 7 ? "flat bar"
                                   : "upright bar";
        QString name = QStringLiteral("%1, column %2, row %3")
                           .arg(QLatin1String(kind))
                           .arg(game_.columnOf(i) + 1)
                           .arg(game_.rowOf(i) + 1);
        if (i == 0)
            name += QStringLiteral(", %1 %2%3")
                        .arg(count)
                        .arg(count == 1 ? "move" : "moves")
                        .arg(inGoal ? ", solved" : "");
        QVERIFY2(client->child(i)->text(QAccessible::Name) == name,
                 qPrintable(where + QStringLiteral(": piece %1 is heard as \"%2\", not \"%3\"")
                                        .arg(i)
                                        .arg(client->child(i)->text(QAccessible::Name), name)));
    }

    // The keys always have a control that shows to go to; on the client area, one of its pieces.
    const QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus && focus->isVisible(),
             qPrintable(where + ": the focus is on nothing that shows"));
    QVERIFY2(focus != f.host() || f.ActiveLabel(),
             qPrintable(where + ": the client area has the focus but no piece has"));
    QVERIFY2(f.Frame1.Visible() == expected_.panel,
             qPrintable(where + QStringLiteral(": panel %1, expected %2")
                                    .arg(f.Frame1.Visible())
                                    .arg(expected_.panel)));
    QVERIFY2(f.Command1.Visible() == expected_.questionMark, qPrintable(where + ": \"?\""));
}

void Storm::afterEvent() {
    if (QTest::currentTestFailed()) return;
    check(events_++, before_, resetThisStep_);
    before_ = places();
    resetThisStep_ = false;
    historyThisStep_ = false;
}

void Storm::run(int events) {
    before_ = places();
    expected_.history = {{before_, 0}};
    while (events_ < events && !QTest::currentTestFailed()) {
        step();
        keepWindowOnScreen();
    }
}

} // namespace

class TestStorm : public QObject {
    Q_OBJECT

  private slots:
    void storm_data();
    void storm();
};

void TestStorm::storm_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestStorm::storm() {
    // Rerun one storm alone with: tst_storm "storm:seed N"
    QFETCH(unsigned, seed);
    Storm storm(seed);
    storm.run(5000); // raw mouse events, checked one by one
}

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
