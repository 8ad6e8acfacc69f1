/*
 * Runs commands and moves them between two history stacks, where the back is the newest step. A
 * new command goes on the undo stack and empties the redo stack; undo and redo each take the back
 * of one stack, apply it and push it on the other. Signals go out once the stacks are settled,
 * first what was done, then the new undo and redo availability.
 */
#include "CommandManager.h"

CommandManager::CommandManager(QObject *parent)
    : QObject(parent)
{
}

CommandManager::~CommandManager() = default;

void CommandManager::executeCommand(std::unique_ptr<SegmentCommand> command)
{
    if (!command)
        return;
    command->execute();
    // Read before the move below, which leaves command null.
    const QString description = command->description();
    pushBounded(undoStack, std::move(command));
    // The undone steps assumed the list as it was before this command, so redoing them now could
    // not be relied on.
    redoStack.clear();
    emit commandExecuted(description);
    updateSignals();
}

void CommandManager::undo()
{
    if (undoStack.empty())
        return;
    emit undoPerformed(moveNewest(undoStack, redoStack, &SegmentCommand::undo));
    updateSignals();
}

void CommandManager::redo()
{
    if (redoStack.empty())
        return;
    emit redoPerformed(moveNewest(redoStack, undoStack, &SegmentCommand::execute));
    updateSignals();
}

bool CommandManager::canUndo() const
{
    return !undoStack.empty();
}

bool CommandManager::canRedo() const
{
    return !redoStack.empty();
}

QString CommandManager::undoDescription() const
{
    return backDescription(undoStack);
}

QString CommandManager::redoDescription() const
{
    return backDescription(redoStack);
}

void CommandManager::clear()
{
    undoStack.clear();
    redoStack.clear();
    updateSignals();
}

void CommandManager::updateSignals()
{
    emit canUndoChanged(canUndo());
    emit canRedoChanged(canRedo());
}

void CommandManager::pushBounded(CommandStack &stack, std::unique_ptr<SegmentCommand> command)
{
    stack.push_back(std::move(command));
    // The front is the oldest step: with 20 held, a 21st push drops the first.
    while (stack.size() > static_cast<std::size_t>(maxUndoLevels))
        stack.pop_front();
}

QString CommandManager::backDescription(const CommandStack &stack)
{
    return stack.empty() ? QString() : stack.back()->description();
}

// Takes the newest step off one stack, applies it and records it on the other.
QString CommandManager::moveNewest(CommandStack &from, CommandStack &to,
                                   void (SegmentCommand::*apply)())
{
    std::unique_ptr<SegmentCommand> command = std::move(from.back());
    from.pop_back();
    (command.get()->*apply)();
    const QString description = command->description();
    pushBounded(to, std::move(command));
    return description;
}
