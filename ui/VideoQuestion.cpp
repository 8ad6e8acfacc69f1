/*
 * Keeps a list of the questions now being asked, each with the windows that were open when it
 * began. Constructor and destructor enter and remove the question, so its lifetime on the stack is
 * the time it can be cancelled.
 */
#include "VideoQuestion.h"

#include <QApplication>
#include <QDialog>

VideoQuestion::VideoQuestion()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Held as QPointer: a window destroyed meanwhile turns null, so a new dialog at the same
    // address is not mistaken for it.
    for (QWidget *window : windows)
        openBefore.append(window);
    asked().append(this);
}

VideoQuestion::~VideoQuestion()
{
    asked().removeOne(this);
}

void VideoQuestion::cancelAll()
{
    if (asked().isEmpty())
        return;
    // Flags go first: reject() emits its signals at once, and their handlers must already see
    // isCancelled() true.
    for (VideoQuestion *question : std::as_const(asked()))
        question->cancelled = true;
    // The first question asked is the outermost: everything opened since belongs to a question.
    const QList<QPointer<QWidget>> &before = asked().first()->openBefore;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (dialog && dialog->isVisible() && !before.contains(dialog))
            dialog->reject();
    }
}

QList<VideoQuestion *> &VideoQuestion::asked()
{
    static QList<VideoQuestion *> questions;
    return questions;
}
