/*
 * Holds a fixed word list, built on the first call and handed out by reference afterwards, so
 * callers share one copy.
 */
#include "DefaultMuteWords.h"

namespace DefaultMuteWords {

// The list is a function-local static: it is built once, even with several threads calling, and
// the reference stays good until the program shuts down. The stars are plain characters here; they
// gain their meaning only in the matcher.
const QStringList &words()
{
    // Words whose usual sense is the profane one; ambiguous ones ("cock", "hell") are left to
    // the parent to add.
    static const QStringList list {
        QStringLiteral("fuck*"),     QStringLiteral("motherfuck*"), QStringLiteral("shit*"),
        QStringLiteral("bullshit*"), QStringLiteral("damn*"),       QStringLiteral("goddamn*"),
        QStringLiteral("dammit"),    QStringLiteral("bitch*"),      QStringLiteral("bastard*"),
        QStringLiteral("ass"),       QStringLiteral("asshole*"),    QStringLiteral("arse"),
        QStringLiteral("arsehole*"), QStringLiteral("jackass*"),    QStringLiteral("dumbass*"),
        QStringLiteral("crap"),      QStringLiteral("crappy"),      QStringLiteral("dick"),
        QStringLiteral("dickhead*"), QStringLiteral("cocksucker*"), QStringLiteral("piss"),
        QStringLiteral("pissed"),    QStringLiteral("cunt*"),       QStringLiteral("twat*"),
        QStringLiteral("wanker*"),   QStringLiteral("bollocks"),    QStringLiteral("slut*"),
        QStringLiteral("whore*"),    QStringLiteral("douche*"),
    };
    return list;
}

} // namespace DefaultMuteWords
