#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A list as searches show it: its latest version and what that holds.
struct ListSummary
{
    qint64 id = 0;
    int version = 0;
    QString title;
    std::optional<int> year;
    QString edition;
    int segments = 0;
    // Segments by category, the JSON object the catalog stored.
    QByteArray categories;
    int votes = 0;
    QString author;
    QString fingerprint;
    QString status;

    // The list as a JSON object, as searches answer it.
    void appendJson(QByteArray &out) const;
};
