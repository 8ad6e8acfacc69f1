#pragma once

#include "MainWindow.h"

#include <QByteArray>
#include <QFile>
#include <QLabel>
#include <QString>

// What the skip-list tests read back: a file's bytes, and what the top bar says of the filter.
namespace SkipListProbe {

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeContents(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QLabel *filterStatusLabel(const MainWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("filterStatusLabel"));
}

// Empty while the top bar's notice is hidden.
inline QString filterStatus(const MainWindow &window)
{
    const QLabel *label = filterStatusLabel(window);
    return label && label->isVisible() ? label->text() : QString();
}

} // namespace SkipListProbe
