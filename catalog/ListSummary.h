#pragma once

#include <QJsonObject>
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
    QJsonObject categories;
    int votes = 0;
    QString author;
    QString fingerprint;
    QString status;

    QJsonObject toJson() const;
};
