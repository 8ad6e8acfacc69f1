/*
 * Lists the categories and maps them to their text and back, and gives severities their text. The
 * names serve as stored values as well as display text, so changing one makes lists already
 * written fall back when they are read.
 */
#include "SegmentCategory.h"

namespace SegmentCategories {

const QList<SegmentCategory> &all()
{
    static const QList<SegmentCategory> list {
        SegmentCategory::Violence, SegmentCategory::Language,    SegmentCategory::SexualContent,
        SegmentCategory::Nudity,   SegmentCategory::Frightening, SegmentCategory::DrugsAndAlcohol,
        SegmentCategory::Other,
    };
    return list;
}

QString name(SegmentCategory category)
{
    // With no default case, a compiler can warn when a new category has no name here.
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
        break;
    }
    return QStringLiteral("Other");
}

// Searches all() by way of name(), so both directions share one set of texts. A category missing
// from all() could be written but not read back.
std::optional<SegmentCategory> fromName(const QString &text)
{
    for (const SegmentCategory category : all()) {
        if (name(category) == text)
            return category;
    }
    return std::nullopt;
}

} // namespace SegmentCategories

namespace SegmentSeverity {

// Any number other than 1 or 2 reads as strong, in line with the default severity of a segment.
QString name(int severity)
{
    switch (severity) {
    case 1:
        return QStringLiteral("1 mild");
    case 2:
        return QStringLiteral("2 moderate");
    default:
        break;
    }
    return QStringLiteral("3 strong");
}

} // namespace SegmentSeverity
