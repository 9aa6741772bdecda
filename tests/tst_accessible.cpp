// What a screen reader sees: the window, the pieces with their names, places and focus, the ways
// each can slide and the free cells, the buttons and the rules, what lies at a point, the events
// that a slide, a count and the goal raise, the objects that come and go, a screen reader that
// comes after the game, and the names in the player's language, Qt's own words with them, and a
// window that right-to-left languages leave as it is.
#include "gamefixture.h"
#include "storedsolution.h"
#include "translation.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusInterface>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// The names that the tests expect are English, whatever the language of the desktop they run on.
const QLocale english(QLocale::English, QLocale::UnitedStates);

struct Heard {
    QAccessible::Event type;
    QString name, description;
    QAccessible::Id id;
};

std::vector<Heard> heard;

void record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    heard.push_back({event->type(), iface ? iface->text(QAccessible::Name) : QString(),
                     iface ? iface->text(QAccessible::Description) : QString(),
                     iface ? QAccessible::uniqueId(iface) : 0});
}

// Turns the desktop's accessibility bus on, as a screen reader does as it starts; Qt hears of it
// and turns accessibility on. Qt 6.4 never turns it off again, so a process has one screen
// reader that comes, and stays.
bool screenReaderComes() {
    if (QAccessible::isActive()) return true;
    QDBusInterface bus(u"org.a11y.Bus"_qs, u"/org/a11y/bus"_qs,
                       u"org.freedesktop.DBus.Properties"_qs);
    bus.call(u"Set"_qs, u"org.a11y.Status"_qs, u"IsEnabled"_qs,
             QVariant::fromValue(QDBusVariant(true)));
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
}

// What a client finds at a point on the screen, as AT-SPI's GetAccessibleAtPoint does: from the
// window down, the child at the point of each object in turn.
QList<QAccessibleInterface*> chainAt(QAccessibleInterface* window, QPoint global) {
    QList<QAccessibleInterface*> chain;
    for (QAccessibleInterface* i = window->childAt(global.x(), global.y()); i;
         i = i->childAt(global.x(), global.y()))
        chain << i;
    return chain;
}

// The rules as the text box holds them: one line break for each CR LF of the text set.
QString rulesAsShown(const Form1& f) {
    return QString::fromStdString(f.Text1.Text()).replace(u"\r\n"_qs, u"\n"_qs);
}

// The first object below iface with the role, depth first.
QAccessibleInterface* findRole(QAccessibleInterface* iface, QAccessible::Role role) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child->role() == role) return child;
        if (QAccessibleInterface* below = findRole(child, role)) return below;
    }
    return nullptr;
}

QAccessibleInterface* accessibleOf(const QWidget* w) {
    return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
}

// A screen reader has read the board: every piece's name and description.
void readTheBoard(QAccessibleInterface* client) {
    for (int i = 0; i < client->childCount(); ++i) {
        client->child(i)->text(QAccessible::Name);
        client->child(i)->text(QAccessible::Description);
    }
}

// One step of a player's, in words: "focus on 2" (Tab until piece 2 has the focus), a key ("Right",
// "Down", "H", "Q", "F1"), "drag 3 down" or "drag 2 right" (two cells), "undo" and "redo" (Ctrl+Z,
// Ctrl+Y), "reset" (a click on the open panel's button). False if there is no such step or the
// focus never reached the piece.
bool play(GameFixture& game, const QString& step) {
    static const QList<std::pair<QString, Qt::Key>> keys{{u"Right"_qs, Qt::Key_Right},
                                                         {u"Down"_qs, Qt::Key_Down},
                                                         {u"H"_qs, Qt::Key_H},
                                                         {u"Q"_qs, Qt::Key_Q},
                                                         {u"F1"_qs, Qt::Key_F1}};
    if (step.startsWith(u"focus on ")) return game.tabTo(step.back().digitValue());
    for (const auto& [word, key] : keys)
        if (step == word) {
            game.key(key);
            return true;
        }
    if (step == u"drag 3 down")
        game.drag(3, 0, 600);
    else if (step == u"drag 2 right")
        game.drag(2, 600, 0);
    else if (step == u"undo")
        game.key(Qt::Key_Z, Qt::ControlModifier);
    else if (step == u"redo")
        game.key(Qt::Key_Y, Qt::ControlModifier);
    else if (step == u"reset")
        game.click(game.form.Command2);
    else
        return false;
    return true;
}

// From now on: what earlier events still had on their way is passed on and forgotten.
void listen() {
    QCoreApplication::processEvents();
    heard.clear();
}

// The events heard once the event loop has passed them on, of one kind.
QStringList namesHeard(QAccessible::Event type) {
    QCoreApplication::processEvents();
    QStringList names;
    for (const Heard& h : heard)
        if (h.type == type) names << h.name;
    return names;
}

} // namespace

class TestAccessible : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    // First: the one case that starts without a screen reader.
    void screenReaderComesLater();
    void window();
    void pieces_data();
    void pieces();
    void namesBeforeTheWindowLoads_data();
    void namesBeforeTheWindowLoads();
    void whichWaysAndFreeCells_data();
    void whichWaysAndFreeCells();
    void aStepIsHeard_data();
    void aStepIsHeard();
    void controlsOfThePanel();
    void hitTest_data();
    void hitTest();
    void renamedFocusIsANewObject();
    void focusEvents();
    void goalIsSolved();
    void language_data();
    void language();
    void qtWords_data();
    void qtWords();
    void rightToLeft_data();
    void rightToLeft();
};

