#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Finds the words of a word list in a text: whole words, case-insensitive, '*' standing for any
// run of letters or digits, a space for any run of white space; letters of every script count
// as word characters. Entries without a letter or digit are ignored.
class WordMatcher final
{
public:
    struct Match
    {
        qsizetype start = 0;
        qsizetype length = 0;
    };

    // Undecided: the expression engine gave up on the text (a long text against a long list),
    // which is no "no match".
    enum class Outcome { NoMatch, Match, Undecided };

    explicit WordMatcher(const QStringList &words);

    bool isEmpty() const;
    QList<Match> matches(const QString &text) const;
    Outcome test(const QString &text) const;
    // Whether the text may hold a word of the list: an undecided text may.
    bool matchesAny(const QString &text) const;
    // The text with each matched word's first letter kept and its other letters as '*'.
    QString masked(const QString &text) const;

    // Text compared as Unicode composes it, so that "é" typed either way is one letter.
    static QString normalized(const QString &text);

private:
    QRegularExpression expression;
};
