#include "RegularFileRead.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RegularFileRead {

#ifdef Q_OS_UNIX
// Opened without blocking, so that a FIFO with no writer cannot hold the open; the kind of file
// is checked on the open descriptor, so that nothing can be swapped in between.
bool openRegular(QFile &file, const QString &path, Outcome &refusal)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        refusal = errno == ENOENT ? Outcome::Missing : Outcome::Unreadable;
        return false;
    }
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        refusal = Outcome::NotRegular;
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        refusal = Outcome::Unreadable;
        return false;
    }
    return true;
}
#else
bool openRegular(QFile &file, const QString &path, Outcome &refusal)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        refusal = Outcome::Missing;
        return false;
    }
    if (!info.isFile()) {
        refusal = Outcome::NotRegular;
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refusal = Outcome::Unreadable;
        return false;
    }
    return true;
}
#endif

namespace {

constexpr qint64 chunkBytes = 256 * 1024;
// Most reads end within this; only a slower one runs the event loop meanwhile.
constexpr std::chrono::milliseconds quietWait { 50 };
constexpr std::chrono::milliseconds pollInterval { 10 };

// Set once by a test before it reads; read on the caller's thread only.
Reader testReader;
std::optional<std::chrono::milliseconds> testLimit;

// Shared by the caller and the reading thread, which may outlive the call.
struct Shared
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    Outcome outcome = Outcome::Unreadable;
};

// Collects the whole file.
class WholeFile final : public Consumer
{
public:
    Outcome consume(QIODevice &file, qint64 maxBytes) override
    {
        QByteArray chunk(chunkBytes, Qt::Uninitialized);
        for (;;) {
            const qint64 read = file.read(chunk.data(), chunkBytes);
            if (read < 0)
                return Outcome::Unreadable;
            if (read == 0)
                return Outcome::Read;
            data.append(chunk.constData(), read);
            if (data.size() > maxBytes)
                return Outcome::TooLarge;
        }
    }

    QByteArray data;
};

Outcome streamNow(const QString &path, qint64 maxBytes, Consumer &consumer)
{
    QFile file;
    Outcome refusal = Outcome::Unreadable;
    if (!openRegular(file, path, refusal))
        return refusal;
    // The size is checked before reading, and the read is bounded too: a file that grows meanwhile
    // reports no honest size.
    if (file.size() > maxBytes)
        return Outcome::TooLarge;
    return consumer.consume(file, maxBytes);
}

// What a test's reader gave, handed to the consumer as the file would be.
Outcome streamTestRead(const Reader &reader, const QString &path, qint64 maxBytes,
                       Consumer &consumer)
{
    Result result = reader(path, maxBytes);
    if (result.outcome != Outcome::Read)
        return result.outcome;
    QBuffer buffer(&result.data);
    if (!buffer.open(QIODevice::ReadOnly))
        return Outcome::Unreadable;
    return consumer.consume(buffer, maxBytes);
}

// Waits for the reader; on the application's thread the event loop runs once the wait is longer
// than a moment.
bool waitFor(Shared &shared, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    {
        std::unique_lock lock(shared.mutex);
        if (shared.done.wait_for(lock, std::min(quietWait, limit), [&] { return shared.finished; }))
            return true;
    }
    const bool onEventThread = QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!onEventThread) {
        std::unique_lock lock(shared.mutex);
        return shared.done.wait_until(lock, deadline, [&] { return shared.finished; });
    }
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        const std::lock_guard lock(shared.mutex);
        if (shared.finished || std::chrono::steady_clock::now() >= deadline)
            loop.quit();
    });
    poll.start(pollInterval);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    const std::lock_guard lock(shared.mutex);
    return shared.finished;
}

} // namespace

void setReaderForTesting(Reader reader)
{
    testReader = std::move(reader);
}

void setLimitForTesting(std::optional<std::chrono::milliseconds> limit)
{
    testLimit = limit;
}

Outcome stream(const QString &path, qint64 maxBytes, const std::shared_ptr<Consumer> &consumer,
               std::optional<std::chrono::milliseconds> limit)
{
    auto shared = std::make_shared<Shared>();
    std::thread([shared, path, maxBytes, consumer, reader = testReader] {
        const Outcome outcome = reader ? streamTestRead(reader, path, maxBytes, *consumer)
                                       : streamNow(path, maxBytes, *consumer);
        const std::lock_guard lock(shared->mutex);
        shared->outcome = outcome;
        shared->finished = true;
        shared->done.notify_all();
    }).detach();
    if (!waitFor(*shared, limit.value_or(testLimit.value_or(defaultLimit))))
        return Outcome::TimedOut;
    const std::lock_guard lock(shared->mutex);
    return shared->outcome;
}

Result read(const QString &path, qint64 maxBytes, std::optional<std::chrono::milliseconds> limit)
{
    const auto whole = std::make_shared<WholeFile>();
    const Outcome outcome = stream(path, maxBytes, whole, limit);
    if (outcome != Outcome::Read)
        return { outcome, {} };
    return { outcome, std::move(whole->data) };
}

} // namespace RegularFileRead
