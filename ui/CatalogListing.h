#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

// A list as the catalog's search shows it to the player.
struct CatalogListing
{
    qint64 id = 0;
    int version = 0;
    QString title;
    int year = 0; // 0: not given
    QString edition;
    int segments = 0;
    QMap<QString, int> categories;
    int votes = 0;
    QString author;
    // "<fileSize>:<sha256>" of the copy the list was made on.
    QString fingerprint;

    static CatalogListing fromJson(const QJsonObject &json);
};
