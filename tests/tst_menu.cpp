// The context menu: where it opens and where it must not, which commands are greyed, and that
// each command does exactly what its key or button does, read as the player reads the window.
#include "application.h"
#include "gamefixture.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);

// The menu that shows, or null.
QMenu* openMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The items of the open menu as a player reads them, the key after a tab, and with a "-" before
// each one that is greyed.
QStringList shown() {
    QStringList items;
    if (QMenu* menu = openMenu())
        for (const QAction* a : menu->actions())
            items << (a->isEnabled() ? QString() : u"-"_qs) + a->text();
    return items;
}

// Chooses an item of the open menu with the mouse, by its caption.
void choose(const QString& caption) {
    QMenu* menu = openMenu();
    QVERIFY(menu);
    for (QAction* a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == caption) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            QTRY_VERIFY(!openMenu());
            return;
        }
    QFAIL(qPrintable(u"no item "_qs + caption));
}

// The grey margin at the upper left, and a right click there or at any client point.
constexpr float marginX = 60, marginY = 60;
void rightClick(GameFixture& game, float x, float y) {
    game.press(x, y, Qt::RightButton);
    game.release(x, y, Qt::RightButton);
}

// Sets a game up by a few words: drags of pieces ("2 right"), "undo", "solved" (the big square
// one slide from the goal, then slid in), "help" (the panel open).
void setUp(GameFixture& game, const QStringList& steps) {
    for (const QString& step : steps) {
        const QStringList w = step.split(u' ');
        if (step == u"undo") {
            game.key(Qt::Key_Z, Qt::ControlModifier);
        } else if (step == u"help") {
            game.key(Qt::Key_F1);
        } else if (step == u"solved") {
            game.arrangeOneAboveGoal();
            game.drag(0, 0, 600);
        } else {
            const float d = w[1] == u"right" ? 600 : w[1] == u"left" ? -600 : 0;
            const float e = w[1] == u"down" ? 600 : w[1] == u"up" ? -600 : 0;
            game.drag(w[0].toInt(), d, e);
        }
    }
}

// What a player can tell of the game: where each piece stands, what the big square says, which
// piece has the keys and what a screen reader says of it, and what shows.
QStringList state(GameFixture& game) {
    Form1& f = game.form;
    QStringList s;
    for (int i = 0; i < f.Label1.Count(); ++i)
        s << QStringLiteral("%1: %2,%3").arg(i).arg(f.Label1[i].Left()).arg(f.Label1[i].Top());
    s << QString::fromStdString(f.Label1_AccessibleName(0));
    const int focused = game.focusedPiece();
    s << QStringLiteral("focus %1").arg(focused);
    if (focused >= 0)
        s << QString::fromStdString(game.play.Label1_AccessibleDescription(short(focused)));
    s << QStringLiteral("help %1, ? %2").arg(f.Frame1.Visible()).arg(f.Command1.Visible());
    return s;
}

} // namespace

class TestMenu : public QObject {
    Q_OBJECT

  private slots:
    void init() { QLocale::setDefault(english); }
    void opensWhereAsked_data();
    void opensWhereAsked();
    void staysShut_data();
    void staysShut();
    void greyedWhereItWouldDoNothing_data();
    void greyedWhereItWouldDoNothing();
    void greyedLooksGrey();
    void doesWhatItsKeyDoes_data();
    void doesWhatItsKeyDoes();
    void rightPressKeepsItsRules();
    void inGerman();
    // Last: once the program has ended, no window that follows hears anything.
    void exitEndsTheProgram();
};

void TestMenu::opensWhereAsked_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("right click on the grey") << "grey";
    QTest::newRow("right click on a piece") << "piece";
    QTest::newRow("right click on the big square's count") << "count";
    QTest::newRow("the context menu key") << "menu key";
    QTest::newRow("Shift+F10") << "shift f10";
    QTest::newRow("the context menu key in the help") << "menu key in help";
}

