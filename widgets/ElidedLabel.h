#pragma once

#include <QLabel>

// A one-line label that gives way in a crowded bar: it shows as much of its text as fits,
// ending in "…", and keeps the whole text (text(), the tooltip) so nothing is lost but the room.
class ElidedLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // What is drawn at the label's current width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea() const;
};
