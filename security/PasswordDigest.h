#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Key derivation and comparison for the admin password store.
namespace PasswordDigest {

// One SHA-256 block: every new digest. A longer key costs the check one PBKDF2 run per block
// while a guesser needs only the first.
constexpr int DigestLength = 32;
// Two blocks, as digests stored before were made; they still verify.
constexpr int LegacyDigestLength = 64;

// PBKDF2 (PKCS #5) with HMAC-SHA-256: `length` raw bytes, or nothing when it cannot be made.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int length);

// The stored text of a digest: `length` bytes of PBKDF2 over the UTF-8 text, in lower-case hex;
// empty when it cannot be made.
QString digestText(const QString &text, const QByteArray &salt, int iterations, int length);

// How many bytes a stored digest text holds: DigestLength or LegacyDigestLength, 0 for any
// other text.
int storedLength(QStringView digestText);

// 16 bytes from the operating system's source of randomness.
QByteArray newSalt();

// Compares two digests in time that depends only on their lengths, so a wrong guess does not
// reveal how many leading characters it got right.
bool constantTimeEquals(QByteArrayView a, QByteArrayView b);

} // namespace PasswordDigest
