#pragma once

#include <QThread>

#include <atomic>

struct libvlc_instance_t;

// Creates the LibVLC instance off the GUI thread: the plug-in scan can take seconds.
class VLCInitializer final : public QThread
{
    Q_OBJECT

public:
    explicit VLCInitializer(QObject *parent = nullptr);
    ~VLCInitializer() override;

    // Hands the created instance over to the caller, once; null when there is none.
    libvlc_instance_t *releaseInstance();

signals:
    void initializationComplete(bool success);

protected:
    void run() override;

private:
    std::atomic<libvlc_instance_t *> vlcInstance { nullptr };
};
