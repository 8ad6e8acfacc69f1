#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariantMap>

// What the family fixed for every account of the computer, kept by the guard: the player's own
// settings of these no longer count once protection is on.
struct FamilyPolicy
{
    // A video without an approved list: played with the notice, played after the password, or
    // not played.
    enum class Unlisted { Play, Ask, Refuse };

    // How long an admin password given lately stays good without use, in minutes: the gate's
    // session and the guard's admin token alike.
    static constexpr int minIdleMinutes = 1;
    static constexpr int defaultIdleMinutes = 5;
    static constexpr int maxIdleMinutes = 120;

    bool autoSkip = true;
    bool lockAtStart = true;
    // The viewer profile in force, as the player's profiles write one; empty: every segment.
    QJsonObject viewerProfile;
    Unlisted unlisted = Unlisted::Ask;
    int idleMinutes = defaultIdleMinutes;

    // As it travels on the bus: "autoSkip", "lockAtStart" (b), "viewerProfile" (s, JSON),
    // "unlisted" (s: "play", "ask" or "refuse"), "idleMinutes" (i, clamped). Keys missing or
    // unknown keep the defaults.
    QVariantMap toMap() const;
    static FamilyPolicy fromMap(const QVariantMap &map);

    static QString unlistedName(Unlisted unlisted);
    // Nothing on an unknown name.
    static bool unlistedFromName(const QString &name, Unlisted *unlisted);

    // Whether this policy lets anything through that before held back: auto-skip or the lock
    // at start turned off, unlisted videos let play more readily, a viewer profile that applies
    // fewer segments, a longer idle time. Such a change needs the admin password.
    bool letsMoreThroughThan(const FamilyPolicy &before) const;

    bool operator==(const FamilyPolicy &other) const;
    bool operator!=(const FamilyPolicy &other) const { return !(*this == other); }
};
