#pragma once

#include "ListFit.h"
#include "Segment.h"
#include "Soundprint.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

class QThread;

// A fit of a skip list to another copy, run on a thread of its own: it listens to one or both
// copies, which takes a while for a long film, and reports its progress and its end on the
// thread that started it.
class ListFitJob final : public QObject
{
    Q_OBJECT

public:
    ListFitJob(const QList<Segment> &segments, const Soundprint &listPrint,
               const QString &originalVideo, const QString &copyVideo, QObject *parent = nullptr);
    // Waits for a cancelled fit to stop: decoding checks the flag between packets.
    ~ListFitJob() override;

    void start();
    void cancel();
    bool isCancelled() const { return cancelled.load(); }

    // Once finished() was emitted; failed when cancelled.
    const ListFit &result() const { return fit; }

signals:
    void progress(int permille, const QString &step);
    void finished();

private:
    const QList<Segment> segments;
    const Soundprint listPrint;
    const QString originalVideo;
    const QString copyVideo;
    std::atomic<bool> cancelled { false };
    QThread *thread = nullptr;
    ListFit fit;
};