void TestAccessible::initTestCase() {
    QAccessible::installUpdateHandler(record);
    QLocale::setDefault(english);
}

void TestAccessible::init() {
    // Qt passes events on only while accessibility is on, as it is while a screen reader runs.
    if (QTest::currentTestFunction() != std::string_view("screenReaderComesLater"))
        QVERIFY(screenReaderComes());
}

void TestAccessible::cleanup() {
    QLocale::setDefault(english);
    FollowLocaleInQt();
}

void TestAccessible::window() {
    GameFixture game;
    QAccessibleInterface* window = accessibleOf(game.form.window());
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Quervalsk"));
    QCOMPARE(window->role(), QAccessible::Window);
    QAccessibleInterface* client = accessibleOf(game.form.host());
    QCOMPARE(client->parent()->object(), game.form.window());
    // The nine pieces first, then the windowed controls: the panel and "?".
    QCOMPARE(client->childCount(), 11);
    QStringList controls;
    for (int i = 9; i < 11; ++i)
        controls << client->child(i)->text(QAccessible::Name);
    QVERIFY(controls.contains(QStringLiteral("?")));
    // The focus is on the big square from the start, and only there: the client area that
    // holds it for its pieces could take it, but has it not.
    QCOMPARE(client->focusChild(), client->child(0));
    QVERIFY(client->child(0)->state().focused);
    QVERIFY(client->state().focusable);
    QVERIFY(!client->state().focused);
}

void TestAccessible::pieces_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<QString>("name");

    QTest::newRow("the big square, with the focus") << 0 << "big square, column 1, row 1, 0 moves";
    QTest::newRow("the left small square") << 1 << "small square, column 1, row 3";
    QTest::newRow("the right small square") << 2 << "small square, column 2, row 3";
    QTest::newRow("the flat bar above the free cells") << 3 << "flat bar, column 3, row 2";
    QTest::newRow("the flat bar at the top") << 4 << "flat bar, column 3, row 1";
    QTest::newRow("the flat bar below the free cells") << 5 << "flat bar, column 3, row 4";
    QTest::newRow("the flat bar at the bottom") << 6 << "flat bar, column 3, row 5";
    QTest::newRow("the left upright bar") << 7 << "upright bar, column 1, row 4";
    QTest::newRow("the right upright bar") << 8 << "upright bar, column 2, row 4";
}

void TestAccessible::pieces() {
    QFETCH(int, piece);
    QFETCH(QString, name);
    GameFixture game;
    QAccessibleInterface* client = accessibleOf(game.form.host());
    QAccessibleInterface* p = client->child(piece);
    QCOMPARE(p->text(QAccessible::Name), name);
    QCOMPARE(p->role(), QAccessible::ListItem);
    QVERIFY(p->state().focusable);
    QCOMPARE(p->state().focused, piece == 0);
    QCOMPARE(p->parent(), client);
    QCOMPARE(client->indexOfChild(p), piece);
    // Its rectangle on the screen, in the same logical pixels as the window's.
    const Label& l = game.form.Label1[piece];
    const QPointF topLeft = game.toScreen(l.Left(), l.Top());
    const QRect expected(topLeft.toPoint(),
                         QSize(qRound(l.Width() / 15.0), qRound(l.Height() / 15.0)));
    QCOMPARE(p->rect(), expected);
    QCOMPARE(client->childAt(expected.center().x(), expected.center().y()), p);
}

void TestAccessible::namesBeforeTheWindowLoads_data() {
    QTest::addColumn<int>("piece");
    QTest::addColumn<QString>("name");
    QTest::newRow("the big square") << 0 << u"big square, column 1, row 1, 0 moves"_qs;
    QTest::newRow("a flat bar") << 3 << u"flat bar, column 3, row 2"_qs;
    QTest::newRow("an upright bar") << 8 << u"upright bar, column 2, row 4"_qs;
}

void TestAccessible::namesBeforeTheWindowLoads() {
    // A screen reader may ask for the pieces while the window is made, before it loads: each
    // is named for the cell that its design place stands on.
    QFETCH(int, piece);
    QFETCH(QString, name);
    Form1 form;
    QAccessibleInterface* client = accessibleOf(form.host());
    QVERIFY(!form.window()->isVisible());
    QCOMPARE(client->child(piece)->text(QAccessible::Name), name);
}

