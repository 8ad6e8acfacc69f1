/*
 * Copies one JSON object of the catalog's answer into a plain CatalogListing, key by key. Nothing
 * is rejected: a key that is missing or of another type leaves 0 or an empty text.
 */
#include "CatalogListing.h"

CatalogListing CatalogListing::fromJson(const QJsonObject &json)
{
    CatalogListing listing;
    // Read as 64 bits: toInt would turn an id such as 3000000000 into 0.
    listing.id = json.value(QStringLiteral("id")).toInteger();
    listing.version = json.value(QStringLiteral("version")).toInt();
    listing.title = json.value(QStringLiteral("title")).toString();
    listing.year = json.value(QStringLiteral("year")).toInt();
    listing.edition = json.value(QStringLiteral("edition")).toString();
    listing.segments = json.value(QStringLiteral("segments")).toInt();
    const QJsonObject categories = json.value(QStringLiteral("categories")).toObject();
    // Without a "categories" object this runs over an empty one and adds nothing.
    for (auto it = categories.begin(); it != categories.end(); ++it)
        listing.categories.insert(it.key(), it.value().toInt());
    listing.votes = json.value(QStringLiteral("votes")).toInt();
    listing.author = json.value(QStringLiteral("author")).toString();
    listing.fingerprint = json.value(QStringLiteral("fingerprint")).toString();
    return listing;
}
