#pragma once

#include <QString>

// Account passwords and API tokens as the catalog stores them: a password as a salted PBKDF2
// digest, a token (long and random, so one SHA-256 suffices) as its SHA-256 only.
namespace CatalogCredentials {

// "pbkdf2-sha256$<rounds>$<salt hex>$<digest hex>"; empty when it cannot be made.
QString hashPassword(const QString &password, int rounds);
bool verifyPassword(const QString &password, const QString &stored);

// A new token to show once: "kvc_" and 32 random bytes in URL-safe base64.
QString newToken();
QString tokenHash(const QString &token);

} // namespace CatalogCredentials