void TestAccessible::whichWaysAndFreeCells_data() {
    // Where the pieces stand, by column and row from 0 at the upper left, in the order of
    // Label1: the big square, two small squares, four flat bars, two upright bars. Empty for a
    // new game.
    QTest::addColumn<QList<QPoint>>("cells");
    QTest::addColumn<int>("piece");
    QTest::addColumn<QString>("description");

    const QString home = u" Free cells: column 3, row 3 and column 4, row 3."_qs;
    QTest::newRow("a new game: the big square, blocked")
        << QList<QPoint>{} << 0 << u"Cannot slide."_qs + home;
    QTest::newRow("a new game: a small square beside the free cells")
        << QList<QPoint>{} << 2 << u"Can slide right."_qs + home;
    QTest::newRow("a new game: a flat bar above both free cells")
        << QList<QPoint>{} << 3 << u"Can slide down."_qs + home;
    QTest::newRow("a new game: a flat bar below both free cells")
        << QList<QPoint>{} << 5 << u"Can slide up."_qs + home;
    QTest::newRow("a new game: an upright bar beside one free cell, too short a gap")
        << QList<QPoint>{} << 8 << u"Cannot slide."_qs + home;

    // Row 3 reads: free, small square, free, small square.
    const QList<QPoint> between{{0, 0}, {1, 2}, {3, 2}, {2, 1}, {2, 0},
                                {2, 3}, {2, 4}, {0, 3}, {1, 3}};
    const QString betweenFree = u" Free cells: column 1, row 3 and column 3, row 3."_qs;
    QTest::newRow("a small square between the free cells")
        << between << 1 << u"Can slide left and right."_qs + betweenFree;
    QTest::newRow("a small square with a free cell on its left")
        << between << 2 << u"Can slide left."_qs + betweenFree;
    QTest::newRow("the big square over one free cell of two")
        << between << 0 << u"Cannot slide."_qs + betweenFree;
    // Column 3 reads, downwards: flat bar, free, small square, free, small square.
    const QList<QPoint> column{{0, 0}, {2, 2}, {2, 4}, {0, 2}, {2, 0},
                               {0, 3}, {0, 4}, {3, 1}, {3, 3}};
    const QString columnFree = u" Free cells: column 3, row 2 and column 3, row 4."_qs;
    QTest::newRow("a small square between free cells above and below")
        << column << 1 << u"Can slide up and down."_qs + columnFree;
    QTest::newRow("an upright bar beside a free cell, its other half blocked")
        << column << 7 << u"Cannot slide."_qs + columnFree;
    // A small square with a free cell on each of two sides, in each corner it can make.
    QTest::newRow("free cells left of and below a small square")
        << QList<QPoint>{{2, 0}, {1, 1}, {0, 4}, {2, 2}, {0, 0}, {2, 3}, {2, 4}, {0, 2}, {1, 3}}
        << 1 << u"Can slide down and left. Free cells: column 1, row 2 and column 2, row 3."_qs;
    QTest::newRow("free cells right of and below a small square")
        << QList<QPoint>{{0, 0}, {2, 1}, {3, 4}, {0, 2}, {2, 0}, {0, 3}, {0, 4}, {3, 2}, {2, 3}}
        << 1 << u"Can slide down and right. Free cells: column 4, row 2 and column 3, row 3."_qs;
    QTest::newRow("free cells left of and above a small square")
        << QList<QPoint>{{2, 3}, {1, 3}, {0, 0}, {2, 2}, {0, 4}, {2, 1}, {2, 0}, {0, 1}, {1, 0}}
        << 1 << u"Can slide up and left. Free cells: column 2, row 3 and column 1, row 4."_qs;
    QTest::newRow("free cells right of and above a small square")
        << QList<QPoint>{{0, 3}, {2, 3}, {3, 0}, {0, 2}, {2, 4}, {0, 1}, {0, 0}, {3, 1}, {2, 0}}
        << 1 << u"Can slide up and right. Free cells: column 3, row 3 and column 4, row 4."_qs;
    QTest::newRow("the big square one move from the goal")
        << QList<QPoint>{{0, 2}, {0, 1}, {1, 1}, {2, 0}, {0, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 3}}
        << 0 << u"Can slide down. Free cells: column 1, row 5 and column 2, row 5."_qs;
}

void TestAccessible::whichWaysAndFreeCells() {
    QFETCH(QList<QPoint>, cells);
    QFETCH(int, piece);
    QFETCH(QString, description);
    GameFixture game;
    if (!cells.isEmpty()) {
        std::array<QPoint, 9> places;
        std::copy(cells.begin(), cells.end(), places.begin());
        game.arrange(places);
    }
    // The piece that a player reaches with Tab says it, and so does any other a client asks.
    QVERIFY(game.tabTo(piece));
    QAccessibleInterface* client = accessibleOf(game.form.host());
    QCOMPARE(client->focusChild(), client->child(piece));
    QCOMPARE(client->focusChild()->text(QAccessible::Description), description);
}

