#pragma once

#include <QObject>

class VLCManager;

// Keeps the screensaver and sleep away while a video plays, through the desktop's
// org.freedesktop.ScreenSaver service; where the service or the bus is missing, nothing happens.
class ScreenSaverInhibitor final : public QObject
{
    Q_OBJECT

public:
    ScreenSaverInhibitor(VLCManager *engine, QObject *parent = nullptr);
    ~ScreenSaverInhibitor() override;

    bool isInhibiting() const { return cookie != 0; }

private:
    void onStateChanged(int state);
    void inhibit();
    void release();

    // The service's token for the running inhibition; 0 for none.
    uint cookie = 0;
};
