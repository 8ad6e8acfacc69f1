#include "TranslationLoader.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// Where the build puts the compiled translations, inside the program's resources.
const QString ownTranslations = QStringLiteral(":/i18n");
} // namespace

QStringList TranslationLoader::availableLanguages()
{
    return { QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr") };
}

QLocale TranslationLoader::localeFor(const QString &chosenLanguage)
{
    if (availableLanguages().contains(chosenLanguage))
        return QLocale(chosenLanguage);
    if (chosenLanguage == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale::system();
}

bool TranslationLoader::install(QCoreApplication &app, const QLocale &locale)
{
    // Times and numbers are shown in the interface's language too.
    QLocale::setDefault(locale);
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return true;

    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;

    auto *own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("korvalen"), QStringLiteral("_"), ownTranslations)) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    return true;
}
