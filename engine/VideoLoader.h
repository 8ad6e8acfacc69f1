#pragma once

#include <QString>
#include <QThread>

class VLCManager;

// Opens one media file in a player off the GUI thread; a loader created later supersedes it.
class VideoLoader final : public QThread
{
    Q_OBJECT

public:
    VideoLoader(VLCManager *manager, const QString &filePath, QObject *parent = nullptr);
    ~VideoLoader() override;

signals:
    // Part of the loader's interface; LibVLC's open reports no progress, so nothing emits it.
    void loadingProgress(int percentage);
    // Exactly once per run. A loader superseded before it could open reports false with an
    // empty message: it did not fail, a newer load took its place.
    void loadingComplete(bool success, const QString &errorMessage);

protected:
    void run() override;

private:
    VLCManager *vlcManager;
    QString filePath;
    quint64 openTicket;
};
