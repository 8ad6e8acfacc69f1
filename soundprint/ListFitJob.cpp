/*
 * Runs ListFitter on a worker thread and hands progress and result back as queued calls, so fit is
 * written and the signals are emitted on the job's own thread. The atomic cancelled flag is what
 * the two threads share while the fit runs.
 */
#include "ListFitJob.h"

#include "ListFitter.h"

#include <QMetaObject>
#include <QThread>

ListFitJob::ListFitJob(const QList<Segment> &segments, const Soundprint &listPrint,
                       const QString &originalVideo, const QString &copyVideo, QObject *parent)
    : QObject(parent)
    , segments(segments)
    , listPrint(listPrint)
    , originalVideo(originalVideo)
    , copyVideo(copyVideo)
{
}

ListFitJob::~ListFitJob()
{
    cancel();
    // The worker reads this object's members, so they must outlive it.
    if (thread)
        thread->wait();
}

void ListFitJob::start()
{
    // The pointer is not reset when the fit ends, so a job runs once at most.
    if (thread)
        return;
    thread = QThread::create([this] {
        ListFit made = ListFitter().fit(
            segments, listPrint, originalVideo, copyVideo,
            [this](int permille, const QString &step) {
                // Queued to this object's thread; dropped there once the job is gone.
                QMetaObject::invokeMethod(
                    this, [this, permille, step] { emit progress(permille, step); },
                    Qt::QueuedConnection);
            },
            &cancelled);
        // Storing the fit here, not in the worker, lets result() be read without a lock.
        QMetaObject::invokeMethod(
            this,
            [this, made = std::move(made)] {
                fit = made;
                // A cancelled job reports no fit, however far it had got.
                if (cancelled.load() && fit.error.isEmpty())
                    fit.error = tr("Cancelled");
                emit finished();
            },
            Qt::QueuedConnection);
    });
    thread->setParent(this);
    thread->start();
}

void ListFitJob::cancel()
{
    cancelled.store(true);
}
