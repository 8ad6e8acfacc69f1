#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

// One player per user: a second start hands its videos to the running one over a local socket
// in the user's runtime folder, and ends.
class SingleInstance final : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QObject *parent = nullptr);

    enum class HandOver {
        Taken, // a running player has them (an empty list only raises its window)
        NoPlayer, // nobody listens: this process is the player
        NoAnswer, // a player is there but did not take them
    };

    HandOver handOver(const QStringList &paths);
    // Makes this process the one the next start hands over to.
    bool listen();

    static QString socketPath();

signals:
    void pathsReceived(const QStringList &paths);

private:
    void readConnection();

    QLocalServer *server = nullptr;
};
