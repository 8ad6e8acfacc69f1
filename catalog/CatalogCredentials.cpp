#include "CatalogCredentials.h"

#include "PasswordDigest.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

#include <array>

namespace {
const QString scheme = QStringLiteral("pbkdf2-sha256");
constexpr int tokenBytes = 32;
} // namespace

namespace CatalogCredentials {

QString hashPassword(const QString &password, int rounds)
{
    const QByteArray salt = PasswordDigest::newSalt();
    const QString digest
        = PasswordDigest::digestText(password, salt, rounds, PasswordDigest::DigestLength);
    if (salt.isEmpty() || digest.isEmpty())
        return {};
    return QStringList { scheme, QString::number(rounds), QString::fromLatin1(salt.toHex()),
                         digest }
        .join(QLatin1Char('$'));
}

bool verifyPassword(const QString &password, const QString &stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != scheme)
        return false;
    bool ok = false;
    const int rounds = parts[1].toInt(&ok);
    if (!ok || rounds < 1)
        return false;
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const int length = PasswordDigest::storedLength(parts[3]);
    if (length == 0)
        return false;
    const QString digest = PasswordDigest::digestText(password, salt, rounds, length);
    return !digest.isEmpty()
        && PasswordDigest::constantTimeEquals(digest.toLatin1(), parts[3].toLatin1());
}

QString newToken()
{
    std::array<quint32, tokenBytes / sizeof(quint32)> words {};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray bytes(reinterpret_cast<const char *>(words.data()), tokenBytes);
    return QStringLiteral("kvc_")
        + QString::fromLatin1(
               bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString tokenHash(const QString &token)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace CatalogCredentials
