#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

// A full disk while it lives: no file of this process may grow past the limit. Writes beyond
// it fail (EFBIG) instead of killing the test with SIGXFSZ.
class FullDisk final
{
public:
    explicit FullDisk(rlim_t limitBytes = 4096)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = limitBytes;
        active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool isActive() const { return active; }

private:
    rlimit saved {};
    void (*previousHandler)(int) = nullptr;
    bool active = false;
};
#endif