void TestAccessible::aStepIsHeard_data() {
    QTest::addColumn<QStringList>("before");  // steps in play()'s words
    QTest::addColumn<QString>("step");        // the one step whose events are heard
    QTest::addColumn<QStringList>("moved");   // the pieces heard where they stand now
    QTest::addColumn<QString>("focus");       // where the focus lands anew, if it does
    QTest::addColumn<QString>("description"); // what that piece then says of itself
    QTest::addColumn<QStringList>("renamed"); // the names heard anew

    const QString home = u" Free cells: column 3, row 3 and column 4, row 3."_qs;
    const QString slid = u" Free cells: column 2, row 3 and column 3, row 3."_qs;
    const QString barDown = u" Free cells: column 3, row 2 and column 4, row 2."_qs;
    const QString noMove = u"big square, column 1, row 1, 0 moves"_qs;
    const QString oneMove = u"big square, column 1, row 1, 1 move"_qs;
    const QString squareHome = u"small square, column 2, row 3"_qs;
    const QString squareSlid = u"small square, column 4, row 3"_qs;
    const QString barHome = u"flat bar, column 3, row 2"_qs;
    const QString barSlid = u"flat bar, column 3, row 3"_qs;

    // A slide: the piece is heard where it stands, however many cells it went, the focus lands
    // on it anew, and the count renames the big square.
    QTest::newRow("a small square by the Right key")
        << QStringList{"focus on 2"} << u"Right"_qs << QStringList{squareSlid} << squareSlid
        << u"Can slide left."_qs + slid << QStringList{squareSlid, oneMove};
    QTest::newRow("a flat bar by the Down key")
        << QStringList{"focus on 3"} << u"Down"_qs << QStringList{barSlid} << barSlid
        << u"Can slide up."_qs + barDown << QStringList{barSlid, oneMove};
    QTest::newRow("a small square dragged two cells right")
        << QStringList{} << u"drag 2 right"_qs << QStringList{squareSlid} << squareSlid
        << u"Can slide left."_qs + slid << QStringList{squareSlid, oneMove};
    QTest::newRow("a flat bar dragged down")
        << QStringList{} << u"drag 3 down"_qs << QStringList{barSlid} << barSlid
        << u"Can slide up."_qs + barDown << QStringList{barSlid, oneMove};
    // Taken back and made again: heard as after a slide.
    QTest::newRow("Ctrl+Z: a key's slide taken back")
        << QStringList{"focus on 2", "Right"} << u"undo"_qs << QStringList{squareHome} << squareHome
        << u"Can slide right."_qs + home << QStringList{squareHome, noMove};
    QTest::newRow("Ctrl+Z: a drag taken back while another piece has the focus")
        << QStringList{"drag 3 down", "focus on 0"} << u"undo"_qs << QStringList{barHome} << barHome
        << u"Can slide down."_qs + home << QStringList{barHome, noMove};
    QTest::newRow("Ctrl+Y: a slide made again")
        << QStringList{"focus on 2", "Right", "undo"} << u"redo"_qs << QStringList{squareSlid}
        << squareSlid << u"Can slide left."_qs + slid << QStringList{squareSlid, oneMove};
    QTest::newRow("a new game: the focus on the big square")
        << QStringList{"focus on 2", "Right", "F1"} << u"reset"_qs << QStringList{squareHome}
        << noMove << u"Cannot slide."_qs + home << QStringList{squareHome, noMove};
    QTest::newRow("Ctrl+Z: a new game taken back, the pieces it moved and the count")
        << QStringList{"focus on 2", "Right", "F1", "reset"} << u"undo"_qs
        << QStringList{squareSlid} << oneMove << u"Cannot slide."_qs + slid
        << QStringList{squareSlid, oneMove};
    // A key that moves nothing changes no other piece's description, yet the piece is heard
    // anew, with what the key did or what H says first.
    QTest::newRow("a blocked key: the big square heard anew, nothing moved")
        << QStringList{"focus on 0"} << u"Down"_qs << QStringList{} << noMove
        << u"Cannot slide down. Cannot slide."_qs + home << QStringList{};
    QTest::newRow("H on the piece it names")
        << QStringList{"focus on 2"} << u"H"_qs << QStringList{} << squareHome
        << u"Slide right. 63 moves left at best. Can slide right."_qs + home << QStringList{};
    QTest::newRow("H from another piece")
        << QStringList{"focus on 0"} << u"H"_qs << QStringList{} << squareHome
        << u"Slide right. 63 moves left at best. Can slide right."_qs + home << QStringList{};
    QTest::newRow("a key that is nothing to the board: nothing heard")
        << QStringList{"focus on 0"} << u"Q"_qs << QStringList{} << QString() << QString()
        << QStringList{};
    QTest::newRow("Ctrl+Z with nothing to take back: nothing heard")
        << QStringList{} << u"undo"_qs << QStringList{} << QString() << QString() << QStringList{};
}

void TestAccessible::aStepIsHeard() {
    QFETCH(QStringList, before);
    QFETCH(QString, step);
    QFETCH(QStringList, moved);
    QFETCH(QString, focus);
    QFETCH(QString, description);
    QFETCH(QStringList, renamed);
    GameFixture game;
    QAccessibleInterface* client = accessibleOf(game.form.host());
    readTheBoard(client);
    for (const QString& s : before)
        QVERIFY2(play(game, s), qPrintable(s));
    listen();
    QVERIFY2(play(game, step), qPrintable(step));
    QCOMPARE(namesHeard(QAccessible::LocationChanged), moved);
    QStringList namesNow = namesHeard(QAccessible::NameChanged);
    namesNow.sort();
    renamed.sort();
    QCOMPARE(namesNow, renamed);
    std::vector<Heard> focused, redescribed;
    for (const Heard& h : heard) {
        if (h.type == QAccessible::Focus) focused.push_back(h);
        if (h.type == QAccessible::DescriptionChanged) redescribed.push_back(h);
    }
    if (focus.isEmpty()) {
        QCOMPARE(focused.size(), size_t(0));
        QCOMPARE(redescribed.size(), size_t(0));
        return;
    }
    // The focus lands on the piece anew, which a screen reader speaks at once, and a client
    // reads the new description with the name.
    QVERIFY(!focused.empty());
    QCOMPARE(focused.back().name, focus);
    QCOMPARE(focused.back().description, description);
    QCOMPARE(client->focusChild()->text(QAccessible::Description), description);
    // Every other piece tells a client that its description changed, since the free cells it
    // names did; the piece with the focus does not, which would have Orca say it twice.
    // The second sentence, after the ways the piece can slide.
    const QString freeCells = description.mid(description.indexOf(u". ") + 1);
    QStringList others;
    for (const Heard& h : redescribed) {
        QVERIFY2(h.id != focused.back().id, qPrintable(h.name));
        QVERIFY2(h.description.endsWith(freeCells), qPrintable(h.description));
        others << h.name;
    }
    others.removeDuplicates();
    QCOMPARE(others.size(), moved.isEmpty() ? 0 : game.form.Label1.Count() - 1);
}

