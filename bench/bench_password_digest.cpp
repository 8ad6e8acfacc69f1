// How long one admin-password check takes: Qt's QPasswordDigestor, which made the digests
// before, beside OpenSSL, which makes them now, at the old cost that stored digests may still
// carry and at the cost of every new one. Old digests are 64 bytes (two PBKDF2 runs), new ones
// 32 bytes (one run).
#include "PasswordDigest.h"
#include "PasswordStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QPasswordDigestor>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Derive = std::function<QByteArray(const QByteArray &password, const QByteArray &salt,
                                        int iterations, int length)>;

QByteArray qtDigestor(const QByteArray &password, const QByteArray &salt, int iterations,
                      int length)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt,
                                              iterations, quint64(length));
}

void measure(const char *name, const Derive &derive, int iterations, int length, int runs)
{
    const QByteArray salt = PasswordDigest::newSalt();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        derive("bench password", salt, iterations, length);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-26s %7d iterations, %d bytes: median %7.1f ms, min %7.1f ms, max %7.1f ms "
                "over %zu\n",
                name, iterations, length, times[times.size() / 2], times.front(), times.back(),
                times.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const Derive openssl = &PasswordDigest::pbkdf2Sha256;
    const int legacy = PasswordStore::LegacyIterations;
    const int today = PasswordStore::DefaultIterations;
    const int oldLength = PasswordDigest::LegacyDigestLength;
    const int newLength = PasswordDigest::DigestLength;

    std::printf("Before (Qt QPasswordDigestor):\n");
    measure("  Qt, old digest", qtDigestor, legacy, oldLength, 25);
    measure("  Qt, 600 000 digest", qtDigestor, today, oldLength, 3);
    std::printf("After (OpenSSL PKCS5_PBKDF2_HMAC):\n");
    measure("  OpenSSL, old digest", openssl, legacy, oldLength, 25);
    measure("  OpenSSL, same work", openssl, today, oldLength, 5);
    measure("  OpenSSL, new digest", openssl, today, newLength, 7);

    // The whole check as the gate makes it, on a store of its own.
    const QTemporaryDir dir;
    PasswordStore store(dir.filePath(QStringLiteral("KorvalenPlayer.ini")));
    if (!store.setPassword(QStringLiteral("bench password")))
        return 1;
    QElapsedTimer timer;
    timer.start();
    if (store.tryPassword(QStringLiteral("bench password")) != PasswordStore::Check::Accepted)
        return 1;
    std::printf("tryPassword (right password, %d iterations, %d bytes): %.1f ms\n", today,
                newLength, double(timer.nsecsElapsed()) / 1e6);
    return 0;
}