void TestMenu::opensWhereAsked() {
    QFETCH(QString, how);
    GameFixture game;
    const QPointF piece = game.centreOf(2), count = game.centreOf(0);
    if (how == u"grey") rightClick(game, marginX, marginY);
    if (how == u"piece") rightClick(game, float(piece.x()), float(piece.y()));
    if (how == u"count") rightClick(game, float(count.x()), float(count.y()));
    if (how == u"menu key") game.key(Qt::Key_Menu);
    if (how == u"shift f10") game.key(Qt::Key_F10, Qt::ShiftModifier);
    if (how == u"menu key in help") {
        game.key(Qt::Key_F1);
        game.key(Qt::Key_Menu);
    }
    QTRY_VERIFY(openMenu());
    const bool help = how == u"menu key in help";
    QCOMPARE(shown(),
             QStringList({help ? "-Hint\tH" : "Hint\tH", "-Undo\tCtrl+Z", "-Redo\tCtrl+Shift+Z",
                          help ? "-Help\tF1" : "Help\tF1", "New game", "Exit"}));
    // A key opens it on its first command that can be chosen, which a screen reader reads out
    // at once; a click on none.
    const bool byKey = how.contains(u"key") || how == u"shift f10";
    QAction* first = openMenu()->actions()[help ? 4 : 0];
    QCOMPARE(openMenu()->activeAction(), byKey ? first : nullptr);
    // A click opens it at the pointer, a key in the middle of the control with the keys.
    const QPointF at = how == u"grey"       ? game.toScreen(marginX, marginY)
                       : how == u"piece"    ? game.toScreen(float(piece.x()), float(piece.y()))
                       : how == u"count"    ? game.toScreen(float(count.x()), float(count.y()))
                       : how == u"menu key" ? game.toScreen(float(count.x()), float(count.y()))
                                            : QPointF();
    // Within the pixel that rounding the twips may leave between the two, wherever the screen
    // leaves it room there.
    const QRect screen = openMenu()->screen()->availableGeometry();
    if (!at.isNull() && screen.contains(QRect(at.toPoint(), openMenu()->size())))
        QVERIFY2((openMenu()->pos() - at.toPoint()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(openMenu()->x()).arg(openMenu()->y())));
    game.key(Qt::Key_Escape);
    QTRY_VERIFY(!openMenu());
}

void TestMenu::staysShut_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("right drag on a piece") << "right drag piece";
    QTest::newRow("right drag on the grey") << "right drag grey";
    QTest::newRow("right press and release a pixel away") << "right nudge";
    QTest::newRow("right press while the left is held") << "left then right";
    QTest::newRow("left press while the right is held") << "right then left";
    QTest::newRow("left click") << "left click";
    QTest::newRow("middle click") << "middle click";
    QTest::newRow("the context menu key while the left is held") << "menu key held";
    QTest::newRow("Shift+F10 while the right is held") << "shift f10 held";
    QTest::newRow("F10 alone") << "f10";
}

void TestMenu::staysShut() {
    QFETCH(QString, how);
    GameFixture game;
    const QPointF p = game.centreOf(2);
    const float x = float(p.x()), y = float(p.y());
    if (how == u"right drag piece" || how == u"right drag grey") {
        const float at = how == u"right drag piece" ? x : marginX;
        game.press(at, how == u"right drag piece" ? y : marginY, Qt::RightButton);
        game.moveTo(at + 600, how == u"right drag piece" ? y : marginY);
        game.release(at + 600, how == u"right drag piece" ? y : marginY, Qt::RightButton);
    }
    if (how == u"right nudge") {
        game.press(marginX, marginY, Qt::RightButton);
        game.moveTo(marginX + 15, marginY);
        game.moveTo(marginX, marginY);
        game.release(marginX, marginY, Qt::RightButton);
    }
    if (how == u"left then right" || how == u"right then left") {
        const bool leftFirst = how == u"left then right";
        game.press(x, y, leftFirst ? Qt::LeftButton : Qt::RightButton);
        game.press(x, y, leftFirst ? Qt::RightButton : Qt::LeftButton);
        game.release(x, y, Qt::RightButton);
        game.release(x, y, Qt::LeftButton);
    }
    if (how == u"left click") {
        game.press(marginX, marginY);
        game.release(marginX, marginY);
    }
    if (how == u"middle click") {
        game.press(marginX, marginY, Qt::MiddleButton);
        game.release(marginX, marginY, Qt::MiddleButton);
    }
    if (how == u"menu key held" || how == u"shift f10 held") {
        const Qt::MouseButton b = how == u"menu key held" ? Qt::LeftButton : Qt::RightButton;
        game.press(marginX, marginY, b);
        if (how == u"menu key held")
            game.key(Qt::Key_Menu);
        else
            game.key(Qt::Key_F10, Qt::ShiftModifier);
        // The button is let go away from where it went down, so that only the key could have
        // opened the menu.
        game.moveTo(marginX + 600, marginY);
        game.release(marginX + 600, marginY, b);
    }
    if (how == u"f10") game.key(Qt::Key_F10);
    QTest::qWait(50);
    QVERIFY(!openMenu());
}

