#pragma once

#include <QObject>
#include <QString>

// The catalog account's API token: in the system keyring where one answers, else in the
// settings file, which is then made readable by its owner only. Both ways answer by signal.
class CatalogTokenStore final : public QObject
{
    Q_OBJECT

public:
    explicit CatalogTokenStore(QObject *parent = nullptr);

    void load();
    // An empty token forgets the one kept.
    void save(const QString &token);

signals:
    void loaded(const QString &token);
    void saved(bool inKeyring);

private:
    void keepInSettings(const QString &token);
};
