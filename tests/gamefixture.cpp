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
    window_ = w->windowHandle();
}

GameFixture::~GameFixture() {
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (held_ & b) release(0, 0, b);
}

QPointF GameFixture::toWindow(float x, float y) const {
    return form.host()->mapTo(form.window(), QPointF(x / 15.0, y / 15.0));
}

void GameFixture::send(QPointF local, Qt::MouseButton button, int type) {
    qt_handleMouseEvent(window_, local, window_->mapToGlobal(local), held_, button,
                        static_cast<QEvent::Type>(type), Qt::NoModifier,
                        static_cast<int>(eventTime));
}

void GameFixture::press(float x, float y, Qt::MouseButton button) {
    eventTime += 1000;
    held_ |= button;
    send(toWindow(x, y), button, QEvent::MouseButtonPress);
}

void GameFixture::release(float x, float y, Qt::MouseButton button) {
    eventTime += 10;
    held_ &= ~button;
    send(toWindow(x, y), button, QEvent::MouseButtonRelease);
}

void GameFixture::moveTo(float x, float y) {
    eventTime += 10;
    send(toWindow(x, y), Qt::NoButton, QEvent::MouseMove);
}

void GameFixture::doubleClick(float x, float y) {
    press(x, y);
    release(x, y);
    // The second press comes quickly, at the same place: Qt makes it a double-click.
    eventTime += 50;
    held_ |= Qt::LeftButton;
    send(toWindow(x, y), Qt::LeftButton, QEvent::MouseButtonPress);
    release(x, y);
}

void GameFixture::click(const WindowedControl& control) {
    QWidget* w = control.widget();
    const QPointF local = w->mapTo(form.window(), QPointF(w->rect().center()));
    eventTime += 1000;
    held_ |= Qt::LeftButton;
    send(local, Qt::LeftButton, QEvent::MouseButtonPress);
    eventTime += 10;
    held_ &= ~Qt::LeftButton;
    send(local, Qt::LeftButton, QEvent::MouseButtonRelease);
}

QPointF GameFixture::toScreen(float x, float y) const {
    return window_->mapToGlobal(toWindow(x, y));
}

void GameFixture::sendOnScreen(QPointF global, Qt::MouseButton button, int type) {
    send(window_->mapFromGlobal(global), button, type);
}

void GameFixture::pressOnScreen(QPointF global, Qt::MouseButton button) {
    eventTime += 1000;
    held_ |= button;
    sendOnScreen(global, button, QEvent::MouseButtonPress);
}

void GameFixture::releaseOnScreen(QPointF global, Qt::MouseButton button) {
    eventTime += 10;
    held_ &= ~button;
    sendOnScreen(global, button, QEvent::MouseButtonRelease);
}

void GameFixture::moveOnScreen(QPointF global) {
    eventTime += 10;
    sendOnScreen(global, Qt::NoButton, QEvent::MouseMove);
}

QPointF GameFixture::centreOf(int index) const {
    const Label& piece = form.Label1[index];
    return {piece.Left() + piece.Width() / 2, piece.Top() + piece.Height() / 2};
}

QPointF GameFixture::placeOf(int index) const {
    return {form.Label1[index].Left(), form.Label1[index].Top()};
}

void GameFixture::drag(int index, float dx, float dy) {
    const QPointF c = centreOf(index);
    const float x = static_cast<float>(c.x()), y = static_cast<float>(c.y());
    press(x, y);
    moveTo(x + dx, y + dy);
    release(x + dx, y + dy);
}
