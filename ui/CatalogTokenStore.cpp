/*
 * Keeps the token in the system keyring where the build has QtKeychain and the write succeeds,
 * else in the settings. The catalogTokenInKeyring setting joins the two halves: save() sets it
 * from the outcome of the write, and load() reads it to know where to look.
 */
#include "CatalogTokenStore.h"

#include "Settings.h"

#include <QTimer>

#ifdef KORVALEN_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace {
#ifdef KORVALEN_HAVE_KEYCHAIN
const QString keyringService = QStringLiteral("KorvalenPlayer");
const QString keyringKey = QStringLiteral("catalog-token");
#endif
} // namespace

CatalogTokenStore::CatalogTokenStore(QObject *parent)
    : QObject(parent)
{
}

// Token and flag change together; with the flag false, the next load() reads the settings.
void CatalogTokenStore::keepInSettings(const QString &token)
{
    Settings::instance()->setCatalogToken(token);
    Settings::instance()->set(SettingsTable::catalogTokenInKeyring, false);
}

void CatalogTokenStore::load()
{
#ifdef KORVALEN_HAVE_KEYCHAIN
    if (Settings::instance()->get(SettingsTable::catalogTokenInKeyring)) {
        auto *job = new QKeychain::ReadPasswordJob(keyringService, this);
        job->setKey(keyringKey);
        connect(job, &QKeychain::Job::finished, this, [this, job] {
            // A keyring error is reported like having no token: with an empty text.
            emit loaded(job->error() == QKeychain::NoError ? job->textData() : QString());
        });
        job->start();
        return;
    }
#endif
    // Posted through the event loop, so the signal never fires inside load() itself.
    QTimer::singleShot(0, this, [this] { emit loaded(Settings::instance()->catalogToken()); });
}

void CatalogTokenStore::save(const QString &token)
{
#ifdef KORVALEN_HAVE_KEYCHAIN
    auto *job = new QKeychain::WritePasswordJob(keyringService, this);
    job->setKey(keyringKey);
    job->setTextData(token);
    connect(job, &QKeychain::Job::finished, this, [this, job, token] {
        if (job->error() != QKeychain::NoError) {
            // No keyring answers (none installed, none unlocked): the settings file keeps it.
            keepInSettings(token);
            emit saved(false);
            return;
        }
        // The settings copy goes only once the keyring has taken the token; cleared earlier, a
        // failed write would lose it.
        Settings::instance()->setCatalogToken({});
        Settings::instance()->set(SettingsTable::catalogTokenInKeyring, !token.isEmpty());
        emit saved(true);
    });
    job->start();
#else
    QTimer::singleShot(0, this, [this, token] {
        keepInSettings(token);
        emit saved(false);
    });
#endif
}
