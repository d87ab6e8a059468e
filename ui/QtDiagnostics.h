#pragma once

// Hands what the window-free layers report to Qt's logging categories
// talvoran.registry, talvoran.sounds, talvoran.settings and talvoran.sound.
// They are quiet by default; QT_LOGGING_RULES='talvoran.*.debug=true' turns
// them on. Call it once at the start, before anything reports.
void SendDiagnosticsToQtLog();
