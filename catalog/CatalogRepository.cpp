/*
 * Stores and finds the catalog's accounts, tokens, lists, votes and reports in SQL. Statements go
 * through run(), which hands back this thread's reused query or null on failure, so rows are
 * copied out before the same statement runs again. Writes of several steps sit between db.begin()
 * and db.commit(): a database error leaves through fail(), a refusal through a plain rollback with
 * its own outcome. A list's status steers the rest: searches, documents, votes and reports see
 * only visible lists, enough open reports hide one, and review() shows it again or removes it.
 */
#include "CatalogRepository.h"

#include "CatalogDatabase.h"
#include "CatalogLimits.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// summaries() reads these columns by position, 0 for the id to 10 for the status, so a change here
// needs the same change there. The trailing space lets callers append their WHERE directly.
const QString summaryColumns = QStringLiteral(
    "SELECT l.id, l.latest_version, l.title, l.year, l.edition, l.segment_count, l.categories, "
    "l.votes, a.name, l.fingerprint, l.status FROM lists l JOIN accounts a ON a.id = "
    "l.account_id ");

// Whole seconds since 1970 in UTC, the unit of the times stored here; whatever is compared with
// them, such as a token's expiry, must use it too.
qint64 now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// A missing year is bound as a null of type int, which summaries() turns back into an unset year.
QVariant optionalYear(const std::optional<int> &year)
{
    return year ? QVariant(*year) : QVariant(QMetaType::fromType<int>());
}

// SQLite's LIKE takes % and _ as wildcards: typed ones are matched as themselves.
QString likePattern(const QString &text)
{
    QString escaped = text;
    // The backslash goes first, or the ones added before % and _ would be doubled in turn. Typed
    // 50%_a becomes 50\%\_a, and findByTitle() names the same backslash in its ESCAPE.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}
} // namespace

CatalogRepository::CatalogRepository(CatalogDatabase &database)
    : db(database)
{
}

// Binds the values to the ? marks in order and executes. The query returned belongs to the
// thread's connection, not to the caller, and stands before its first row: next() must come before
// value(). Null means the statement could not be prepared or failed.
QSqlQuery *CatalogRepository::run(const QString &sql, std::initializer_list<QVariant> values)
{
    // A read that met a connection the server had ended is asked once more on a new one; a
    // write is not, since it may have been done.
    const bool read = sql.startsWith(QLatin1String("SELECT"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlQuery *query = db.prepared(sql);
        if (query) {
            int position = 0;
            for (const QVariant &value : values)
                query->bindValue(position++, value);
            if (query->exec())
                return query;
            qWarning("catalog: query failed: %s", qPrintable(query->lastError().text()));
        }
        // isReachable() is asked first even for a write, because it also closes a dead connection,
        // so that the next statement opens a new one. If the connection does answer, the error
        // lies in the statement itself and asking again would not help.
        if (db.isReachable() || !read)
            return nullptr;
    }
    return nullptr;
}

// Ends a transaction after a database error; returning the outcome lets callers undo and report in
// one statement.
CatalogRepository::Outcome CatalogRepository::fail()
{
    db.rollback();
    return Outcome::Failed;
}

// Only the lookup leads to Conflict; an INSERT that fails for whatever reason comes back as
// Failed.
CatalogRepository::Outcome CatalogRepository::addAccount(const QString &name,
                                                         const QString &passwordHash)
{
    if (accountByName(name))
        return Outcome::Conflict;
    return run(QStringLiteral("INSERT INTO accounts (name, password_hash, created_at) "
                              "VALUES (?, ?, ?)"),
               { name, passwordHash, now() })
        ? Outcome::Done
        : Outcome::Failed;
}

// An unknown name and a failed query both give nothing. Unlike accountForToken(), this fills in
// the password hash.
std::optional<CatalogAccount> CatalogRepository::accountByName(const QString &name)
{
    QSqlQuery *query = run(
        QStringLiteral("SELECT id, name, password_hash FROM accounts WHERE name = ?"), { name });
    if (!query || !query->next())
        return std::nullopt;
    return CatalogAccount { query->value(0).toLongLong(), query->value(1).toString(),
                            query->value(2).toString() };
}

// expiresAt is in seconds since 1970, as accountForToken() compares it with now(). Only the
// token's hash is stored.
bool CatalogRepository::addToken(qint64 accountId, const QString &tokenHash, qint64 expiresAt)
{
    return run(QStringLiteral("INSERT INTO api_tokens (account_id, token_hash, created_at, "
                              "expires_at) VALUES (?, ?, ?, ?)"),
               { accountId, tokenHash, now(), expiresAt });
}

// Tokens are marked, not deleted. Those revoked earlier keep their first time and are not counted
// again, so a second call returns 0; -1 means the query failed.
int CatalogRepository::revokeTokens(qint64 accountId)
{
    QSqlQuery *query = run(QStringLiteral("UPDATE api_tokens SET revoked_at = ? WHERE "
                                          "account_id = ? AND revoked_at IS NULL"),
                           { now(), accountId });
    return query ? query->numRowsAffected() : -1;
}

// The query itself checks revocation and expiry; a token is refused from the very second it
// expires. Unknown, revoked and expired tokens look the same to the caller, as does a failed
// query.
std::optional<CatalogAccount> CatalogRepository::accountForToken(const QString &tokenHash)
{
    QSqlQuery *query
        = run(QStringLiteral("SELECT a.id, a.name FROM api_tokens t JOIN accounts a ON "
                             "a.id = t.account_id WHERE t.token_hash = ? AND t.revoked_at IS NULL "
                             "AND t.expires_at > ?"),
              { tokenHash, now() });
    if (!query || !query->next())
        return std::nullopt;
    return CatalogAccount { query->value(0).toLongLong(), query->value(1).toString(), {} };
}

// A new list needs no count of its own, since publishList() also writes its version 1: one new
// list, two further versions and four votes make 7. A failed query gives nothing rather than 0, so
// that it is not taken for an idle account.
std::optional<int> CatalogRepository::writesSince(qint64 accountId, qint64 since)
{
    QSqlQuery *query = run(
        QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM list_versions WHERE account_id = ? AND created_at >= ?)"
            " + (SELECT COUNT(*) FROM votes WHERE account_id = ? AND created_at >= ?)"
            " + (SELECT COUNT(*) FROM reports WHERE account_id = ? AND created_at >= ?)"),
        { accountId, since, accountId, since, accountId, since });
    if (!query || !query->next())
        return std::nullopt;
    return query->value(0).toInt();
}

