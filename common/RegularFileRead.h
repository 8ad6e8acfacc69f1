#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QFile;
class QIODevice;

// Reads a whole file that must be a regular one (a FIFO, a device or a folder in its place is
// refused without waiting for it), no larger than a bound, within a time limit. A read that
// takes longer is given up: its thread is left to finish on its own, and meanwhile the calling
// thread's event loop keeps running (paints, timers, sockets; user input waits).
namespace RegularFileRead {

enum class Outcome {
    Read,
    Missing, // nothing there
    NotRegular, // a FIFO, device, socket or folder
    Unreadable, // cannot be opened or read
    TooLarge, // more than maxBytes
    TimedOut, // the file system did not answer within the limit
};

struct Result
{
    Outcome outcome = Outcome::Unreadable;
    QByteArray data;
};

// How long a skip list or a settings file may take to read before it counts as unreadable.
constexpr std::chrono::milliseconds defaultLimit { 5000 };

// limit: defaultLimit unless given (or a test set another).
Result read(const QString &path, qint64 maxBytes,
            std::optional<std::chrono::milliseconds> limit = std::nullopt);

// For tests: the read on the reading thread (one that does not finish, say) and the limit every
// read without its own has; empty ones put the real read and defaultLimit back.
using Reader = std::function<Result(const QString &path, qint64 maxBytes)>;
void setReaderForTesting(Reader reader);
void setLimitForTesting(std::optional<std::chrono::milliseconds> limit);

// Opens path for reading only if it is a regular file, without waiting on a FIFO; refusal says
// why not.
bool openRegular(QFile &file, const QString &path, Outcome &refusal);

// Takes the opened file on the reading thread and reads it as it goes (a parser that never holds
// the whole file). Shared with that thread, which may outlive a call that timed out.
class Consumer
{
public:
    virtual ~Consumer() = default;
    // Read, Unreadable or TooLarge (more than maxBytes read).
    virtual Outcome consume(QIODevice &file, qint64 maxBytes) = 0;
};

// The same checks, time limit and test reader as read(); the consumer's results are its own to
// hand out, and only when this returns Read.
Outcome stream(const QString &path, qint64 maxBytes, const std::shared_ptr<Consumer> &consumer,
               std::optional<std::chrono::milliseconds> limit = std::nullopt);

} // namespace RegularFileRead
