#include "Logging.h"

Q_LOGGING_CATEGORY(lcEditor, "korvalen.editor", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLoading, "korvalen.loading", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStorage, "korvalen.storage", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "korvalen.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInstance, "korvalen.instance", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSound, "korvalen.sound", QtInfoMsg)
