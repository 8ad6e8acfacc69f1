/*
 * Forwards password and security-question calls to the guard, keeping only the admin token, the
 * last wait and a count of refused answers between calls. An accepted password or answer stores
 * the token, which the two setters then send along; before that they send an empty one. A check
 * that gets no reply counts as refused, with a wait of zero.
 */
#include "GuardPasswords.h"

#include "GuardClient.h"

GuardPasswords::GuardPasswords(GuardClient &guard)
    : guard(guard)
{
}

bool GuardPasswords::hasPassword() const
{
    return guard.hasPassword().value_or(true);
}

bool GuardPasswords::setPassword(const QString &password)
{
    return guard.setPassword(adminToken, password);
}

bool GuardPasswords::hasSecurityQuestion() const
{
    return !guard.securityQuestion().isEmpty();
}

QString GuardPasswords::securityQuestion() const
{
    return guard.securityQuestion();
}

bool GuardPasswords::setSecurityQuestion(const QString &question, const QString &answer)
{
    return guard.setSecurityQuestion(adminToken, question, answer);
}

PasswordBackend::Check GuardPasswords::tryPassword(const QString &password)
{
    const std::optional<GuardClient::Answer> answer = guard.checkPassword(password);
    lastWait = answer ? answer->wait : std::chrono::milliseconds(0);
    if (!answer)
        return Check::Refused;
    if (answer->check == Check::Accepted) {
        adminToken = answer->token;
        wrongAnswerCount = 0;
    }
    return answer->check;
}

PasswordBackend::Check GuardPasswords::trySecurityAnswer(const QString &securityAnswer)
{
    const std::optional<GuardClient::Answer> answer = guard.checkSecurityAnswer(securityAnswer);
    lastWait = answer ? answer->wait : std::chrono::milliseconds(0);
    if (!answer)
        return Check::Refused;
    // TooSoon changes neither token nor count: refused, too soon, refused adds two, not three.
    if (answer->check == Check::Accepted)
        adminToken = answer->token;
    else if (answer->check == Check::Refused)
        ++wrongAnswerCount;
    return answer->check;
}

bool GuardPasswords::renewToken()
{
    if (adminToken.isEmpty())
        return false;
    if (guard.renewToken(adminToken))
        return true;
    // A failed call also ends here, so the token is dropped and a new check must fetch another.
    adminToken.clear();
    return false;
}

void GuardPasswords::forgetToken()
{
    // The release comes first because it needs the token's text, which clearing loses.
    if (!adminToken.isEmpty())
        guard.releaseToken(adminToken);
    adminToken.clear();
}
