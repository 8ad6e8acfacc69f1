#pragma once

#include <QObject>
#include <QString>

class Playlist;

// What the player does with its playlist: which video an opened folder, previous, next and the
// end of a video lead to, under the repeat mode. It decides only; the window loads the file.
class PlaylistController final : public QObject
{
    Q_OBJECT

public:
    enum class Repeat { Off, One, All };

    // What follows the end of the current video.
    struct AfterEnd
    {
        enum Kind { Finish, PlayAgain, PlayFile } kind = Finish;
        QString file; // PlayFile only
    };

    // The stored repeat mode's name ("RepeatOne", "RepeatAll"; anything else is Off).
    static Repeat repeatFromSetting(const QString &mode);

    explicit PlaylistController(QObject *parent = nullptr);

    Playlist *playlist() const;

    // The folder's videos become the playlist, the first one current; returns how many.
    int openFolder(const QString &folder);
    // A video opened any other way: one in the playlist becomes its current video; one not in it
    // opens alone (the list becomes that video), or with withFolder with the rest of its folder.
    void addOpened(const QString &path, bool withFolder);
    // The video to step to, or a null string at that end of the list; Repeat All goes round.
    QString previous(Repeat repeat);
    QString next(Repeat repeat);
    AfterEnd afterEnd(Repeat repeat);

private:
    int indexOf(const QString &path) const;
    QString wrapTo(int index, Repeat repeat);

    Playlist *list;
};
