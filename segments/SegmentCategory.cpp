/*
 * Maps categories and severities to two sets of texts: fixed English names, which fromName() can
 * turn back into a category, and translated names for display. The two must stay apart, since a
 * translated text would not be recognised when read back. Values outside the known ones end as
 * "Other" or "3 strong" instead of failing.
 */
#include "SegmentCategory.h"

#include <QCoreApplication>

namespace SegmentCategories {

const QList<SegmentCategory> &all()
{
    // Built on the first call and kept for the whole run, so the returned reference stays good.
    // fromName() searches this list, so a category left out of it could be written but not read
    // back.
    static const QList<SegmentCategory> list {
        SegmentCategory::Violence, SegmentCategory::Language,    SegmentCategory::SexualContent,
        SegmentCategory::Nudity,   SegmentCategory::Frightening, SegmentCategory::DrugsAndAlcohol,
        SegmentCategory::Other,
    };
    return list;
}

QString name(SegmentCategory category)
{
    switch (category) {
    case SegmentCategory::Violence:
        return QStringLiteral("Violence");
    case SegmentCategory::Language:
        return QStringLiteral("Language");
    case SegmentCategory::SexualContent:
        return QStringLiteral("Sexual content");
    case SegmentCategory::Nudity:
        return QStringLiteral("Nudity");
    case SegmentCategory::Frightening:
        return QStringLiteral("Frightening");
    case SegmentCategory::DrugsAndAlcohol:
        return QStringLiteral("Drugs and alcohol");
    case SegmentCategory::Other:
        // Leaving the switch also catches a value cast from outside the enumeration.
        break;
    }
    return QStringLiteral("Other");
}

std::optional<SegmentCategory> fromName(const QString &text)
{
    for (const SegmentCategory category : all()) {
        // Comparing against name() keeps the written texts in one place, so writing and reading
        // cannot drift apart.
        if (name(category) == text)
            return category;
    }
    return std::nullopt;
}

QString displayName(SegmentCategory category)
{
    switch (category) {
    case SegmentCategory::Violence:
        // The context and the text together form the key of the translation, so changing either
        // one loses the existing translations.
        return QCoreApplication::translate("SegmentCategory", "Violence");
    case SegmentCategory::Language:
        return QCoreApplication::translate("SegmentCategory", "Language");
    case SegmentCategory::SexualContent:
        return QCoreApplication::translate("SegmentCategory", "Sexual content");
    case SegmentCategory::Nudity:
        return QCoreApplication::translate("SegmentCategory", "Nudity");
    case SegmentCategory::Frightening:
        return QCoreApplication::translate("SegmentCategory", "Frightening");
    case SegmentCategory::DrugsAndAlcohol:
        return QCoreApplication::translate("SegmentCategory", "Drugs and alcohol");
    case SegmentCategory::Other:
        break;
    }
    return QCoreApplication::translate("SegmentCategory", "Other");
}

} // namespace SegmentCategories

namespace SegmentSeverity {

QString name(int severity)
{
    switch (severity) {
    case 1:
        return QStringLiteral("1 mild");
    case 2:
        return QStringLiteral("2 moderate");
    default:
        // Any number but 1 and 2 ends here, so 0 and 7 both read as strong.
        break;
    }
    return QStringLiteral("3 strong");
}

QString displayName(int severity)
{
    switch (severity) {
    case 1:
        // Severities share the translation context of the categories.
        return QCoreApplication::translate("SegmentCategory", "1 mild");
    case 2:
        return QCoreApplication::translate("SegmentCategory", "2 moderate");
    default:
        break;
    }
    return QCoreApplication::translate("SegmentCategory", "3 strong");
}

} // namespace SegmentSeverity
