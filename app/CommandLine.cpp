#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

namespace {

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CommandLine::CommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "Plays videos and skips or mutes the parts "
                                    "marked in their skip lists."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("paths"),
        QCoreApplication::translate("CommandLine",
                                    "Videos to play, or a folder of videos; several become the "
                                    "playlist in the order given."),
        QStringLiteral("[FILE|FOLDER|URL...]"));

    if (!parser.parse(arguments)) {
        print(stderr, parser.errorText() + QLatin1Char('\n'));
        exitNow = true;
        code = 1;
        return;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object the parser cannot know the program's name.
        print(stdout,
              parser.helpText().replace(QLatin1String("<executable_name>"),
                                        QLatin1String("korvalen-player")));
        exitNow = true;
        return;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("korvalen-player %1\n").arg(QLatin1String(KORVALEN_VERSION)));
        exitNow = true;
        return;
    }
    for (const QString &argument : parser.positionalArguments())
        givenPaths << absolutePath(argument);
}

QString CommandLine::absolutePath(const QString &argument)
{
    if (QFileInfo::exists(argument))
        return QFileInfo(argument).absoluteFilePath();
    const QUrl url(argument);
    if (url.isLocalFile())
        return QFileInfo(url.toLocalFile()).absoluteFilePath();
    // Other locations go on as they are; a plain path has no scheme, or one letter on Windows.
    if (url.scheme().size() > 1)
        return argument;
    return QFileInfo(argument).absoluteFilePath();
}
