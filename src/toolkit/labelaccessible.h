// A windowless label as a screen reader sees it: an object of the form's client area with a name,
// a place on the screen and the keyboard focus when it holds it.
#pragma once

#include <QAccessibleInterface>
#include <string>

class Label;

class LabelAccessible : public QAccessibleInterface {
  public:
    explicit LabelAccessible(Label& label);

    // The name the form gives the label, or else its caption.
    static std::string nameOf(const Label& label);
    // Tells a screen reader that the label's name has changed.
    static void nameChanged(QAccessibleInterface* label);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

  private:
    Label& label_;
};
