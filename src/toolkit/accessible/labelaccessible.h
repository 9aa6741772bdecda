// A windowless label as a screen reader sees it: an object of the form's client area with a name,
// a description, a place on the screen and the keyboard focus when it holds it.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

class Label;
class PaintedLabels;

class LabelAccessible : public QAccessibleInterface {
  public:
    // Describes a label among the labels it is painted with.
    LabelAccessible(const Label& label, const PaintedLabels& labels);

    // Whether the client area it stands in is still there. Its label always is: the screen
    // reader lets the object go before the form lets go of its labels.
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
    // The screen reader deletes the object as the form goes, before its labels, and any left as
    // the reader goes itself; the list of labels is the form's and outlives the reader.
    const Label& label_;
    const PaintedLabels& labels_;
    // The window owns the client area and may let it go before the reader lets go of this.
    QPointer<QWidget> clientArea_;
};
