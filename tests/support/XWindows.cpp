#include "XWindows.h"

#include <QProcess>
#include <QStandardPaths>

namespace XWindows {

bool available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(5000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QStringList visibleWindows(qint64 pid)
{
    return run(QStringLiteral("xdotool"),
               { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(pid), QStringLiteral("--name"), QStringLiteral(".*") })
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString windowName(const QString &id)
{
    return run(QStringLiteral("xdotool"), { QStringLiteral("getwindowname"), id });
}

QSize windowSize(const QString &id)
{
    const QString geometry
        = run(QStringLiteral("xdotool"), { QStringLiteral("getwindowgeometry"), id });
    const int at = geometry.indexOf(QLatin1String("Geometry: "));
    if (at < 0)
        return {};
    const QStringList size
        = geometry.mid(at + 10).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char('x'));
    return size.size() == 2 ? QSize(size.at(0).toInt(), size.at(1).toInt()) : QSize();
}

QString property(const QString &id, const QString &name)
{
    return run(QStringLiteral("xprop"), { QStringLiteral("-id"), id, name });
}

void pressKeys(const QString &id, const QString &keys)
{
    run(QStringLiteral("xdotool"), { QStringLiteral("windowfocus"), id });
    run(QStringLiteral("xdotool"),
        { QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys });
}

} // namespace XWindows