void TestMenu::greyedWhereItWouldDoNothing_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("greyed");
    QTest::newRow("at the start") << QStringList() << QStringList({"Undo", "Redo"});
    QTest::newRow("after a move") << QStringList({"2 right"}) << QStringList({"Redo"});
    QTest::newRow("after a move taken back")
        << QStringList({"2 right", "undo"}) << QStringList({"Undo"});
    QTest::newRow("after two moves and one taken back")
        << QStringList({"2 right", "1 right", "undo"}) << QStringList();
    QTest::newRow("a blocked drag is no move")
        << QStringList({"0 down"}) << QStringList({"Undo", "Redo"});
    QTest::newRow("on a solved board") << QStringList({"solved"}) << QStringList({"Hint", "Redo"});
    QTest::newRow("while the help shows") << QStringList({"2 right", "1 right", "undo", "help"})
                                          << QStringList({"Hint", "Undo", "Redo", "Help"});
}

void TestMenu::greyedWhereItWouldDoNothing() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, greyed);
    GameFixture game;
    setUp(game, steps);
    game.key(Qt::Key_Menu);
    QTRY_VERIFY(openMenu());
    QStringList actual;
    for (const QAction* a : openMenu()->actions())
        if (!a->isEnabled()) actual << a->text().section(u'\t', 0, 0);
    QCOMPARE(actual, greyed);
    game.key(Qt::Key_Escape);
    QTRY_VERIFY(!openMenu());
}

void TestMenu::greyedLooksGrey() {
    // A greyed item's text is drawn in grey, an item that can be chosen in black.
    GameFixture game;
    rightClick(game, marginX, marginY);
    QTRY_VERIFY(openMenu());
    QMenu* menu = openMenu();
    const QImage image = menu->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const auto darkest = [&](const QString& caption) {
        for (QAction* a : menu->actions()) {
            if (a->text().section(u'\t', 0, 0) != caption) continue;
            const QRect r = menu->actionGeometry(a);
            int least = 255;
            for (int y = int(r.top() * ratio); y < int((r.bottom() + 1) * ratio); ++y)
                for (int x = int(r.left() * ratio); x < int((r.right() + 1) * ratio); ++x)
                    least = std::min(least, qGray(image.pixel(x, y)));
            return least;
        }
        return -1;
    };
    QVERIFY2(darkest("Hint") < 40, "a command that can be chosen is black");
    const int undo = darkest("Undo");
    QVERIFY2(undo > 90 && undo < 200, qPrintable(QString::number(undo)));
    game.key(Qt::Key_Escape);
}

void TestMenu::doesWhatItsKeyDoes_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("key");
    const QStringList twoMoves{"2 right", "1 right"};
    QTest::newRow("Hint is H") << twoMoves << "Hint"
                               << "H";
    QTest::newRow("Undo is Ctrl+Z") << twoMoves << "Undo"
                                    << "Ctrl+Z";
    QTest::newRow("Undo of a new game is Ctrl+Z") << QStringList({"2 right", "new game"}) << "Undo"
                                                  << "Ctrl+Z";
    QTest::newRow("Redo is Ctrl+Shift+Z") << QStringList({"2 right", "1 right", "undo"}) << "Redo"
                                          << "Ctrl+Shift+Z";
    QTest::newRow("Help is F1") << twoMoves << "Help"
                                << "F1";
    QTest::newRow("New game is reset") << twoMoves << "New game"
                                       << "reset";
    QTest::newRow("New game on a board as new is reset") << QStringList() << "New game"
                                                         << "reset";
    QTest::newRow("New game in the help is reset") << QStringList({"2 right", "help"}) << "New game"
                                                   << "reset";
}