void TestAccessible::controlsOfThePanel() {
    GameFixture game;
    Form1& f = game.form;
    QCOMPARE(accessibleOf(f.Command1.widget())->text(QAccessible::Name), QStringLiteral("?"));
    QCOMPARE(accessibleOf(f.Command2.widget())->text(QAccessible::Name), QStringLiteral("reset"));
    QCOMPARE(accessibleOf(f.Command3.widget())->text(QAccessible::Name), QStringLiteral("play"));
    QCOMPARE(accessibleOf(f.Command4.widget())->text(QAccessible::Name), QStringLiteral("exit"));
    // A plain container, so that a screen reader follows the focus into it.
    QCOMPARE(accessibleOf(f.Frame1.widget())->role(), QAccessible::Pane);
    // The rules are in the box before the panel shows: laid out as it shows, they would take a
    // screen reader to the box without a word.
    QVERIFY(!f.Frame1.widget()->isVisible());
    QAccessibleTextInterface* text = accessibleOf(f.Text1.widget())->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), rulesAsShown(f));
}

void TestAccessible::hitTest_data() {
    QTest::addColumn<bool>("panelOpen");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    const int item = QAccessible::ListItem, button = QAccessible::Button;
    QTest::newRow("the big square")
        << false << QPointF(1147, 1147) << item << "big square, column 1, row 1, 0 moves";
    QTest::newRow("a flat bar") << false << QPointF(3307, 4927) << item
                                << "flat bar, column 3, row 5";
    QTest::newRow("\"?\" over a free cell") << false << QPointF(4027, 2827) << button << "?";
    QTest::newRow("the grey of a free cell")
        << false << QPointF(2767, 2767) << int(QAccessible::Client) << QString();
    QTest::newRow("the rules over the big square")
        << true << QPointF(1147, 1147) << int(QAccessible::EditableText) << QString();
    QTest::newRow("the panel over a flat bar")
        << true << QPointF(3307, 4927) << int(QAccessible::Pane) << QString();
    QTest::newRow("the panel over \"?\"")
        << true << QPointF(4027, 2827) << int(QAccessible::Pane) << QString();
    QTest::newRow("\"reset\" over an upright bar")
        << true << QPointF(1000, 4300) << button << "reset";
    QTest::newRow("a flat bar beside the panel")
        << true << QPointF(4200, 4927) << item << "flat bar, column 3, row 5";
}

void TestAccessible::hitTest() {
    QFETCH(bool, panelOpen);
    QFETCH(QPointF, point);
    QFETCH(int, role);
    QFETCH(QString, name);
    GameFixture game;
    if (panelOpen) game.key(Qt::Key_F1);
    QCOMPARE(game.form.Frame1.widget()->isVisible(), panelOpen);
    // What the eye sees at the point is on the way down, and never a piece that the panel hides.
    const QPoint at = game.toScreen(float(point.x()), float(point.y())).toPoint();
    const QList<QAccessibleInterface*> chain = chainAt(accessibleOf(game.form.window()), at);
    const auto seen = [&](QAccessibleInterface* i) {
        return int(i->role()) == role && (name.isEmpty() || i->text(QAccessible::Name) == name);
    };
    QVERIFY(std::any_of(chain.begin(), chain.end(), seen));
    for (QAccessibleInterface* i : chain)
        if (i->role() == QAccessible::ListItem)
            QVERIFY2(seen(i), qPrintable(i->text(QAccessible::Name)));
}

void TestAccessible::renamedFocusIsANewObject() {
    GameFixture game;
    QAccessibleInterface* client = accessibleOf(game.form.host());
    QVERIFY(game.tabTo(2));
    const QAccessible::Id before = QAccessible::uniqueId(client->child(2));
    const QAccessible::Id square = QAccessible::uniqueId(client->child(0));
    listen();
    game.key(Qt::Key_Right);
    QCoreApplication::processEvents();
    // The piece with the focus, renamed by its slide, is a new object; the old one is gone and
    // its id leads nowhere. The big square, renamed without the focus, stays what it was.
    const QAccessible::Id after = QAccessible::uniqueId(client->child(2));
    QVERIFY(after != before);
    QVERIFY(!QAccessible::accessibleInterface(before));
    QCOMPARE(QAccessible::uniqueId(client->child(0)), square);
    QCOMPARE(client->focusChild(), client->child(2));
    QCOMPARE(client->indexOfChild(client->child(2)), 2);
    // A client hears of the new object, then of the focus on it, then that the old one is gone.
    std::vector<std::pair<QAccessible::Event, QAccessible::Id>> lifetime;
    for (const Heard& h : heard)
        if (h.type == QAccessible::ObjectCreated || h.type == QAccessible::ObjectDestroyed ||
            h.type == QAccessible::Focus)
            lifetime.emplace_back(h.type, h.id);
    const decltype(lifetime) expected{{QAccessible::ObjectCreated, after},
                                      {QAccessible::Focus, after},
                                      {QAccessible::ObjectDestroyed, before}};
    QCOMPARE(lifetime, expected);
}

