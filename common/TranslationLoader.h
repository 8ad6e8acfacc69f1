#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// Puts the program's own translation and Qt's (so that standard buttons follow) in place for one
// language: the one chosen in the preferences, else the desktop's.
class TranslationLoader
{
public:
    // The languages the program is translated into, besides its English source texts.
    static QStringList availableLanguages();
    // The locale whose language the interface uses: the chosen language ("de", "fr", ...), or
    // the desktop's locale when none is chosen.
    static QLocale localeFor(const QString &chosenLanguage);
    // Installs the translators for locale on app; English needs none. Returns whether the
    // program's own translation was found (Qt's may be missing without harm).
    static bool install(QCoreApplication &app, const QLocale &locale);
};