void TestMenu::doesWhatItsKeyDoes() {
    QFETCH(QStringList, steps);
    QFETCH(QString, command);
    QFETCH(QString, key);
    // The same game twice, once with the key or button and once with the menu; after it, what
    // Ctrl+Z and then redo make of each, so that the history agrees too.
    QList<QStringList> byKey, byMenu;
    for (const bool menu : {false, true}) {
        GameFixture game;
        Form1& f = game.form;
        for (const QString& step : steps)
            if (step == u"new game") {
                game.key(Qt::Key_F1);
                game.click(f.Command2);
            } else {
                setUp(game, {step});
            }
        if (menu) {
            game.key(Qt::Key_Menu);
            QTRY_VERIFY(openMenu());
            choose(command);
        } else if (key == u"reset") {
            if (!f.Frame1.Visible()) game.key(Qt::Key_F1);
            game.click(f.Command2);
        } else {
            const QKeySequence k(key);
            game.key(Qt::Key(k[0].key()), k[0].keyboardModifiers());
        }
        QList<QStringList>& states = menu ? byMenu : byKey;
        states << state(game);
        if (f.Frame1.Visible()) game.key(Qt::Key_Escape);
        game.key(Qt::Key_Z, Qt::ControlModifier);
        states << state(game);
        game.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        states << state(game);
    }
    QCOMPARE(byMenu, byKey);
}

void TestMenu::exitEndsTheProgram() {
    GameFixture game;
    game.drag(2, 600, 0);
    rightClick(game, marginX, marginY);
    QTRY_VERIFY(openMenu());
    QTimer::singleShot(0, [] { choose("Exit"); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(Ended());
    QVERIFY(!game.form.window()->isVisible());
}

void TestMenu::rightPressKeepsItsRules() {
    // A right click on a piece still arms it and hides "?", and the open menu changes nothing
    // that the probes read.
    GameFixture game;
    Form1& f = game.form;
    const QImage before = game.readByPoint();
    const QPointF p = game.centreOf(2);
    rightClick(game, float(p.x()), float(p.y()));
    QTRY_VERIFY(openMenu());
    QVERIFY(game.play.armed);
    QVERIFY(!f.Command1.Visible());
    // The press point in the piece's own frame, to the pixel the pointer stands on.
    QVERIFY(std::abs(game.play.pressX - float(p.x() - f.Label1[2].Left())) < 15);
    QCOMPARE(game.readByPoint(), before);
    game.key(Qt::Key_Escape);
    QTRY_VERIFY(!openMenu());
    // A right click on the grey records its point, as any press there does.
    rightClick(game, 90, 75);
    QTRY_VERIFY(openMenu());
    QCOMPARE(f.winPressX, 90.f);
    QCOMPARE(f.winPressY, 75.f);
    game.key(Qt::Key_Escape);
}

void TestMenu::inGerman() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    GameFixture game;
    game.drag(2, 600, 0);
    rightClick(game, marginX, marginY);
    QTRY_VERIFY(openMenu());
    // Qt's own translation names the keys where it is installed; the commands are the game's.
    const bool qtInGerman =
        QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText).startsWith(u"Strg");
    const QString ctrl = qtInGerman ? "Strg" : "Ctrl", shift = qtInGerman ? "Umschalt" : "Shift";
    QCOMPARE(shown(), QStringList({"Tipp\tH", "Rückgängig\t" + ctrl + "+Z",
                                   "-Wiederholen\t" + ctrl + "+" + shift + "+Z", "Hilfe\tF1",
                                   "Neues Spiel", "Beenden"}));
    choose("Rückgängig");
    QCOMPARE(game.form.Label1[2].Left(), 1200.f);
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
