#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// A folder no one may write while this lives, as a NAS share, a USB stick or a disc copy is:
// mode 0555 for an ordinary user; for root, whom modes do not stop, a read-only bind mount of
// the folder onto itself. isReadOnly() is false when neither could be made.
class ReadOnlyFolder final
{
public:
    explicit ReadOnlyFolder(const QString &path)
        : path(path)
    {
#ifdef Q_OS_UNIX
        if (geteuid() != 0) {
            readOnly
                = QFile::setPermissions(path,
                                        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
            return;
        }
        mounted
            = QProcess::execute(QStringLiteral("mount"), { QStringLiteral("--bind"), path, path })
            == 0;
        readOnly = mounted
            && QProcess::execute(
                   QStringLiteral("mount"),
                   { QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), path, path })
                == 0;
#endif
    }
    ~ReadOnlyFolder()
    {
        release();
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool isReadOnly() const
    {
        return readOnly;
    }

    // Writable again.
    void release()
    {
        // Lazily when busy: a file of the folder may still be open.
        if (mounted && QProcess::execute(QStringLiteral("umount"), { path }) != 0)
            QProcess::execute(QStringLiteral("umount"), { QStringLiteral("-l"), path });
        else if (readOnly)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        mounted = false;
        readOnly = false;
    }

private:
    QString path;
    bool mounted = false;
    bool readOnly = false;
};
