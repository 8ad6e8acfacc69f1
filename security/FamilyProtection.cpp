/*
 * Puts the guard's answers into the form the player uses, with a fallback for each question the
 * guard leaves unanswered: the last known state, the default policy or an empty list.
 */
#include "FamilyProtection.h"

FamilyProtection::FamilyProtection(GuardClient &guard)
    : client(guard)
    , guardPasswords(guard)
{
}

FamilyProtection &FamilyProtection::player()
{
    // Made again when a test moved the player's client to another bus.
    static std::unique_ptr<FamilyProtection> protection;
    GuardClient &guard = GuardClient::player();
    // The old object refers to a client that was replaced, so it cannot be kept. The new one
    // starts with seenOn false.
    if (!protection || &protection->client != &guard)
        protection = std::make_unique<FamilyProtection>(guard);
    return *protection;
}

bool FamilyProtection::isOn()
{
    const std::optional<bool> on = client.isProtected();
    // Only a real answer changes the memory, so a clear "off" still switches it off.
    if (on)
        seenOn = *on;
    return seenOn;
}

FamilyPolicy FamilyProtection::policy()
{
    return client.policy().value_or(FamilyPolicy());
}

QByteArray FamilyProtection::approvedList(const QString &fingerprintKey)
{
    return client.approvedList(fingerprintKey).value_or(QByteArray());
}

GuardClient::Proposal FamilyProtection::propose(const QString &fingerprintKey,
                                                const QByteArray &document)
{
    return client.proposeList(fingerprintKey, document, guardPasswords.token());
}
