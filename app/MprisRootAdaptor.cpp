#include "MprisRootAdaptor.h"

#include "MainWindow.h"
#include "Playlist.h"

#include <QMimeDatabase>

MprisRootAdaptor::MprisRootAdaptor(MainWindow *window, QObject *parent)
    : QDBusAbstractAdaptor(parent)
    , window(window)
{
}

QString MprisRootAdaptor::identity() const
{
    return QStringLiteral("Korvalen Player");
}

// The installed desktop entry's name, without ".desktop".
QString MprisRootAdaptor::desktopEntry() const
{
    return QStringLiteral("korvalen-player");
}

// Only local files: the player opens no network streams.
QStringList MprisRootAdaptor::supportedUriSchemes() const
{
    return { QStringLiteral("file") };
}

// The types of the files the player takes for videos, named as the desktop names them.
QStringList MprisRootAdaptor::supportedMimeTypes() const
{
    const QMimeDatabase database;
    QStringList types;
    const QStringList extensions = Playlist::getSupportedVideoExtensions();
    for (const QString &extension : extensions) {
        const QString type = database
                                 .mimeTypeForFile(QStringLiteral("video.") + extension,
                                                  QMimeDatabase::MatchExtension)
                                 .name();
        // Some extensions are claimed by other kinds of file too (.ts: translations).
        if (type.startsWith(QLatin1String("video/")) && !types.contains(type))
            types << type;
    }
    return types;
}

void MprisRootAdaptor::Raise()
{
    window->bringToFront();
}

void MprisRootAdaptor::Quit()
{
    window->quit();
}
