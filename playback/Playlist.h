#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The ordered video files of an opened folder (plus single files opened later) and the current
// one; previous and next walk it without wrapping around.
class Playlist final : public QObject
{
    Q_OBJECT

public:
    explicit Playlist(QObject *parent = nullptr);

    void clear();
    void addFolder(const QString &dirPath);
    void addFile(const QString &filePath);

    QString currentFile() const;
    QString nextFile();
    QString previousFile();
    bool hasNext() const;
    bool hasPrevious() const;
    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);

    QString fileAt(int index) const;
    QString fileNameAt(int index) const;
    void removeFile(int index);
    void shuffle();
    void sort();

    static QStringList getSupportedVideoExtensions();
    static bool isVideoFile(const QString &filePath);

signals:
    void playlistChanged();
    void currentIndexChanged(int index);
    void fileAdded(const QString &filePath);
    void fileRemoved(int index);

private:
    bool isValidIndex(int index) const;

    QStringList files;
    int currentFileIndex = -1;
};
