/*
 * Builds a window's commands as QActions and keeps them in a list in the order they were added.
 * Lookups, including the one behind keyText, walk that list and compare object names, so an
 * action's object name must not change after add has set it.
 */
#include "ActionRegistry.h"

#include "KeyText.h"

#include <QAction>
#include <QWidget>

ActionRegistry::ActionRegistry(QWidget *window)
    : QObject(window)
    , window(window)
{
}

QAction *ActionRegistry::add(const QString &id, const QString &text, const QString &help,
                             const QKeySequence &key)
{
    // Checked in debug builds only; the search in action() stops at the first command with the id.
    Q_ASSERT_X(!action(id), "ActionRegistry::add", "every id names one command");
    auto *command = new QAction(text, window);
    command->setObjectName(id);
    command->setShortcut(key);
    command->setStatusTip(help);
    command->setToolTip(help);
    window->addAction(command);
    registered.append(command);
    return command;
}

QAction *ActionRegistry::addPlayerKey(const QString &id, const QString &text, const QString &help,
                                      const QKeySequence &key)
{
    QAction *command = add(id, text, help, key);
    // Qt's default context, WindowShortcut, would limit the key to the window that holds the
    // action.
    command->setShortcutContext(Qt::ApplicationShortcut);
    return command;
}

QAction *ActionRegistry::action(const QString &id) const
{
    for (QAction *command : registered) {
        if (command->objectName() == id)
            return command;
    }
    return nullptr;
}

QList<QAction *> ActionRegistry::actions() const
{
    return registered;
}

QString ActionRegistry::keyText(const QString &id) const
{
    const QAction *command = action(id);
    return command ? KeyText::of(command->shortcut()) : QString();
}
