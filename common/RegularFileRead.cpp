#include "RegularFileRead.h"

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
    Result result;
};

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

Result readNow(const QString &path, qint64 maxBytes)
{
    QFile file;
    Outcome refusal = Outcome::Unreadable;
    if (!openRegular(file, path, refusal))
        return { refusal, {} };
    // The size is checked before reading, and the read is bounded too: a file that grows meanwhile
    // reports no honest size.
    if (file.size() > maxBytes)
        return { Outcome::TooLarge, {} };
    QByteArray data;
    for (;;) {
        const QByteArray chunk = file.read(chunkBytes);
        if (file.error() != QFileDevice::NoError)
            return { Outcome::Unreadable, {} };
        if (chunk.isEmpty())
            break;
        data += chunk;
        if (data.size() > maxBytes)
            return { Outcome::TooLarge, {} };
    }
    return { Outcome::Read, data };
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

Result read(const QString &path, qint64 maxBytes, std::optional<std::chrono::milliseconds> limit)
{
    auto shared = std::make_shared<Shared>();
    Reader reader = testReader ? testReader : Reader(&readNow);
    std::thread([shared, path, maxBytes, reader = std::move(reader)] {
        Result result = reader(path, maxBytes);
        const std::lock_guard lock(shared->mutex);
        shared->result = std::move(result);
        shared->finished = true;
        shared->done.notify_all();
    }).detach();
    if (!waitFor(*shared, limit.value_or(testLimit.value_or(defaultLimit))))
        return { Outcome::TimedOut, {} };
    const std::lock_guard lock(shared->mutex);
    return std::move(shared->result);
}

} // namespace RegularFileRead