void TestAccessible::focusEvents() {
    GameFixture game;
    listen();
    game.key(Qt::Key_Tab);
    game.key(Qt::Key_Tab);
    QCOMPARE(namesHeard(QAccessible::Focus),
             (QStringList{"flat bar, column 3, row 1", "flat bar, column 3, row 2"}));
    QAccessibleInterface* client = accessibleOf(game.form.host());
    QCOMPARE(client->focusChild(), client->child(3));
    // The help opened with F1: the focus is on the rules.
    listen();
    game.key(Qt::Key_F1);
    QCoreApplication::processEvents();
    QAccessibleInterface* rules = accessibleOf(game.form.Text1.widget());
    QCOMPARE(rules->role(), QAccessible::EditableText);
    QCOMPARE(QApplication::focusWidget(), game.form.Text1.widget());
    QVERIFY(rules->state().focused);
    // The last thing a screen reader hears of is the focus landing on the rules themselves.
    QVERIFY(!heard.empty());
    QCOMPARE(heard.back().type, QAccessible::Focus);
    QCOMPARE(heard.back().id, QAccessible::uniqueId(rules));
    // The piece that had the focus no longer says it has it.
    QVERIFY(!client->child(3)->state().focused);
    // Escape gives the focus back to the piece, and a screen reader hears of it.
    listen();
    game.key(Qt::Key_Escape);
    const QStringList back = namesHeard(QAccessible::Focus);
    QVERIFY(!back.isEmpty());
    QCOMPARE(back.back(), QStringLiteral("flat bar, column 3, row 2"));
    QCOMPARE(QApplication::focusWidget(), game.form.host());
}

void TestAccessible::goalIsSolved() {
    const std::vector<Move> moves = loadSolution(SOLUTION_FIXTURE_PATH);
    GameFixture game;
    QAccessibleInterface* client = accessibleOf(game.form.host());
    for (size_t n = 0; n + 1 < moves.size(); ++n)
        playMove(game, moves[n]);
    QCOMPARE(client->child(0)->text(QAccessible::Name),
             QStringLiteral("big square, column 1, row 3, 62 moves"));
    listen();
    playMove(game, moves.back());
    QCOMPARE(namesHeard(QAccessible::NameChanged),
             QStringList{"big square, column 1, row 4, 63 moves, solved"});
    // Reset starts a new game: the name follows.
    listen();
    game.key(Qt::Key_F1);
    game.key(Qt::Key_Tab);
    game.key(Qt::Key_Space);
    QCOMPARE(client->child(0)->text(QAccessible::Name),
             QStringLiteral("big square, column 1, row 1, 0 moves"));
    QVERIFY(namesHeard(QAccessible::NameChanged)
                .contains(QStringLiteral("big square, column 1, row 1, 0 moves")));
}

void TestAccessible::screenReaderComesLater() {
    // As on most desktops: the game starts first, and the screen reader comes after it.
    if (QAccessible::isActive()) QSKIP("a screen reader has come already in this process");
    GameFixture game;
    QVERIFY(screenReaderComes());
    QAccessibleInterface* client = accessibleOf(game.form.host());
    QCOMPARE(client->childCount(), 11);
    QCOMPARE(client->child(0)->text(QAccessible::Name),
             QStringLiteral("big square, column 1, row 1, 0 moves"));
    // The rules are there, laid out, though the panel that holds them has never shown.
    QAccessibleInterface* rules = findRole(client, QAccessible::EditableText);
    QVERIFY(rules);
    QAccessibleTextInterface* text = rules->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), rulesAsShown(game.form));
}

