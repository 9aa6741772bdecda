// A game window for the tests, shown offscreen and driven by real mouse events in client twips.
#include "gamefixture.h"

#include "boardnumbers.h"
#include "windowedcontrol.h"

#include <QPoint>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {
// Far enough apart that two clicks never make a double-click by accident.
ulong eventTime = 100000;

// A small square's side, in twips: the middle of a cell lies half of it in from the corner.
constexpr int smallSide = 975;

} // namespace

QPointF homePlace(int index) {
    return {double(cellLeft(HomeCells[index].column)), double(cellTop(HomeCells[index].row))};
}

QPointF cellCentre(int column, int row) {
    return {double(cellLeft(column) + smallSide / 2), double(cellTop(row) + smallSide / 2)};
}

GameFixture::GameFixture() {
    form.Show();
    QWidget* w = form.window();
    if (!QTest::qWaitForWindowExposed(w)) qFatal("the game window was never exposed");
    if (!QTest::qWaitForWindowActive(w)) qFatal("the game window never became active");
    window_ = w->windowHandle();
}

GameFixture::~GameFixture() {
    for (Qt::MouseButton b :
         {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton})
        if (held_ & b) release(0, 0, b);
}

QPointF GameFixture::toWindow(float x, float y) const {
    return form.host()->mapTo(form.window(), QPointF(x / 15.0, y / 15.0));
}

void GameFixture::send(QPointF global, Qt::MouseButton button, QEvent::Type type, ulong after) {
    send(window_->mapFromGlobal(global), global, button, type, after);
}

void GameFixture::send(QPointF local, QPointF global, Qt::MouseButton button, QEvent::Type type,
                       ulong after) {
    eventTime += after;
    if (type == QEvent::MouseButtonPress) held_ |= button;
    if (type == QEvent::MouseButtonRelease) held_ &= ~button;
    qt_handleMouseEvent(window_, local, global, held_, button, type, Qt::NoModifier,
                        static_cast<int>(eventTime));
}

void GameFixture::pressOnScreen(QPointF global, Qt::MouseButton button) {
    send(global, button, QEvent::MouseButtonPress, 1000);
}

void GameFixture::pressAgainOnScreen(QPointF global) {
    // Well inside any double-click interval a desktop sets.
    send(global, Qt::LeftButton, QEvent::MouseButtonPress, 50);
}

void GameFixture::releaseOnScreen(QPointF global, Qt::MouseButton button) {
    send(global, button, QEvent::MouseButtonRelease, 10);
}

void GameFixture::moveOnScreen(QPointF global) {
    send(global, Qt::NoButton, QEvent::MouseMove, 10);
}

void GameFixture::doubleClickOnScreen(QPointF global) {
    pressOnScreen(global);
    releaseOnScreen(global);
    pressAgainOnScreen(global);
    releaseOnScreen(global);
}

void GameFixture::moveOnScreenSeenFrom(QPointF global, QPointF windowAt) {
    send(global - windowAt, global, Qt::NoButton, QEvent::MouseMove, 1);
}

void GameFixture::press(float x, float y, Qt::MouseButton button) {
    pressOnScreen(toScreen(x, y), button);
}

void GameFixture::release(float x, float y, Qt::MouseButton button) {
    releaseOnScreen(toScreen(x, y), button);
}

void GameFixture::moveTo(float x, float y) {
    moveOnScreen(toScreen(x, y));
}

void GameFixture::pressAgain(float x, float y) {
    pressAgainOnScreen(toScreen(x, y));
}

void GameFixture::doubleClick(float x, float y) {
    doubleClickOnScreen(toScreen(x, y));
}

void GameFixture::click(const WindowedControl& control) {
    const QPointF centre = centreOnScreen(control);
    pressOnScreen(centre);
    releaseOnScreen(centre);
}

void GameFixture::doubleClick(const WindowedControl& control) {
    // Both presses at the place where the control was at the first one.
    doubleClickOnScreen(centreOnScreen(control));
}

QPointF GameFixture::toScreen(float x, float y) const {
    return window_->mapToGlobal(toWindow(x, y));
}

QPointF GameFixture::centreOnScreen(const WindowedControl& control) const {
    QWidget* w = control.widget();
    return w->mapToGlobal(QPointF(w->rect().center()));
}

QPointF GameFixture::centreOf(int index) const {
    const Label& piece = form.Label1[index];
    return {piece.Left() + piece.Width() / 2, piece.Top() + piece.Height() / 2};
}

QPointF GameFixture::placeOf(int index) const {
    return {form.Label1[index].Left(), form.Label1[index].Top()};
}

QImage GameFixture::readByPoint(QSize pixels) const {
    const qreal ratio = form.host()->devicePixelRatioF();
    if (pixels.isEmpty()) pixels = form.host()->size() * ratio;
    QImage image(pixels, QImage::Format_RGB32);
    for (int py = 0; py < pixels.height(); ++py) {
        for (int px = 0; px < pixels.width(); ++px) {
            // A quarter of the way into the pixel, so that the last row and column, which the
            // rounding of the size may leave only partly inside the client area, still read.
            const float x = static_cast<float>((px + 0.25) / ratio * 15);
            const float y = static_cast<float>((py + 0.25) / ratio * 15);
            const std::int32_t c = form.Point(x, y);
            image.setPixel(px, py, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    }
    return image;
}

QString differences(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    QRect box;
    int count = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if ((actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF)) {
                box |= QRect(x, y, 1, 1);
                ++count;
            }
    if (!count) return {};
    return QStringLiteral("%1 pixels differ within %2,%3 %4x%5")
        .arg(count)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

int GameFixture::columnOf(int index) const {
    return gridIndex(form.Label1[index].Left());
}

int GameFixture::rowOf(int index) const {
    return gridIndex(form.Label1[index].Top());
}

void GameFixture::arrange(const std::array<QPoint, 9>& cells) {
    for (int i = 0; i < 9; ++i)
        form.Label1[i].Move(cellLeft(cells[i].x()), cellTop(cells[i].y()));
}

void GameFixture::arrangeOneAboveGoal() {
    arrange({QPoint(0, 2), QPoint(0, 1), QPoint(1, 1), QPoint(2, 0), QPoint(0, 0), QPoint(2, 1),
             QPoint(2, 2), QPoint(2, 3), QPoint(3, 3)});
}

void GameFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_, key, modifiers);
}

int GameFixture::focusedPiece() const {
    for (int i = 0; i < form.Label1.Count(); ++i)
        if (form.ActiveLabel() == &form.Label1[i]) return i;
    return -1;
}

bool GameFixture::tabTo(int index) {
    for (int n = 0; n < 12 && focusedPiece() != index; ++n)
        key(Qt::Key_Tab);
    return focusedPiece() == index;
}

void GameFixture::drag(int index, float dx, float dy) {
    const QPointF c = centreOf(index);
    const float x = static_cast<float>(c.x()), y = static_cast<float>(c.y());
    press(x, y);
    moveTo(x + dx, y + dy);
    release(x + dx, y + dy);
}

void playMove(GameFixture& game, const Move& move) {
    const Step step = stepOf(move.direction);
    game.drag(move.piece, 600.f * step.x, 600.f * step.y);
}
