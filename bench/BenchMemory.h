#pragma once

#include <QByteArray>
#include <QFile>

// A figure of /proc/self/status in MiB ("VmRSS" resident now, "VmHWM" the peak so far); 0 where
// there is none.
inline double processStatusMiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}
