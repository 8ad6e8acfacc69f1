#include "SingleInstance.h"

#include "Logging.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// A running player answers at once; a socket left by one that crashed refuses at once.
constexpr int HandOverTimeoutMs = 3000;
// The running player's answer: it has the paths.
constexpr char Taken = '+';

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
{
}

QString SingleInstance::socketPath()
{
    // The runtime folder belongs to the user alone, so each user has a player of their own.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("korvalen-player.socket"));
}

SingleInstance::HandOver SingleInstance::handOver(const QStringList &paths)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(HandOverTimeoutMs))
        return HandOver::NoPlayer;
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << paths;
    socket.write(message);
    if (!socket.waitForBytesWritten(HandOverTimeoutMs))
        return HandOver::NoAnswer;
    // Only the answer tells that the running player read them all.
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(HandOverTimeoutMs))
            return HandOver::NoAnswer;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == Taken ? HandOver::Taken : HandOver::NoAnswer;
}

bool SingleInstance::listen()
{
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered on it (handOver came first), so the socket is left from a crash.
    QLocalServer::removeServer(socketPath());
    if (!server->listen(socketPath())) {
        qCWarning(lcInstance, "Cannot take the instance socket %s: %s", qPrintable(socketPath()),
                  qPrintable(server->errorString()));
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::readConnection);
    return true;
}

void SingleInstance::readConnection()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            QDataStream stream(socket);
            stream.startTransaction();
            QStringList paths;
            stream >> paths;
            if (!stream.commitTransaction())
                return; // the rest is still on its way
            socket->putChar(Taken);
            socket->flush();
            emit pathsReceived(paths);
        });
    }
}
