// The form's client area as a screen reader sees it: its windowless labels first, then the
// windowed controls on it.
#pragma once

#include <QAccessibleWidget>

class Form;

class SurfaceAccessible : public QAccessibleWidget {
  public:
    SurfaceAccessible(QWidget* surface, Form& form);

    // Makes Qt ask this toolkit first for the client area and its frames.
    static void install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

  private:
    Form& form_;
};
