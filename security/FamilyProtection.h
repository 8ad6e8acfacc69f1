#pragma once

#include "FamilyPolicy.h"
#include "GuardClient.h"
#include "GuardPasswords.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// Whether the family turned protection on for this computer, as the guard says, and what then
// decides instead of the user's own files: the guard's password, policy and approved lists.
// Without the guard (not installed, not enabled) everything stays as the player had it.
class FamilyProtection final
{
public:
    explicit FamilyProtection(GuardClient &guard);

    // The player's, on its guard client.
    static FamilyProtection &player();

    // Asked each time. Once the guard said protection is on in this run, a guard that stops
    // answering counts as on: its absence opens nothing.
    bool isOn();
    // The family policy; its defaults while the guard cannot be asked.
    FamilyPolicy policy();

    GuardPasswords &passwords() { return guardPasswords; }
    GuardClient &guard() { return client; }

    // The approved document of the video's fingerprint key; empty when none was approved.
    QByteArray approvedList(const QString &fingerprintKey);
    // Offered with the admin token, when one is held.
    GuardClient::Proposal propose(const QString &fingerprintKey, const QByteArray &document);

private:
    GuardClient &client;
    GuardPasswords guardPasswords;
    bool seenOn = false;
};
