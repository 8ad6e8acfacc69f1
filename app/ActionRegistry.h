#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QWidget;

// Every command of a window as one QAction, made once and found by its id (which is also the
// action's object name). The menus, the keys and the help texts all come from these actions, so
// a key shown anywhere is the key that works.
class ActionRegistry final : public QObject
{
    Q_OBJECT

public:
    // The actions belong to the window and work from it wherever they are shown, also when the
    // menu bar is hidden in fullscreen.
    explicit ActionRegistry(QWidget *window);

    // help is the line the status bar and the help box show for the command.
    QAction *add(const QString &id, const QString &text, const QString &help,
                 const QKeySequence &key = {});
    // A command whose key works in every window of the application, not only in this one.
    QAction *addPlayerKey(const QString &id, const QString &text, const QString &help,
                          const QKeySequence &key);
    // Null for an unknown id.
    QAction *action(const QString &id) const;
    QList<QAction *> actions() const;
    // The key named as the program names it, or an empty text for a command without a key.
    QString keyText(const QString &id) const;

private:
    QWidget *window;
    QList<QAction *> registered;
};