void TestAccessible::language_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("text"); // the name or the description
    QTest::addColumn<QString>("expected");

    const int name = QAccessible::Name, description = QAccessible::Description;

    const QString de = u"de_DE"_qs, en = u"en_GB"_qs, fr = u"fr_FR"_qs;
    QTest::newRow("German, no move yet")
        << de << 0 << 0 << name << u"großes Quadrat, Spalte 1, Zeile 1, 0 Züge"_qs;
    QTest::newRow("German, one move")
        << de << 1 << 0 << name << u"großes Quadrat, Spalte 1, Zeile 1, 1 Zug"_qs;
    QTest::newRow("German, two moves")
        << de << 2 << 0 << name << u"großes Quadrat, Spalte 1, Zeile 1, 2 Züge"_qs;
    QTest::newRow("German, solved")
        << de << 63 << 0 << name << u"großes Quadrat, Spalte 1, Zeile 4, 63 Züge, gelöst"_qs;
    QTest::newRow("German, a small square")
        << de << 0 << 1 << name << u"kleines Quadrat, Spalte 1, Zeile 3"_qs;
    QTest::newRow("German, a flat bar")
        << de << 0 << 3 << name << u"liegender Balken, Spalte 3, Zeile 2"_qs;
    QTest::newRow("German, an upright bar")
        << de << 0 << 7 << name << u"stehender Balken, Spalte 1, Zeile 4"_qs;
    QTest::newRow("Austrian German")
        << u"de_AT"_qs << 1 << 0 << name << u"großes Quadrat, Spalte 1, Zeile 1, 1 Zug"_qs;
    QTest::newRow("English, no move yet")
        << en << 0 << 0 << name << u"big square, column 1, row 1, 0 moves"_qs;
    QTest::newRow("English, one move")
        << en << 1 << 0 << name << u"big square, column 1, row 1, 1 move"_qs;
    QTest::newRow("English, two moves")
        << en << 2 << 0 << name << u"big square, column 1, row 1, 2 moves"_qs;
    QTest::newRow("English, solved")
        << en << 63 << 0 << name << u"big square, column 1, row 4, 63 moves, solved"_qs;
    const QString sv = u"sv_SE"_qs;
    QTest::newRow("Swedish, untranslated, in English: no move yet")
        << sv << 0 << 0 << name << u"big square, column 1, row 1, 0 moves"_qs;
    QTest::newRow("Swedish, untranslated, in English: one move")
        << sv << 1 << 0 << name << u"big square, column 1, row 1, 1 move"_qs;
    QTest::newRow("Swedish, untranslated, in English: two moves")
        << sv << 2 << 0 << name << u"big square, column 1, row 1, 2 moves"_qs;
    QTest::newRow("Swedish, untranslated, in English: an upright bar")
        << sv << 0 << 8 << name << u"upright bar, column 2, row 4"_qs;
    // Three plural forms: one for 1 and 21, one for 2 to 4 and 22, one for the rest.
    const QString ru = u"ru_RU"_qs;
    QTest::newRow("Russian, one move")
        << ru << 1 << 0 << name << u"большой квадрат, столбец 1, ряд 1, 1 ход"_qs;
    QTest::newRow("Russian, two moves")
        << ru << 2 << 0 << name << u"большой квадрат, столбец 1, ряд 1, 2 хода"_qs;
    QTest::newRow("Russian, five moves")
        << ru << 5 << 0 << name << u"большой квадрат, столбец 1, ряд 2, 5 ходов"_qs;
    QTest::newRow("Russian, twenty-one moves")
        << ru << 21 << 0 << name << u"большой квадрат, столбец 3, ряд 2, 21 ход"_qs;
    QTest::newRow("Russian, twenty-two moves")
        << ru << 22 << 0 << name << u"большой квадрат, столбец 3, ряд 2, 22 хода"_qs;
    QTest::newRow("Russian, a flat bar")
        << ru << 0 << 3 << name << u"горизонтальный брусок, столбец 3, ряд 2"_qs;
    // Six plural forms: the one move and the two are words of their own, 3 to 10 take the
    // plural, 11 to 99 the singular.
    const QString ar = u"ar_EG"_qs;
    QTest::newRow("Arabic, one move")
        << ar << 1 << 0 << name << u"مربع كبير، العمود 1، الصف 1، نقلة واحدة"_qs;
    QTest::newRow("Arabic, two moves")
        << ar << 2 << 0 << name << u"مربع كبير، العمود 1، الصف 1، نقلتان"_qs;
    QTest::newRow("Arabic, three moves")
        << ar << 3 << 0 << name << u"مربع كبير، العمود 1، الصف 2، 3 نقلات"_qs;
    QTest::newRow("Arabic, eleven moves")
        << ar << 11 << 0 << name << u"مربع كبير، العمود 2، الصف 2، 11 نقلة"_qs;
    // Languages that put the number before the word, and one plural form.
    QTest::newRow("Japanese, solved")
        << u"ja_JP"_qs << 63 << 0 << name << u"大きな正方形、1列目、4行目、63手、完成"_qs;
    QTest::newRow("Hungarian, an upright bar")
        << u"hu_HU"_qs << 0 << 7 << name << u"álló téglalap, 1. oszlop, 4. sor"_qs;
    // Chinese as written in Taiwan names columns and rows the other way round from the
    // mainland's.
    QTest::newRow("Chinese, China, a small square")
        << u"zh_CN"_qs << 0 << 1 << name << u"小正方形，第 1 列，第 3 行"_qs;
    QTest::newRow("Chinese, Taiwan, a small square")
        << u"zh_TW"_qs << 0 << 1 << name << u"小正方形，第 1 欄，第 3 列"_qs;
    // Qt counts 0 as one in Brazilian Portuguese, so the count is a label and its number, which
    // reads right for a new game, one move and more alike.
    const QString ptBR = u"pt_BR"_qs;
    QTest::newRow("Portuguese, Brazil, a new game")
        << ptBR << 0 << 0 << name << u"quadrado grande, coluna 1, linha 1, jogadas: 0"_qs;
    QTest::newRow("Portuguese, Brazil, one move")
        << ptBR << 1 << 0 << name << u"quadrado grande, coluna 1, linha 1, jogadas: 1"_qs;
    QTest::newRow("Portuguese, Brazil, two moves")
        << ptBR << 2 << 0 << name << u"quadrado grande, coluna 1, linha 1, jogadas: 2"_qs;
    // A piece is a known one on the board: Latvian names it in the adjective's definite form.
    QTest::newRow("Latvian, a small square")
        << u"lv_LV"_qs << 0 << 1 << name << u"mazais kvadrāts, kolonna 1, rinda 3"_qs;
    // Scottish Gaelic says solved as "air fhuasgladh", which cannot be read as "loose".
    QTest::newRow("Scottish Gaelic, solved")
        << u"gd_GB"_qs << 63 << 0 << name
        << u"ceàrnag mhòr, colbh 1, sreath 4, 63 gluasad, air fhuasgladh"_qs;
    // What a piece says of itself, in a new game: the ways it can slide and the free cells.
    QTest::newRow("German, the big square's description")
        << u"de_DE"_qs << 0 << 0 << description
        << u"Lässt sich nicht verschieben. Freie Felder: Spalte 3, Zeile 3 und Spalte 4, Zeile 3."_qs;
    QTest::newRow("German, a flat bar's description")
        << u"de_DE"_qs << 0 << 3 << description
        << u"Lässt sich nach unten verschieben. Freie Felder: Spalte 3, Zeile 3 und Spalte 4, Zeile 3."_qs;
    QTest::newRow("Russian, a small square's description")
        << u"ru_RU"_qs << 0 << 2 << description
        << u"Можно сдвинуть вправо. Свободные клетки: столбец 3, ряд 3 и столбец 4, ряд 3."_qs;
    QTest::newRow("Russian, an upright bar's description")
        << u"ru_RU"_qs << 0 << 7 << description
        << u"Сдвинуть нельзя. Свободные клетки: столбец 3, ряд 3 и столбец 4, ряд 3."_qs;
    // The columns and rows in the order that the pieces' names give them, and no space after
    // a sentence's "。".
    QTest::newRow("Japanese, a flat bar's description")
        << u"ja_JP"_qs << 0 << 5 << description
        << u"上に動かせます。空きマス：3列目3行目と4列目3行目。"_qs;
    QTest::newRow("Chinese, a flat bar's description")
        << u"zh_CN"_qs << 0 << 5 << description
        << u"可以向上滑动。空格：第 3 列第 3 行和第 4 列第 3 行。"_qs;
    // Arabic keeps the space between its sentences.
    QTest::newRow("Arabic, a small square's description")
        << u"ar_EG"_qs << 0 << 2 << description
        << u"يمكن التحريك إلى اليمين. الخانات الفارغة: العمود 3، الصف 3 والعمود 4، الصف 3."_qs;
    QTest::newRow("Hungarian, a small square's description")
        << u"hu_HU"_qs << 0 << 2 << description
        << u"Jobbra csúsztatható. Szabad mezők: 3. oszlop, 3. sor és 4. oszlop, 3. sor."_qs;
    // French puts a no-break space before the colon.
    QTest::newRow("French, a small square's description")
        << u"fr_FR"_qs << 0 << 2 << description
        << u"Peut glisser vers la droite. Cases libres\u00a0: colonne 3, rangée 3 et colonne 4, rangée 3."_qs;
    QTest::newRow("Swedish, untranslated, in English: a small square's description")
        << u"sv_SE"_qs << 0 << 2 << description
        << u"Can slide right. Free cells: column 3, row 3 and column 4, row 3."_qs;
}

