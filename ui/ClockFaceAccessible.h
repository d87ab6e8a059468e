#pragma once

// What a screen reader hears of the clock's face: its name is the game time
// it shows ("Game time 7:05"), its description the countdown to each alarm
// (the face's hint). Both are read when the screen reader asks. A new game
// time comes every five seconds, and a screen reader told of each change
// would speak them all: the face tells of none, unless the player asked for
// it ([Display] AnnounceGameTime) and the tick calls AnnounceGameTime. The
// clock's window, whose title is the game time too, reads and keeps quiet as
// the face does.

#include "Vcl.h"

#include <QString>

// Makes the label the clock's face for a screen reader.
void MakeClockFaceAccessible(TLabel& Face);

// Makes the clock's window read as its face: "Game time 7:05", while its
// title, which the desktop shows, stays the bare game time. Like the face, the
// window tells of no new game time.
void MakeClockWindowAccessible(TForm& Window, const TLabel& Face);

// The name a screen reader hears for the game time shown.
QString ClockFaceName(const QString& GameTime);

// Tells a screen reader that the game time on the face has changed.
void AnnounceGameTime(TLabel& Face);
