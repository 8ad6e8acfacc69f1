/*
 * Starts one tool process for each question, waits for it and reads the answer out of its printed
 * text; nothing is remembered between calls. ask() does the running and judges success, and run()
 * drops that judgement for callers that can live with an empty text. Windows are named by the ids
 * that visibleWindows() returns, and pressKeys() relies on focus() having succeeded first.
 */
#include "XWindows.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace XWindows {

bool available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty();
}

namespace {

constexpr int ToolTimeoutMs = 5000;
constexpr int FocusTimeoutMs = 5000;

// Whether the tool answered, and what it printed. A window that goes away while a tool asks
// about it makes the X server answer with an error, which the tool prints to stderr.
struct Answer
{
    bool ok = false;
    QString output;
};

Answer ask(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(ToolTimeoutMs);
    Answer answer;
    answer.output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    // The exit code does not count: a tool has answered when it ended by itself in time and left
    // stderr empty. One that never started fails through waitForFinished.
    answer.ok = finished && process.exitStatus() == QProcess::NormalExit
        && process.readAllStandardError().trimmed().isEmpty();
    return answer;
}

} // namespace

QString run(const QString &program, const QStringList &arguments)
{
    return ask(program, arguments).output;
}

// With no match the output is empty, and SkipEmptyParts turns that into an empty list rather than
// a list of one empty id.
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
    // The label is 10 characters long, so "Geometry: 640x480" leaves "640x480", cut at the line's
    // end and split into 640 and 480. Without the label, or with other than two parts, the size is
    // invalid.
    const QStringList size
        = geometry.mid(at + 10).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char('x'));
    return size.size() == 2 ? QSize(size.at(0).toInt(), size.at(1).toInt()) : QSize();
}

QString property(const QString &id, const QString &name)
{
    return run(QStringLiteral("xprop"), { QStringLiteral("-id"), id, name });
}

bool focus(const QString &id)
{
    const QString tool = QStringLiteral("xdotool");
    return QTest::qWaitFor(
        [&] {
            // Asked again on each round, as another window may take the focus back in between.
            ask(tool, { QStringLiteral("windowfocus"), QStringLiteral("--sync"), id });
            const Answer focused = ask(tool, { QStringLiteral("getwindowfocus") });
            // Compared as text, so the id must be written the way xdotool prints it.
            return focused.ok && focused.output == id;
        },
        FocusTimeoutMs);
}

bool pressKeys(const QString &id, const QString &keys)
{
    // Keys typed while another window (a prompt still closing) holds the focus would be lost.
    if (!focus(id))
        return false;
    // No window id is given, so the keys go to whichever window has the focus.
    return ask(QStringLiteral("xdotool"),
               { QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys })
        .ok;
}

} // namespace XWindows
