#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Key derivation and comparison for the admin password store.
namespace PasswordDigest {

// PBKDF2 (PKCS #5) with HMAC-SHA-256: `length` raw bytes.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int length);

// Compares two digests in time that depends only on their lengths, so a wrong guess does not
// reveal how many leading characters it got right.
bool constantTimeEquals(QByteArrayView a, QByteArrayView b);

} // namespace PasswordDigest
