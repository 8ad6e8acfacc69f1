/*
 * Turns the program's arguments into either a list of absolute paths to play or a finished run
 * with an exit code. The constructor does all the work: it declares the options, parses them, and
 * then handles a parse error, help, version and list fitting in that order, each of which sets
 * exitNow and returns before any paths are collected. Callers therefore check shouldExit() first
 * and use paths() only when it is false.
 */
#include "CommandLine.h"

#include "FitListCommand.h"
#include "ProductInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QUrl>

#include <cstdio>

namespace {

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    // Flushed at once so that the text is out before the program goes on to end.
    std::fflush(stream);
}

} // namespace

CommandLine::CommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // The parser is given its arguments through parse(), which reports an error by returning false
    // and needs no application object; process() would end the program by itself.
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
    const QCommandLineOption fitList(
        QStringLiteral("fit-list"),
        QCoreApplication::translate("CommandLine",
                                    "Fits the skip list LIST, made on another copy of the film, "
                                    "to the one video given, by their sound, without a window; "
                                    "exits 0 for a confident fit, 1 for a low-confidence one "
                                    "(OUT is then not written), 2 on an error."),
        QStringLiteral("LIST"));
    const QCommandLineOption from(
        QStringLiteral("from"),
        QCoreApplication::translate("CommandLine",
                                    "With --fit-list: the video the list was made on, for a "
                                    "list that carries no sound fingerprint."),
        QStringLiteral("ORIGINAL_VIDEO"));
    const QCommandLineOption output(
        QStringLiteral("output"),
        QCoreApplication::translate("CommandLine", "With --fit-list: where the fitted list goes."),
        QStringLiteral("OUT"));
    parser.addOptions({ fitList, from, output });

    if (!parser.parse(arguments)) {
        print(stderr, parser.errorText() + QLatin1Char('\n'));
        exitNow = true;
        // With --fit-list an exit code of 1 already means a low-confidence fit, so a wrong option
        // beside it reports FitListCommand's own failure code instead.
        code = arguments.contains(QStringLiteral("--fit-list")) ? FitListCommand::Failed : 1;
        return;
    }
    // addHelpOption() also registers --help-all, but the option it returns does not cover that
    // name, so it is asked for separately. The exit code stays 0 here and for --version.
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
    if (parser.isSet(fitList)) {
        exitNow = true;
        // The parser gives an empty text for an option that was not set, so a missing --from or
        // --output arrives in runFitList as an empty string.
        code = runFitList(parser.value(fitList), parser.value(from), parser.positionalArguments(),
                          parser.value(output));
        return;
    }
    for (const QString &argument : parser.positionalArguments())
        givenPaths << absolutePath(argument);
}

// Checks the arguments that belong together, then hands the work to FitListCommand and returns its
// exit code. Only the number of videos and the presence of an output are tested here; an empty
// original is passed on, since --from is optional.
int CommandLine::runFitList(const QString &list, const QString &original, const QStringList &videos,
                            const QString &output)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (videos.size() != 1 || output.isEmpty()) {
        err << QCoreApplication::translate(
            "CommandLine",
            "Usage: korvalen-player --fit-list LIST [--from ORIGINAL_VIDEO] VIDEO "
            "--output OUT")
            << Qt::endl;
        return FitListCommand::Failed;
    }
    // The sound prints are kept in the player's own data folder, shared with its window.
    QCoreApplication::setOrganizationName(QString::fromUtf8(ProductInfo::organizationName));
    // Both names have to be set before the command runs, because Qt derives the application's data
    // folder from them.
    QCoreApplication::setApplicationName(QString::fromUtf8(ProductInfo::applicationName));
    return FitListCommand(list, original, videos.front(), output).run(out, err);
}

QString CommandLine::absolutePath(const QString &argument)
{
    // Looking for a real file first lets an existing file whose name resembles a URL, such as
    // "part:one.mkv", be taken as a path.
    if (QFileInfo::exists(argument))
        return QFileInfo(argument).absoluteFilePath();
    const QUrl url(argument);
    if (url.isLocalFile())
        return QFileInfo(url.toLocalFile()).absoluteFilePath();
    // Other locations go on as they are; a plain path has no scheme, or one letter on Windows.
    if (url.scheme().size() > 1)
        return argument;
    // Reached also by paths that do not exist, which are resolved against the current working
    // folder: "film.mkv" started from /home/v becomes /home/v/film.mkv.
    return QFileInfo(argument).absoluteFilePath();
}
