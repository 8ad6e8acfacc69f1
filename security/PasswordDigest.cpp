/*
 * Derives digests with OpenSSL's PBKDF2, turns them into hex text for storing, and compares them.
 * A derivation that fails gives an empty result, which callers must tell from a digest.
 */
#include "PasswordDigest.h"

#include <QRandomGenerator>

#include <openssl/evp.h>

namespace PasswordDigest {

namespace {

constexpr int saltLength = 16;

} // namespace

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations,
                        int length)
{
    if (iterations < 1 || length < 1)
        return {};
    QByteArray key(length, Qt::Uninitialized);
    // key is uninitialised until OpenSSL fills it, so it is handed out only on a return of 1.
    const int made = PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                                       reinterpret_cast<const unsigned char *>(salt.constData()),
                                       int(salt.size()), iterations, EVP_sha256(), length,
                                       reinterpret_cast<unsigned char *>(key.data()));
    return made == 1 ? key : QByteArray();
}

QString digestText(const QString &text, const QByteArray &salt, int iterations, int length)
{
    return QString::fromLatin1(pbkdf2Sha256(text.toUtf8(), salt, iterations, length).toHex());
}

int storedLength(QStringView digestText)
{
    // A byte takes two hex digits: 64 characters mean 32 bytes, 128 mean 64. Only the size is
    // looked at.
    for (const int length : { DigestLength, LegacyDigestLength }) {
        if (digestText.size() == 2 * length)
            return length;
    }
    return 0;
}

QByteArray newSalt()
{
    QByteArray salt(saltLength, Qt::Uninitialized);
    // Four 32-bit numbers fill the 16 bytes; a length not divisible by four would leave a tail
    // unset.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()),
                                          saltLength / sizeof(quint32));
    return salt;
}

bool constantTimeEquals(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace PasswordDigest
