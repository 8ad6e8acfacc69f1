#pragma once

#include <QString>

// An account that may publish, as the database keeps it.
struct CatalogAccount
{
    qint64 id = 0;
    QString name;
    QString passwordHash;
};
