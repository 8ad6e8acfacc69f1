#pragma once

#include "CatalogListing.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class VideoFingerprint;

// The player's side of a skip-list catalog: searches, fetches and publishes over its HTTP API.
// Nothing is sent but what the parent asked for (a fingerprint or a typed title, never a path);
// plain HTTP goes to this computer only; every request gives up after a time-out.
class CatalogClient final : public QObject
{
    Q_OBJECT

public:
    // A request that has not finished by then is given up.
    static constexpr int defaultTimeoutMs = 15000;
    // No answer of the catalog comes near this (a list of 10 000 segments is about 3 MiB).
    static constexpr qint64 maxAnswerBytes = 8 * 1024 * 1024;

    struct Draft
    {
        QString title;
        int year = 0; // 0: not given
        QString edition;
        QString note;
        QJsonObject document;
        // A new version of this list of the account's, or 0 for a new list.
        qint64 newVersionOf = 0;
    };

    explicit CatalogClient(QObject *parent = nullptr);

    // Why the player will not talk to this address, or an empty text when it will.
    static QString addressProblem(const QUrl &address);
    void setAddress(const QUrl &address);
    QUrl address() const { return base; }
    void setToken(const QString &token) { bearer = token; }
    void setTimeout(int milliseconds) { timeoutMs = milliseconds; }
    bool hasToken() const { return !bearer.isEmpty(); }

    void searchByFingerprint(const VideoFingerprint &fingerprint);
    void searchByTitle(const QString &title);
    void fetchListing(qint64 listId);
    void fetchVersion(qint64 listId, int version);
    void signIn(const QString &account, const QString &password);
    void publish(const Draft &draft);
    // The document as it is published: the video's folder stays at home.
    static QJsonObject shareable(const QJsonObject &document);

signals:
    void searchFinished(const QList<CatalogListing> &lists, const QString &error);
    void listingFetched(const CatalogListing &listing, const QString &error);
    void versionFetched(qint64 listId, int version, const QByteArray &document,
                        const QString &error);
    void signedIn(const QString &token, const QString &error);
    void published(qint64 listId, int version, const QString &error);

private:
    using Handler = std::function<void(const QByteArray &body, const QString &error)>;
    void send(const QString &method, const QString &path, const QByteArray &body,
              const Handler &handler, bool withToken = false);
    void search(const QString &query);

    QNetworkAccessManager *network;
    int timeoutMs = defaultTimeoutMs;
    QUrl base;
    QString bearer;
    // A new search replaces the one still running.
    QPointer<QNetworkReply> runningSearch;
};
