#pragma once

#include <QLoggingCategory>

// Categories for everything but the filter trace (FilterLogging.h). Debug lines are off by
// default and warnings on; QT_LOGGING_RULES="korvalen.editor.debug=true" turns one area on.

// The segment editor's preview: markers, play ranges, frame steps.
Q_DECLARE_LOGGING_CATEGORY(lcEditor)
// Opening videos and folders, and the requests refused while one is loading.
Q_DECLARE_LOGGING_CATEGORY(lcLoading)
// Reading and writing skip lists, imports and exports.
Q_DECLARE_LOGGING_CATEGORY(lcStorage)
// Writing the settings file.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
// The single-instance socket and the hand-over to a running player.
Q_DECLARE_LOGGING_CATEGORY(lcInstance)
// Which sound output plays, and why.
Q_DECLARE_LOGGING_CATEGORY(lcSound)
