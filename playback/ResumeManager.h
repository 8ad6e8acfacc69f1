#pragma once

#include <QObject>
#include <QString>

class QSettings;

// Remembers the last video and the position it was left at, in its own small settings file.
class ResumeManager final : public QObject
{
    Q_OBJECT

public:
    explicit ResumeManager(QObject *parent = nullptr);

    void saveResumePosition(const QString &path, qint64 position);
    QString getLastVideoPath() const;
    bool hasResumeData() const;
    // The saved position when path is the remembered video, else 0.
    qint64 getResumePosition(const QString &path) const;

    bool shouldAskOnStartup() const;
    void setShouldAskOnStartup(bool ask);

private:
    QSettings *settings;
};