// The list row comes first because its version needs the id. All rows go in one transaction, so a
// list never appears without its first version.
CatalogRepository::Published CatalogRepository::publishList(qint64 accountId,
                                                            const ListDraft &draft)
{
    Published result;
    if (!db.begin())
        return result;
    // Read once, so that the list and its first version carry the same time.
    const qint64 at = now();
    const QString categories
        = QString::fromUtf8(QJsonDocument(draft.categories).toJson(QJsonDocument::Compact));
    QSqlQuery *insert
        = run(QStringLiteral("INSERT INTO lists (account_id, fingerprint, title, year, edition, "
                             "latest_version, segment_count, categories, created_at, updated_at) "
                             "VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?) RETURNING id"),
              { accountId, draft.fingerprint.key(), draft.title, optionalYear(draft.year),
                draft.edition, draft.segmentCount, categories, at, at });
    // RETURNING makes the INSERT yield a row, which has to be fetched with next() like that of a
    // SELECT.
    if (!insert || !insert->next()) {
        fail();
        return result;
    }
    const qint64 id = insert->value(0).toLongLong();
    insert->finish();
    if (!addTitleWords(draft.title)) {
        fail();
        return result;
    }
    if (!run(QStringLiteral("INSERT INTO list_versions (list_id, version, account_id, fingerprint, "
                            "note, document, sha256, segment_count, created_at) "
                            "VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?)"),
             { id, accountId, draft.fingerprint.key(), draft.note,
               QString::fromUtf8(draft.document), draft.sha256, draft.segmentCount, at })
        || !db.commit()) {
        fail();
        return result;
    }
    return { Outcome::Done, id, 1 };
}

