// Turns the family protection of Korvalen Player on and off, for the administrator:
//   korvalen-protect enable --password-stdin | status | disable --password-stdin | reset
#include "GuardClient.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iostream>
#include <string>

#ifdef Q_OS_UNIX
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// A script can tell the two failures apart: exitRefused means the answer was no or access was
// denied, exitError that the request was not decided, as with no bus, no password or a wrong
// command line.
constexpr int exitDone = 0;
constexpr int exitRefused = 1;
constexpr int exitError = 2;

const char usage[]
    = "Usage: korvalen-protect enable --password-stdin\n"
      "       korvalen-protect status\n"
      "       korvalen-protect disable --password-stdin\n"
      "       korvalen-protect reset\n"
      "\n"
      "enable   turns protection on; the admin password is read from the standard input\n"
      "status   prints \"protected\" or \"not protected\"\n"
      "disable  turns protection off (root, and the admin password on the standard input)\n"
      "reset    sets a new admin password when it was forgotten (root alone); it is read from\n"
      "         the standard input\n";

#ifdef Q_OS_UNIX
// Typed at a terminal, the password is not shown.
struct EchoOff
{
    EchoOff()
    {
        // With a pipe isatty fails and nothing is changed. The attributes must have been read as
        // well, or the destructor would have nothing to put back.
        active = ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
        if (active) {
            termios quiet = saved;
            // Only the echo bit goes; line editing and the interrupt key work as before.
            quiet.c_lflag &= ~tcflag_t(ECHO);
            ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
        }
    }
    ~EchoOff()
    {
        if (active) {
            ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
            // The Enter that ended the password was not echoed either, so without this the next
            // message would continue the prompt's line.
            std::fputc('\n', stderr);
        }
    }
    bool active = false;
    termios saved {};
};
#endif

// One line; the line end is not part of the password.
bool readPassword(const char *prompt, QString *password)
{
#ifdef Q_OS_UNIX
    // The prompt goes to stderr, which leaves only the result on stdout.
    if (::isatty(STDIN_FILENO))
        std::fputs(prompt, stderr);
    // Lives until the function returns, so the echo is off for the whole read and comes back on
    // each return path.
    EchoOff quiet;
#else
    Q_UNUSED(prompt);
#endif
    std::string line;
    // A last line without a newline still counts: "abc" and then the end of input gives abc. Only
    // an input with nothing in it stops here.
    if (!std::getline(std::cin, line) && line.empty())
        return false;
    // getline takes the \n away but leaves the \r of a Windows line end: "abc\r\n" arrives as
    // "abc\r".
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    *password = QString::fromStdString(line);
    // An empty line counts as no password, so the guard is not asked with one.
    return !password->isEmpty();
}

// Call it right after the failed guard call, because the next call clears lastError. An error text
// means the call itself failed; no text means the guard answered false, and the caller's refusal
// is printed.
int refusedOrError(const GuardClient &guard, const char *refusal)
{
    if (!guard.lastError().isEmpty()) {
        std::fprintf(stderr, "korvalen-protect: %s\n", qPrintable(guard.lastError()));
        return guard.lastErrorWasDenied() ? exitRefused : exitError;
    }
    std::fprintf(stderr, "korvalen-protect: %s\n", refusal);
    return exitRefused;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before the first guard call: the password calls wait in an event loop when there
    // is an application object.
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const QString command = arguments.value(0);
    // The password itself is not accepted as an argument; anything but exactly these two words
    // ends at the usage text.
    const bool passwordStdin
        = arguments.size() == 2 && arguments.at(1) == QLatin1String("--password-stdin");

    // The administrator's own environment may name the bus; a child's only fools itself.
    GuardClient guard(GuardClient::systemBusOfEnvironment());

    if (arguments == QStringList { QStringLiteral("status") }) {
        const std::optional<bool> on = guard.isProtected();
        // No value is a third outcome, reported as an error and not as "not protected".
        if (!on) {
            std::fprintf(stderr, "korvalen-protect: %s\n", qPrintable(guard.lastError()));
            return exitError;
        }
        std::puts(*on ? "protected" : "not protected");
        return exitDone;
    }
    if ((command == QLatin1String("enable") || command == QLatin1String("disable"))
        && passwordStdin) {
        QString password;
        if (!readPassword("Admin password: ", &password)) {
            std::fputs("korvalen-protect: no password on the standard input\n", stderr);
            return exitError;
        }
        if (command == QLatin1String("enable")) {
            if (!guard.enable(password))
                return refusedOrError(guard, "not enabled: the password is not the guard's");
            std::puts("protected");
        } else {
            if (!guard.disable(password))
                return refusedOrError(guard, "not disabled: wrong password");
            std::puts("not protected");
        }
        return exitDone;
    }
    // The whole list is compared, so "reset --password-stdin" does not match and ends at the usage
    // text.
    if (arguments == QStringList { QStringLiteral("reset") }) {
        QString password;
        if (!readPassword("New admin password: ", &password)) {
            std::fputs("korvalen-protect: no new password on the standard input\n", stderr);
            return exitError;
        }
        if (!guard.reset(password))
            return refusedOrError(guard, "not reset");
        std::puts("the admin password was reset");
        return exitDone;
    }
    if (arguments == QStringList { QStringLiteral("--help") }
        || arguments == QStringList { QStringLiteral("-h") }) {
        std::fputs(usage, stdout);
        return exitDone;
    }
    // The same text as for --help, but on stderr and with a failing exit code, since no command
    // matched.
    std::fputs(usage, stderr);
    return exitError;
}
