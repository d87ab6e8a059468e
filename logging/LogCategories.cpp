#include "LogCategories.h"

// Debug lines are off unless the logging rules turn them on.
Q_LOGGING_CATEGORY(lcRegistry, "talvoran.registry", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSounds, "talvoran.sounds", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "talvoran.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSound, "talvoran.sound", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPreferences, "talvoran.preferences", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNotifications, "talvoran.notifications", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTray, "talvoran.tray", QtInfoMsg)
