#pragma once

#include <QObject>
#include <QString>

class MainWindow;

// The player on the session bus as an MPRIS 2 media player, so that media keys and the desktop's
// player controls reach it. Without a session bus it does nothing.
class MprisService final : public QObject
{
    Q_OBJECT

public:
    MprisService(MainWindow *window, QObject *parent = nullptr);
    ~MprisService() override;

    static constexpr char objectPath[] = "/org/mpris/MediaPlayer2";

    // The bus name taken; empty when there is no bus.
    QString serviceName() const { return registeredName; }

private:
    QString registeredName;
};
