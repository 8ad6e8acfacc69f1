#include "MprisRootAdaptor.h"

#include "MainWindow.h"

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

// The types of the Open dialog's video files, as the desktop entry names them.
QStringList MprisRootAdaptor::supportedMimeTypes() const
{
    return { QStringLiteral("video/mp4"),       QStringLiteral("video/x-matroska"),
             QStringLiteral("video/x-msvideo"), QStringLiteral("video/quicktime"),
             QStringLiteral("video/x-ms-wmv"),  QStringLiteral("video/x-flv"),
             QStringLiteral("video/webm"),      QStringLiteral("video/x-m4v"),
             QStringLiteral("video/mpeg") };
}

void MprisRootAdaptor::Raise()
{
    window->bringToFront();
}

void MprisRootAdaptor::Quit()
{
    window->quit();
}
