/*
 * Defines the filter's log category, silent below info level by default.
 */
#include "FilterLogging.h"

Q_LOGGING_CATEGORY(lcFilter, "korvalen.filter", QtInfoMsg)
