// The form's client area as a screen reader sees it: its windowless labels first, then the
// windowed controls on it.
#pragma once

#include <QAccessibleWidget>

class ScreenReader;

class ClientAreaAccessible : public QAccessibleWidget {
  public:
    // The reader holds the objects that stand for the client area's labels.
    ClientAreaAccessible(QWidget* clientArea, ScreenReader& reader);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;

  private:
    // The form makes its reader before its window and lets it go after, and Qt lets this object
    // go with the client area it describes.
    ScreenReader& reader_;
};