CatalogRepository::Published CatalogRepository::publishVersion(qint64 accountId, qint64 listId,
                                                               const ListDraft &draft)
{
    Published result;
    if (!db.begin())
        return result;
    // Two versions published at once get consecutive numbers.
    const QString lock = db.isPostgresql() ? QStringLiteral(" FOR UPDATE") : QString();
    // On PostgreSQL the row stays locked until commit or rollback, so a second publisher waits and
    // then reads the raised number: from version 4, one gets 5 and the other 6.
    QSqlQuery *owner = run(
        QStringLiteral("SELECT account_id, latest_version, status FROM lists WHERE id = ?") + lock,
        { listId });
    if (!owner) {
        fail();
        return result;
    }
    // A hidden list still takes new versions, and stays hidden since the update below leaves its
    // status alone. A removed one is not found, even for its owner.
    if (!owner->next() || owner->value(2).toString() == QLatin1String("removed")) {
        db.rollback();
        result.outcome = Outcome::NotFound;
        return result;
    }
    if (owner->value(0).toLongLong() != accountId) {
        db.rollback();
        result.outcome = Outcome::Forbidden;
        return result;
    }
    const int version = owner->value(1).toInt() + 1;
    owner->finish();
    if (!addTitleWords(draft.title)) {
        fail();
        return result;
    }
    const qint64 at = now();
    const QString categories
        = QString::fromUtf8(QJsonDocument(draft.categories).toJson(QJsonDocument::Compact));
    // The versions table gains a row and keeps the old ones, while the list's row is overwritten
    // with the newest values for searching. Votes stay as they are. The commit is reached only
    // when both statements succeeded.
    if (!run(QStringLiteral("INSERT INTO list_versions (list_id, version, account_id, fingerprint, "
                            "note, document, sha256, segment_count, created_at) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             { listId, version, accountId, draft.fingerprint.key(), draft.note,
               QString::fromUtf8(draft.document), draft.sha256, draft.segmentCount, at })
        || !run(QStringLiteral("UPDATE lists SET fingerprint = ?, title = ?, year = ?, "
                               "edition = ?, latest_version = ?, segment_count = ?, "
                               "categories = ?, updated_at = ? WHERE id = ?"),
                { draft.fingerprint.key(), draft.title, optionalYear(draft.year), draft.edition,
                  version, draft.segmentCount, categories, at, listId })
        || !db.commit()) {
        fail();
        return result;
    }
    return { Outcome::Done, listId, version };
}

// Collects the words that findByTitle() mends typed ones with. It runs inside the publisher's
// transaction, so a failed publication leaves no words behind. Both places split with the 'simple'
// configuration, which keeps the words comparable. Words of a replaced title remain.
bool CatalogRepository::addTitleWords(const QString &title)
{
    // Only PostgreSQL mends typed titles; SQLite matches parts of titles as typed.
    if (!db.isPostgresql())
        return true;
    return run(QStringLiteral("INSERT INTO title_words (word) SELECT unnest(tsvector_to_array("
                              "to_tsvector('simple', ?))) ON CONFLICT DO NOTHING"),
               { title });
}

std::optional<QList<ListSummary>> CatalogRepository::summaries(QSqlQuery *query)
{
    // A failed query gives nothing, a search without matches an empty list; findByTitle() depends
    // on the difference, as it mends words only after the latter.
    if (!query)
        return std::nullopt;
    QList<ListSummary> lists;
    while (query->next()) {
        ListSummary list;
        list.id = query->value(0).toLongLong();
        list.version = query->value(1).toInt();
        list.title = query->value(2).toString();
        if (!query->isNull(3))
            list.year = query->value(3).toInt();
        list.edition = query->value(4).toString();
        list.segments = query->value(5).toInt();
        list.categories = query->value(6).toString().toUtf8();
        list.votes = query->value(7).toInt();
        list.author = query->value(8).toString();
        list.fingerprint = query->value(9).toString();
        list.status = query->value(10).toString();
        lists.append(list);
    }
    query->finish();
    return lists;
}

// Lists with equal votes are ordered by id, so that pages neither repeat nor skip one while the
// data stays the same.
std::optional<QList<ListSummary>> CatalogRepository::findByFingerprint(const QString &key,
                                                                       int limit, int offset)
{
    // Built once: the statement is looked up by its text at every search.
    static const QString sql = summaryColumns
        + QStringLiteral("WHERE l.fingerprint = ? AND l.status = 'visible' "
                         "ORDER BY l.votes DESC, l.id LIMIT ? OFFSET ?");
    return summaries(run(sql, { key, limit, offset }));
}

