/*
 * Declares a two-stack history that owns its commands through unique_ptr: a command sits on the
 * undo or the redo stack, and is destroyed when it is dropped from the old end or cleared.
 */
#pragma once

#include "SegmentCommand.h"

#include <QObject>
#include <QString>

#include <deque>
#include <memory>

// Runs segment commands and keeps a bounded undo and redo history of them.
class CommandManager final : public QObject
{
    Q_OBJECT

public:
    explicit CommandManager(QObject *parent = nullptr);
    ~CommandManager() override;

    void executeCommand(std::unique_ptr<SegmentCommand> command);
    void undo();
    void redo();

    bool canUndo() const;
    bool canRedo() const;
    QString undoDescription() const;
    QString redoDescription() const;

    void clear();
    // Emits both availability signals even if nothing changed, so a receiver connected late can be
    // brought up to date.
    void updateSignals();

signals:
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void commandExecuted(const QString &description);
    void undoPerformed(const QString &description);
    void redoPerformed(const QString &description);

private:
    using CommandStack = std::deque<std::unique_ptr<SegmentCommand>>;

    static QString backDescription(const CommandStack &stack);
    QString moveNewest(CommandStack &from, CommandStack &to, void (SegmentCommand::*apply)());
    void pushBounded(CommandStack &stack, std::unique_ptr<SegmentCommand> command);

    CommandStack undoStack;
    CommandStack redoStack;
    // Applies to each stack on its own.
    static constexpr int maxUndoLevels = 20;
};
