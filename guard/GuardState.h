#pragma once

#include "FamilyPolicy.h"
#include "PasswordStore.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// Everything the guard keeps, in a folder only its own user may enter: whether the family turned
// protection on, the admin password's digests and the count of wrong tries (kept across
// restarts), the family policy, and the approved skip lists, one file per video fingerprint.
// Every file is replaced whole, so that a failed write leaves the one before.
class GuardState final
{
public:
    explicit GuardState(const QString &folder);
    ~GuardState();

    // Makes the folder (mode 0700) where missing; false with the reason when it cannot be used,
    // also when others may enter it.
    bool open(QString *error);

    PasswordStore &passwords() { return *passwordStore; }

    bool isProtected() const;
    bool setProtected(bool on);

    FamilyPolicy policy() const;
    bool setPolicy(const FamilyPolicy &policy);

    // The approved document for a fingerprint key ("<size>:<sha256>"); nothing when none was
    // approved or the key is not one.
    std::optional<QByteArray> approvedList(const QString &fingerprintKey) const;
    bool approve(const QString &fingerprintKey, const QByteArray &document);

private:
    QString listPath(const QString &fingerprintKey) const;
    QString settingsPath() const;

    const QString folder;
    std::unique_ptr<PasswordStore> passwordStore;
};
