#pragma once

#include "CatalogAccount.h"
#include "ListDraft.h"
#include "ListSummary.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

class CatalogDatabase;
class QSqlQuery;

// Every question the catalog asks its database, each one statement or one transaction, with the
// caller's values bound as parameters and never written into the SQL.
class CatalogRepository final
{
public:
    enum class Outcome { Done, NotFound, Forbidden, Conflict, Failed };

    struct Published
    {
        Outcome outcome = Outcome::Failed;
        qint64 id = 0;
        int version = 0;
    };

    struct Document
    {
        QByteArray json;
        QString sha256;
    };

    explicit CatalogRepository(CatalogDatabase &database);

    Outcome addAccount(const QString &name, const QString &passwordHash);
    std::optional<CatalogAccount> accountByName(const QString &name);
    bool addToken(qint64 accountId, const QString &tokenHash, qint64 expiresAt);
    // Every token of the account stops working; the number revoked, or -1.
    int revokeTokens(qint64 accountId);
    // The account of a token that is neither expired nor revoked.
    std::optional<CatalogAccount> accountForToken(const QString &tokenHash);
    // Lists, versions, votes and reports the account made since then (seconds since 1970).
    std::optional<int> writesSince(qint64 accountId, qint64 since);

    Published publishList(qint64 accountId, const ListDraft &draft);
    // A new version of the account's own list.
    Published publishVersion(qint64 accountId, qint64 listId, const ListDraft &draft);

    // nullopt when the database failed.
    std::optional<QList<ListSummary>> findByFingerprint(const QString &key, int limit, int offset);
    std::optional<QList<ListSummary>> findByTitle(const QString &text, int limit, int offset);
    std::optional<ListSummary> list(qint64 listId, bool visibleOnly = true);
    std::optional<Document> document(qint64 listId, int version, Outcome &outcome);

    Outcome vote(qint64 accountId, qint64 listId);
    Outcome report(qint64 accountId, qint64 listId, const QString &reason);

    // Moderation, from the command line: the lists hidden by reports, and an admin's decision.
    std::optional<QList<ListSummary>> hiddenLists();
    int openReports(qint64 listId);
    Outcome review(qint64 listId, bool keep);

    qint64 count(const QString &table);

private:
    QSqlQuery *run(const QString &sql, std::initializer_list<QVariant> values);
    std::optional<QList<ListSummary>> summaries(QSqlQuery *query);
    bool addTitleWords(const QString &title);
    Outcome fail();

    CatalogDatabase &db;
};
