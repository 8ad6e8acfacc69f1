/*
 * Supplies one fixed, read-only list of words and phrases, some ending in a star, to whoever needs
 * a starting set.
 */
#include "DefaultMuteWords.h"

namespace DefaultMuteWords {

// The list is built on the first call and lives until the program ends, so the returned reference
// can be held. A caller that lets the words be edited needs its own copy, which is cheap to take:
// a QStringList shares its data until one side is changed. Entries may hold spaces and
// apostrophes, so code that stores or splits the list must not treat a space as a separator.
const QStringList &words()
{
    // The strong words and the common mild ones ("hell", "bloody"): a parent removes what the
    // family allows, which is safer than a clean-looking scan that missed them.
    static const QStringList list {
        QStringLiteral("fuck*"),          QStringLiteral("motherfuck*"),
        QStringLiteral("shit*"),          QStringLiteral("bullshit*"),
        QStringLiteral("damn*"),          QStringLiteral("goddamn*"),
        QStringLiteral("dammit"),         QStringLiteral("bitch*"),
        QStringLiteral("bastard*"),       QStringLiteral("ass"),
        QStringLiteral("asshole*"),       QStringLiteral("arse"),
        QStringLiteral("arsehole*"),      QStringLiteral("jackass*"),
        QStringLiteral("dumbass*"),       QStringLiteral("crap"),
        QStringLiteral("crappy"),         QStringLiteral("dick"),
        QStringLiteral("dickhead*"),      QStringLiteral("cocksucker*"),
        QStringLiteral("piss"),           QStringLiteral("pissed"),
        QStringLiteral("cunt*"),          QStringLiteral("twat*"),
        QStringLiteral("wanker*"),        QStringLiteral("bollocks"),
        QStringLiteral("slut*"),          QStringLiteral("whore*"),
        QStringLiteral("douche*"),        QStringLiteral("hell"),
        QStringLiteral("bloody"),         QStringLiteral("bugger*"),
        QStringLiteral("sod off"),        QStringLiteral("screw you"),
        QStringLiteral("frickin*"),       QStringLiteral("freakin*"),
        QStringLiteral("oh my god"),      QStringLiteral("jesus christ"),
        QStringLiteral("for god's sake"), QStringLiteral("son of a b*"),
        QStringLiteral("sucks"),
    };
    return list;
}

} // namespace DefaultMuteWords
