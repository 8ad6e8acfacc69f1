#include "BackgroundWork.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

namespace BackgroundWork {

void runAndWait(const std::function<void()> &work)
{
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create(work));
    // Emitted on the worker, so the quit arrives queued, inside exec().
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    // Timers keep running (the filter's boundaries among them); held-back input cannot open a
    // second prompt in the middle of this one.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop also ends when the application quits; the work may still be using the caller's
    // data.
    thread->wait();
}

} // namespace BackgroundWork
