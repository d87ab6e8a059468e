#pragma once

// The program's logging categories. Each prints its warnings and its notes
// always; its debug lines only when the logging rules ask for them, such as
// QT_LOGGING_RULES='talvoran.*.debug=true'.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRegistry)      // talvoran.registry: the Windows registry files read
Q_DECLARE_LOGGING_CATEGORY(lcSounds)        // talvoran.sounds: the search for the game's sounds
Q_DECLARE_LOGGING_CATEGORY(lcSettings)      // talvoran.settings: the settings file
Q_DECLARE_LOGGING_CATEGORY(lcSound)         // talvoran.sound: the sound player
Q_DECLARE_LOGGING_CATEGORY(lcPreferences)   // talvoran.preferences: TalvoranClock.ini
Q_DECLARE_LOGGING_CATEGORY(lcNotifications) // talvoran.notifications: the desktop's notifications
Q_DECLARE_LOGGING_CATEGORY(lcTray)          // talvoran.tray: the tray icon
