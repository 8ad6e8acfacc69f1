#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// Cuts text that comes in pieces into lines at "\r\n", "\n" or "\r" and hands each on as soon as
// it ends; what it keeps is the line not yet ended.
class LineSplitter final
{
public:
    using LineHandler = std::function<void(const QString &)>;

    explicit LineSplitter(LineHandler onLine);

    void add(QStringView text);
    // The last line, ended or not.
    void finish();
    // The characters of the line not yet ended.
    qsizetype pendingSize() const { return pending.size(); }

private:
    LineHandler onLine;
    QString pending;
    // How far pending has been searched for a line end: a long line is searched once.
    qsizetype searched = 0;
};
