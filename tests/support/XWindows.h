#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// Looks at and drives another process's windows on the test's X display, through the X tools
// (xdotool, xprop), as a user's desktop would.
namespace XWindows {

// True when xdotool and xprop are installed.
bool available();

// Runs an X tool and returns what it printed, trimmed.
QString run(const QString &program, const QStringList &arguments);

// Ids of the process's visible windows, native child windows included.
QStringList visibleWindows(qint64 pid);

QString windowName(const QString &id);
QSize windowSize(const QString &id);
// The value of the window's X property, as xprop prints it.
QString property(const QString &id, const QString &name);

// Gives the window the keyboard focus and waits until it has it; false when it never gets it.
bool focus(const QString &id);

// Gives the window the keyboard focus, then types the keys ("Return", "ctrl+q"); false when
// the window could not be focused or the keys could not be sent.
bool pressKeys(const QString &id, const QString &keys);

} // namespace XWindows