void TestAccessible::language() {
    QFETCH(QString, locale);
    QFETCH(int, moves);
    QFETCH(int, piece);
    QFETCH(int, text);
    QFETCH(QString, expected);
    // The player's language is the locale's, which is the desktop's unless the program sets one.
    QLocale::setDefault(QLocale(locale));
    const std::vector<Move> solution = loadSolution(SOLUTION_FIXTURE_PATH);
    GameFixture game;
    for (int n = 0; n < moves; ++n)
        playMove(game, solution[n]);
    QAccessibleInterface* client = accessibleOf(game.form.host());
    QCOMPARE(client->child(piece)->text(QAccessible::Text(text)), expected);
}

void TestAccessible::qtWords_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("press");

    QTest::newRow("German") << u"de_DE"_qs << u"Drücken"_qs;
    QTest::newRow("Russian") << u"ru_RU"_qs << u"Нажать"_qs;
    QTest::newRow("Arabic") << u"ar_EG"_qs << u"انقر"_qs;
    QTest::newRow("Swedish, which Qt has no translation of") << u"sv_SE"_qs << u"Press"_qs;
}

void TestAccessible::qtWords() {
    QFETCH(QString, locale);
    QFETCH(QString, press);
    // As the program does at start, in the desktop's locale, before any text of ours is asked.
    QLocale::setDefault(QLocale(locale));
    FollowLocaleInQt();
    GameFixture game;
    QAccessibleActionInterface* actions =
        accessibleOf(game.form.Command1.widget())->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->localizedActionName(QAccessibleActionInterface::pressAction()), press);
}

void TestAccessible::rightToLeft_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");

    QTest::newRow("Arabic") << u"ar_EG"_qs << u"مربع كبير، العمود 1، الصف 1، 0 نقلة"_qs;
    QTest::newRow("Hebrew") << u"he_IL"_qs << u"ריבוע גדול, עמודה 1, שורה 1, 0 מהלכים"_qs;
    QTest::newRow("Persian") << u"fa_IR"_qs << u"مربع بزرگ، ستون 1، ردیف 1، 0 حرکت"_qs;
}

namespace {
// The window as a player sees it: the board, then the open help panel.
QList<QImage> looks() {
    GameFixture game;
    QList<QImage> images{game.form.window()->grab().toImage()};
    game.click(game.form.Command1);
    images << game.form.window()->grab().toImage();
    return images;
}
} // namespace

void TestAccessible::rightToLeft() {
    QFETCH(QString, locale);
    QFETCH(QString, name);
    const QList<QImage> english = looks();
    QLocale::setDefault(QLocale(locale));
    FollowLocaleInQt();
    {
        GameFixture game;
        QCOMPARE(accessibleOf(game.form.host())->child(0)->text(QAccessible::Name), name);
    }
    // Qt's own translation is in place, and its direction is the one that would turn every
    // window around.
    QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), u"RTL"_qs);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    const QList<QImage> translated = looks();
    QCOMPARE(translated.size(), english.size());
    for (qsizetype i = 0; i < english.size(); ++i)
        QVERIFY2(translated[i] == english[i], i == 0 ? "the board" : "the open help");
}

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