std::optional<QList<ListSummary>> CatalogRepository::findByTitle(const QString &text, int limit,
                                                                 int offset)
{
    if (db.isPostgresql()) {
        // Whole words through the full-text index; only when no title has them all is each
        // word mended to the nearest word of any title (trigrams), and those searched.
        const auto byWords = [this](const QString &words, int count, int from) {
            return summaries(
                run(summaryColumns
                        + QStringLiteral("WHERE l.status = 'visible' AND l.title_words @@ "
                                         "plainto_tsquery('simple', ?) ORDER BY l.votes DESC, "
                                         "l.id LIMIT ? OFFSET ?"),
                    { words, count, from }));
        };
        const std::optional<QList<ListSummary>> found = byWords(text, limit, offset);
        if (!found || !found->isEmpty())
            return found;
        // Past the last page of what was typed: not a title to mend. (Asked as the same
        // statement: an EXISTS, once PostgreSQL plans it for any text, reads every list.)
        if (offset > 0) {
            // One row is enough to tell. With 25 matches, a page of 20 at offset 40 is empty, but
            // this finds a row, so the empty page is the answer and nothing is mended.
            const std::optional<QList<ListSummary>> first = byWords(text, 1, 0);
            if (!first || !first->isEmpty())
                return found;
        }
        // Each typed word is replaced by the most similar known one, or kept if none is similar
        // enough. The order in which they are joined does not matter, since plainto_tsquery asks
        // for all of them.
        QSqlQuery *mending = run(
            QStringLiteral(
                "SELECT string_agg(COALESCE((SELECT w.word FROM title_words w WHERE w.word % "
                "typed.word ORDER BY similarity(w.word, typed.word) DESC, w.word LIMIT 1), "
                "typed.word), ' ') FROM (SELECT unnest(tsvector_to_array(to_tsvector('simple', "
                "?))) AS word) AS typed"),
            { text });
        if (!mending || !mending->next())
            return std::nullopt;
        const QString mended = mending->value(0).toString();
        mending->finish();
        // Text without any word, such as punctuation alone, aggregates to null and ends here with
        // the empty result.
        if (mended.isEmpty())
            return found;
        return byWords(mended, limit, offset);
    }
    // Matches the text anywhere in a title, even inside a word; an empty text becomes %% and
    // matches every title.
    return summaries(run(summaryColumns
                             + QStringLiteral("WHERE l.status = 'visible' AND l.title LIKE ? "
                                              "ESCAPE '\\' ORDER BY l.votes DESC, l.id "
                                              "LIMIT ? OFFSET ?"),
                         { likePattern(text), limit, offset }));
}

// Without visibleOnly, hidden and removed lists are returned too. Nothing comes back both for a
// missing list and for a failed query.
std::optional<ListSummary> CatalogRepository::list(qint64 listId, bool visibleOnly)
{
    const std::optional<QList<ListSummary>> found = summaries(
        run(summaryColumns
                + (visibleOnly ? QStringLiteral("WHERE l.id = ? AND l.status = 'visible'")
                               : QStringLiteral("WHERE l.id = ?")),
            { listId }));
    if (!found || found->isEmpty())
        return std::nullopt;
    return found->first();
}

// The outcome tells a missing document from a database error, which the empty result alone cannot.
// Versions of a hidden or removed list count as not found. The hash is the one stored at
// publication, not computed anew.
std::optional<CatalogRepository::Document> CatalogRepository::document(qint64 listId, int version,
                                                                       Outcome &outcome)
{
    QSqlQuery *query = run(QStringLiteral("SELECT v.document, v.sha256 FROM list_versions v "
                                          "JOIN lists l ON l.id = v.list_id WHERE v.list_id = ? "
                                          "AND v.version = ? AND l.status = 'visible'"),
                           { listId, version });
    if (!query) {
        outcome = Outcome::Failed;
        return std::nullopt;
    }
    if (!query->next()) {
        outcome = Outcome::NotFound;
        return std::nullopt;
    }
    Document found { query->value(0).toString().toUtf8(), query->value(1).toString() };
    query->finish();
    outcome = Outcome::Done;
    return found;
}

// An account cannot vote for its own list, and a repeated vote is a Conflict that changes nothing.
CatalogRepository::Outcome CatalogRepository::vote(qint64 accountId, qint64 listId)
{
    if (!db.begin())
        return Outcome::Failed;
    QSqlQuery *owner
        = run(QStringLiteral("SELECT account_id FROM lists WHERE id = ? AND status = 'visible'"),
              { listId });
    if (!owner)
        return fail();
    if (!owner->next()) {
        db.rollback();
        return Outcome::NotFound;
    }
    const bool own = owner->value(0).toLongLong() == accountId;
    owner->finish();
    if (own) {
        db.rollback();
        return Outcome::Forbidden;
    }
    QSqlQuery *insert = run(QStringLiteral("INSERT INTO votes (list_id, account_id, created_at) "
                                           "VALUES (?, ?, ?) ON CONFLICT DO NOTHING"),
                            { listId, accountId, now() });
    if (!insert)
        return fail();
    // No row inserted means the vote was already there; going on would raise the total without a
    // vote behind it.
    if (insert->numRowsAffected() != 1) {
        db.rollback();
        return Outcome::Conflict;
    }
    // The total on the list is kept in step with the votes table by sharing the transaction.
    // Adding in SQL rather than writing back a number read earlier keeps simultaneous votes from
    // overwriting each other.
    if (!run(QStringLiteral("UPDATE lists SET votes = votes + 1 WHERE id = ?"), { listId })
        || !db.commit())
        return fail();
    return Outcome::Done;
}

