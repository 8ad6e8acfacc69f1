/*
 * Turns a right password or security answer into a token held in memory, and lets changes through
 * to the guard's state by token, by comparison with what is in force, or by the caller's uid. Both
 * checks end in answer(), which issues the token; later calls hand it back to holdsToken(), which
 * tests expiry and owner and renews it. Enable, Disable and Reset take no token and ask the bus
 * daemon who is calling. The token table is shared with the watcher, which drops the tokens of a
 * connection that left, and with the idle timer, which emits idle() once no unexpired token
 * remains.
 */
#include "GuardService.h"

#include "ApprovalRule.h"
#include "GuardState.h"
#include "SegmentStorage.h"
#include "VideoFingerprint.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QEvent>
#include <QRandomGenerator>
#include <QTimer>

#include <utility>

namespace {

constexpr int tokenBytes = 32;

const QString accepted = QStringLiteral("accepted");
const QString refused = QStringLiteral("refused");
const QString tooSoon = QStringLiteral("wait");

// A document that claims the fingerprint it is filed under, so that a list cannot be approved
// for one video under another's name.
bool isListFor(const QJsonObject &document, const QString &fingerprint)
{
    // A missing size reads as -1, not 0, so it is not taken for the size of an empty file.
    const QJsonObject video = document.value(QStringLiteral("videoFile")).toObject();
    const VideoFingerprint claimed(video.value(QStringLiteral("fileSize")).toInteger(-1),
                                   video.value(QStringLiteral("checksum")).toString().toLower());
    return claimed.isValid() && claimed == VideoFingerprint::fromKey(fingerprint);
}

// Text that is not JSON, or whose top level is an array, gives an empty object, which ProposeList
// answers with "invalid".
QJsonObject parsed(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

GuardService::GuardService(GuardState &state, uint adminUid, QObject *parent)
    : QObject(parent)
    , state(state)
    , adminUid(adminUid)
    , idleTimer(new QTimer(this))
    , now(&std::chrono::steady_clock::now)
{
    // Single shot, because the handler decides whether to go on: it starts the timer again only
    // while tokens are left.
    idleTimer->setSingleShot(true);
    connect(idleTimer, &QTimer::timeout, this, [this] {
        // A token still valid is the parent's unlocked session: it is not cut short.
        const auto time = now();
        // Lapsed tokens are otherwise removed only when someone shows them, so they are swept here
        // or they would keep the service up for good. With an interval of 10 minutes and a token
        // good for 15 more, the first timeout starts another round and the second, at 20 minutes,
        // finds it lapsed and emits idle().
        for (auto it = tokens.begin(); it != tokens.end();)
            it = it->expiry < time ? tokens.erase(it) : std::next(it);
        if (tokens.isEmpty())
            emit idle();
        else
            idleTimer->start();
    });
}

void GuardService::setClock(Clock clock)
{
    now = std::move(clock);
}

void GuardService::setIdleExit(std::chrono::milliseconds after)
{
    idleTimer->setInterval(after);
    if (after.count() > 0)
        idleTimer->start();
    else
        idleTimer->stop();
}

// Starting a running timer begins its interval afresh, so each call puts the exit off. An interval
// of zero means no idle exit; starting the timer then would fire it at once.
bool GuardService::event(QEvent *event)
{
    if (event->type() == QEvent::MetaCall && idleTimer->interval() > 0)
        idleTimer->start();
    return QObject::event(event);
}

GuardService::~GuardService() = default;

QString GuardService::serviceName()
{
    return QStringLiteral("org.korvalen.Guard1");
}

QString GuardService::objectPath()
{
    return QStringLiteral("/org/korvalen/Guard1");
}

bool GuardService::IsProtected()
{
    return state.isProtected();
}

bool GuardService::HasPassword()
{
    return state.passwords().hasPassword();
}

QString GuardService::SecurityQuestion()
{
    return state.passwords().securityQuestion();
}

// With no password set, the reply is a refusal with a wait of zero, and tryPassword() is not
// reached.
QVariantMap GuardService::CheckPassword(const QString &password)
{
    if (!state.passwords().hasPassword())
        return answer(int(PasswordStore::Check::Refused), {});
    const PasswordStore::Check check = state.passwords().tryPassword(password);
    // The wait is read after the try, so that it takes in what this try may have added.
    return answer(int(check), state.passwords().passwordWait());
}

QVariantMap GuardService::CheckSecurityAnswer(const QString &securityAnswer)
{
    const PasswordStore::Check check = state.passwords().trySecurityAnswer(securityAnswer);
    return answer(int(check), state.passwords().answerWait());
}

// The outcome comes as an int because the header does not include PasswordStore and so cannot name
// its enum. Every reply carries waitMs; only an accepted one carries a token.
QVariantMap GuardService::answer(int check, std::chrono::milliseconds wait)
{
    QVariantMap reply { { QStringLiteral("waitMs"), qlonglong(wait.count()) } };
    switch (PasswordStore::Check(check)) {
    case PasswordStore::Check::Accepted:
        reply.insert(QStringLiteral("outcome"), accepted);
        reply.insert(QStringLiteral("token"), issueToken());
        break;
    case PasswordStore::Check::TooSoon:
        reply.insert(QStringLiteral("outcome"), tooSoon);
        break;
    case PasswordStore::Check::Refused:
        reply.insert(QStringLiteral("outcome"), refused);
        break;
    }
    return reply;
}

// The test is the renewal: holdsToken() moves the expiry on when it succeeds.
bool GuardService::RenewToken(const QString &token)
{
    return holdsToken(token);
}

// A token shown by a connection other than its owner stays in the table.
void GuardService::ReleaseToken(const QString &token)
{
    if (holdsToken(token))
        tokens.remove(token);
}

bool GuardService::SetPassword(const QString &token, const QString &password)
{
    if (!holdsToken(token))
        return false;
    return state.passwords().setPassword(password);
}

bool GuardService::SetSecurityQuestion(const QString &token, const QString &question,
                                       const QString &securityAnswer)
{
    if (!holdsToken(token))
        return false;
    return state.passwords().setSecurityQuestion(question, securityAnswer);
}

QVariantMap GuardService::Policy()
{
    return state.policy().toMap();
}

bool GuardService::SetPolicy(const QString &token, const QVariantMap &policy)
{
    const FamilyPolicy proposed = FamilyPolicy::fromMap(policy);
    // The token is looked at only when the proposal is looser than the policy in force; an equal
    // or stricter one passes with an empty token.
    if (proposed.letsMoreThroughThan(state.policy()) && !holdsToken(token))
        return false;
    // Saved before the token is renewed, since expiryFromNow() reads the stored policy: when
    // idleMinutes goes from 5 to 30, the token lives on for 30.
    if (!state.setPolicy(proposed))
        return false;
    // A use of the token too: it lives on for the new idle time.
    holdsToken(token);
    return true;
}

QString GuardService::ApprovedList(const QString &fingerprint)
{
    const std::optional<QByteArray> document = state.approvedList(fingerprint);
    return document ? QString::fromUtf8(*document) : QString();
}

// The document's form is checked first, then the right to change, then it is stored, so "password"
// is only answered for a document that names this video, and the caller can send the same one
// again with a token.
QString GuardService::ProposeList(const QString &fingerprint, const QString &document,
                                  const QString &token)
{
    const QByteArray proposedText = document.toUtf8();
    const QJsonObject proposed = parsed(proposedText);
    if (proposed.isEmpty() || !isListFor(proposed, fingerprint))
        return QStringLiteral("invalid");
    const std::optional<QByteArray> approved = state.approvedList(fingerprint);
    bool free = false;
    if (approved) {
        // Both sides are reduced to their usable segments before the comparison, so differences
        // elsewhere in the documents play no part in it.
        free = ApprovalRule::compare(SegmentStorage::readSegments(parsed(*approved)).usable,
                                     SegmentStorage::readSegments(proposed).usable)
            != ApprovalRule::Change::FiltersLess;
    } else {
        // Where an unlisted video asks or is refused, any first list lets it play.
        free = state.policy().unlisted == FamilyPolicy::Unlisted::Play;
    }
    if (!free && !holdsToken(token))
        return QStringLiteral("password");
    return state.approve(fingerprint, proposedText) ? QStringLiteral("approved")
                                                    : QStringLiteral("invalid");
}

bool GuardService::Enable(const QString &password)
{
    if (!callerIsAdministrator())
        return false;
    PasswordStore &passwords = state.passwords();
    // On first use the given password becomes the guard's own; later it has to match the one held.
    // Protection is switched on only after that, so a refused password leaves the flag as it was.
    if (passwords.hasPassword()) {
        // Another password than the guard's own is no way to take it over: that is Reset.
        if (passwords.tryPassword(password) != PasswordStore::Check::Accepted)
            return false;
    } else if (!passwords.setPassword(password)) {
        return false;
    }
    return state.setProtected(true);
}

bool GuardService::Disable(const QString &password)
{
    if (!callerIsAdministrator())
        return false;
    if (state.passwords().tryPassword(password) != PasswordStore::Check::Accepted)
        return false;
    // Cleared only after the password was accepted, so a wrong try leaves open sessions alone.
    tokens.clear();
    return state.setProtected(false);
}

// Needs no old password, only the administrator's uid, and does not touch the protected flag. The
// tokens go first, so no session opened under the old password outlives it.
bool GuardService::Reset(const QString &newPassword)
{
    if (!callerIsAdministrator())
        return false;
    tokens.clear();
    return state.passwords().clearPassword() && state.passwords().setPassword(newPassword);
}

QString GuardService::issueToken()
{
    QByteArray bytes(tokenBytes, Qt::Uninitialized);
    // The 32 bytes are filled as eight 32-bit numbers from the system's generator and become 64
    // hex digits.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                          tokenBytes / sizeof(quint32));
    const QString token = QString::fromLatin1(bytes.toHex());
    const QString owner = caller();
    tokens.insert(token, { owner, expiryFromNow() });
    // Outside a bus call the owner is empty and there is no connection to watch. The watcher is
    // made with the first token given over the bus and serves the later ones too.
    if (calledFromDBus()) {
        if (!watcher) {
            watcher = new QDBusServiceWatcher(this);
            watcher->setConnection(connection());
            watcher->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
            connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this,
                    &GuardService::dropTokensOf);
        }
        watcher->addWatchedService(owner);
    }
    return token;
}

// The policy is read at each use, so a changed idle time counts from a token's next use, not for
// expiries already set.
std::chrono::steady_clock::time_point GuardService::expiryFromNow() const
{
    return now() + std::chrono::minutes(state.policy().idleMinutes);
}

// Only the connection it was given to holds it, and only until it lapses unused.
bool GuardService::holdsToken(const QString &token)
{
    const auto found = tokens.find(token);
    if (token.isEmpty() || found == tokens.end())
        return false;
    // A lapsed token is removed whoever shows it. One shown by the wrong connection is neither
    // removed nor renewed, so its owner's session goes on unchanged.
    if (found->expiry < now()) {
        tokens.erase(found);
        return false;
    }
    if (found->owner != caller())
        return false;
    found->expiry = expiryFromNow();
    return true;
}

void GuardService::dropTokensOf(const QString &owner)
{
    for (auto it = tokens.begin(); it != tokens.end();) {
        if (it->owner == owner)
            it = tokens.erase(it);
        else
            ++it;
    }
    // The bus does not give a unique name out again, so there is nothing left to watch for under
    // this one.
    if (watcher)
        watcher->removeWatchedService(owner);
}

// As the bus daemon knows the caller, not as it says.
bool GuardService::callerIsAdministrator()
{
    // Asked first, because connection() and message() only mean something during a bus call; a
    // direct call in the process is refused.
    if (!calledFromDBus())
        return false;
    const QDBusReply<uint> uid = connection().interface()->serviceUid(message().service());
    if (uid.isValid() && uid.value() == adminUid)
        return true;
    // The error goes out in place of the slot's return value, so the caller can tell a wrong uid
    // (AccessDenied) from a wrong password (false).
    sendErrorReply(QDBusError::AccessDenied,
                   QStringLiteral("Only the administrator may change the protection"));
    return false;
}

// Empty for calls made in the process, so a token issued by such a call is held by other such
// calls and by no bus connection.
QString GuardService::caller() const
{
    return calledFromDBus() ? message().service() : QString();
}
