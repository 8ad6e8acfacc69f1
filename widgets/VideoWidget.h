#pragma once

#include <QWidget>

class QTimer;

// The black surface LibVLC draws the video into; turns mouse input into simple signals.
class VideoWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit VideoWidget(QWidget *parent = nullptr);

signals:
    void clicked();
    void doubleClicked();
    void mouseMoved();
    // A window that lay over the surface went away. LibVLC does not always draw a halted picture
    // again by itself, so what lay over it would stay until the next frame.
    void uncovered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *uncoverTimer = nullptr;
};