CatalogRepository::Outcome CatalogRepository::report(qint64 accountId, qint64 listId,
                                                     const QString &reason)
{
    if (!db.begin())
        return Outcome::Failed;
    QSqlQuery *exists = run(
        QStringLiteral("SELECT 1 FROM lists WHERE id = ? AND status = 'visible'"), { listId });
    if (!exists)
        return fail();
    if (!exists->next()) {
        db.rollback();
        return Outcome::NotFound;
    }
    exists->finish();
    QSqlQuery *insert
        = run(QStringLiteral("INSERT INTO reports (list_id, account_id, reason, "
                             "created_at) VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING"),
              { listId, accountId, reason, now() });
    if (!insert)
        return fail();
    if (insert->numRowsAffected() != 1) {
        db.rollback();
        return Outcome::Conflict;
    }
    // Counts the report just inserted as well, being in the same transaction: with two open
    // before, this makes 3 and hides the list. Reports already reviewed do not count, so a list
    // that was kept starts again from 0.
    QSqlQuery *open = run(QStringLiteral("SELECT COUNT(*) FROM reports WHERE list_id = ? AND "
                                         "reviewed_at IS NULL"),
                          { listId });
    if (!open || !open->next())
        return fail();
    const int reports = open->value(0).toInt();
    open->finish();
    // The status condition keeps a list removed in the meantime from turning into a hidden one.
    // Changing no row is not an error here, as run() is null only on failure.
    if (reports >= CatalogLimits::reportsToHide
        && !run(QStringLiteral("UPDATE lists SET status = 'hidden' WHERE id = ? AND "
                               "status = 'visible'"),
                { listId }))
        return fail();
    return db.commit() ? Outcome::Done : Outcome::Failed;
}

// Ordered by the last publication, oldest first, since hiding a list does not touch updated_at.
std::optional<QList<ListSummary>> CatalogRepository::hiddenLists()
{
    return summaries(run(
        summaryColumns + QStringLiteral("WHERE l.status = 'hidden' ORDER BY l.updated_at, l.id"),
        {}));
}

// Uses the same condition as report(), so it shows how near a list is to being hidden. A failed
// query also reads as 0.
int CatalogRepository::openReports(qint64 listId)
{
    QSqlQuery *query = run(QStringLiteral("SELECT COUNT(*) FROM reports WHERE list_id = ? AND "
                                          "reviewed_at IS NULL"),
                           { listId });
    if (!query || !query->next())
        return 0;
    const int reports = query->value(0).toInt();
    query->finish();
    return reports;
}

// Settles a list and its open reports together, so a kept list cannot be hidden again by reports
// already looked at. It works on visible lists as well as hidden ones.
CatalogRepository::Outcome CatalogRepository::review(qint64 listId, bool keep)
{
    if (!db.begin())
        return Outcome::Failed;
    QSqlQuery *update
        = run(QStringLiteral("UPDATE lists SET status = ? WHERE id = ? AND "
                             "status <> 'removed'"),
              { keep ? QStringLiteral("visible") : QStringLiteral("removed"), listId });
    if (!update)
        return fail();
    // No row changed means the list does not exist or was removed before: removal is final, and
    // keep does not bring such a list back.
    if (update->numRowsAffected() != 1) {
        db.rollback();
        return Outcome::NotFound;
    }
    // Nothing is deleted: a removed list keeps its versions, and a kept one its reports, read.
    if (!run(QStringLiteral("UPDATE reports SET reviewed_at = ? WHERE list_id = ? AND "
                            "reviewed_at IS NULL"),
             { now(), listId })
        || !db.commit())
        return fail();
    return Outcome::Done;
}

qint64 CatalogRepository::count(const QString &table)
{
    // Only for the fixed table names of the tests and metrics.
    static const QStringList tables { QStringLiteral("accounts"), QStringLiteral("api_tokens"),
                                      QStringLiteral("lists"),    QStringLiteral("list_versions"),
                                      QStringLiteral("votes"),    QStringLiteral("reports") };
    if (!tables.contains(table))
        return -1;
    // A table name cannot be bound to a ? mark, so it is joined into the text; the check above
    // limits it to the six names. A refused name and a failed query both give -1, which no real
    // count can be.
    QSqlQuery *query = run(QStringLiteral("SELECT COUNT(*) FROM ") + table, {});
    if (!query || !query->next())
        return -1;
    const qint64 rows = query->value(0).toLongLong();
    query->finish();
    return rows;
}
