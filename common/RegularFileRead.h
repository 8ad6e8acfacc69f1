#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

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

} // namespace RegularFileRead
