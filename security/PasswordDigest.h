#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Key derivation and comparison for the admin password store.
namespace PasswordDigest {

// PBKDF2 (PKCS #5) with HMAC-SHA-256: `length` raw bytes.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int length);

// The stored text of a digest: 64 bytes of PBKDF2 over the UTF-8 text, in lower-case hex.
QString digestText(const QString &text, const QByteArray &salt, int iterations);

// 16 bytes from the operating system's source of randomness.
QByteArray newSalt();

// Compares two digests in time that depends only on their lengths, so a wrong guess does not
// reveal how many leading characters it got right.
bool constantTimeEquals(QByteArrayView a, QByteArrayView b);

} // namespace PasswordDigest
