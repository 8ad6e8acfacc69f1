#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The floating card with a spinner that is shown while the main window is built and the
// playback engine starts.
class LoadingSplash final : public QWidget
{
    Q_OBJECT

public:
    explicit LoadingSplash(QWidget *parent = nullptr);

    // Shows the text at once, even though the GUI thread is about to be busy.
    void setMessage(const QString &message);
    // Stops the spinner, then closes the window.
    void close();

    int currentSpinnerAngle() const { return spinnerAngle; }

public slots:
    void updateSpinner();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *messageLabel = nullptr;
    QTimer *spinnerTimer = nullptr;
    int spinnerAngle = 0;
};
