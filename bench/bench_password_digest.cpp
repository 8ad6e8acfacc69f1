// How long the admin-password check keeps the GUI thread: one PBKDF2 digest per check.
#include "PasswordManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    PasswordManager *manager = PasswordManager::instance();
    manager->setPassword(QStringLiteral("bench password"));

    std::vector<double> times;
    for (int i = 0; i < 25; ++i) {
        QElapsedTimer timer;
        timer.start();
        const bool ok = manager->verifyPassword(QStringLiteral("bench password"));
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (!ok)
            return 1;
    }
    manager->clearPassword();
    std::sort(times.begin(), times.end());
    std::printf("verifyPassword (PBKDF2-HMAC-SHA-256, 10000 iterations, 64 bytes): "
                "median %.1f ms, min %.1f ms, max %.1f ms over %zu checks\n",
                times[times.size() / 2], times.front(), times.back(), times.size());
    return 0;
}
