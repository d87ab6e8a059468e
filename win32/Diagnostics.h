#pragma once

// What the window-free layers tell a user who asks why the clock did what it
// did. Each area reports to a sink the program installs at its start (the
// Qt logging categories under talvoran.); without one, nothing is said and
// no text is built.

#include <functional>
#include <string>

enum class DiagnosticArea {
    Registry, // registry keys and values looked up, and what they held
    Sounds,   // the folders checked for the game's four sounds
    Settings, // the settings file read and written, and the result
    Sound,    // why a sound could not be played
};

using DiagnosticSink = std::function<void(const std::string& Message)>;

// Installs (or, with an empty sink, removes) the sink of an area. Install
// the sinks before anything reports: the sounds are played on threads of
// their own.
void SetDiagnosticSink(DiagnosticArea Area, DiagnosticSink Sink);

// True when the area has a sink: build the message only then.
bool Diagnosing(DiagnosticArea Area);

// Hands a message to the area's sink, if it has one.
void Diagnose(DiagnosticArea Area, const std::string& Message);
