#pragma once

#include <QList>
#include <QString>

#include <optional>

// What kind of content a segment covers.
enum class SegmentCategory {
    Violence,
    Language,
    SexualContent,
    Nudity,
    Frightening,
    DrugsAndAlcohol,
    Other
};

// The categories in the order they are offered, and their names as the skip list writes them.
namespace SegmentCategories {
const QList<SegmentCategory> &all();
QString name(SegmentCategory category);
// Exactly one of the names (case and spaces as written); anything else is no category.
std::optional<SegmentCategory> fromName(const QString &name);
// The name shown to the parent, in the interface's language.
QString displayName(SegmentCategory category);
} // namespace SegmentCategories

// A severity as the user reads it: "1 mild", "2 moderate", "3 strong".
namespace SegmentSeverity {
QString name(int severity);
QString displayName(int severity);
} // namespace SegmentSeverity
