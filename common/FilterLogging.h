#pragma once

#include <QLoggingCategory>

// What the filter decided and when: time reports, seeks, planned and fired boundaries, jumps and
// mutes. Off by default; QT_LOGGING_RULES="korvalen.filter.debug=true" turns it on.
Q_DECLARE_LOGGING_CATEGORY(lcFilter)
