// A game window for the tests, shown offscreen and driven by real mouse events in client twips.
#include "gamefixture.h"

#include "windowedcontrol.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {
// Far enough apart that two clicks never make a double-click by accident.
ulong eventTime = 100000;
} // namespace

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
