// How long the admin-password check keeps the GUI thread: one PBKDF2 digest per check, at the
// old cost that stored digests may still carry and at the cost of every new one.
#include "PasswordDigest.h"
#include "PasswordStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void measure(int iterations, int runs)
{
    const QByteArray salt = PasswordDigest::newSalt();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        PasswordDigest::digestText(QStringLiteral("bench password"), salt, iterations);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("PBKDF2-HMAC-SHA-256, %d iterations, 64 bytes: median %.1f ms, min %.1f ms, "
                "max %.1f ms over %zu digests\n",
                iterations, times[times.size() / 2], times.front(), times.back(), times.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    measure(PasswordStore::LegacyIterations, 25);
    measure(PasswordStore::DefaultIterations, 7);

    // The whole check as the gate makes it, on a store of its own.
    const QTemporaryDir dir;
    PasswordStore store(dir.filePath(QStringLiteral("KorvalenPlayer.ini")));
    if (!store.setPassword(QStringLiteral("bench password")))
        return 1;
    QElapsedTimer timer;
    timer.start();
    if (store.tryPassword(QStringLiteral("bench password")) != PasswordStore::Check::Accepted)
        return 1;
    std::printf("tryPassword (right password, %d iterations): %.1f ms\n",
                PasswordStore::DefaultIterations, timer.nsecsElapsed() / 1e6);
    return 0;
}
