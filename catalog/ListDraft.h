#pragma once

#include "VideoFingerprint.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// A list version about to be published: checked, with what searches show of it.
struct ListDraft
{
    QString title;
    std::optional<int> year;
    QString edition;
    QString note;
    // The document as it will be served, compact JSON.
    QByteArray document;
    QString sha256;
    VideoFingerprint fingerprint;
    int segmentCount = 0;
    // Segments by category name.
    QJsonObject categories;
};
