#pragma once

// Where the clock and the windows it opens go on the desktop's screens, so
// that none of them is lost off a screen: the clock's place at start, the
// side of the clock a panel opens on and the edge the strip docks at. Window
// coordinates are those the windows are placed in (the desktop's scale
// divided out); screen pixels are the screens' own.

#include <vector>

struct ScreenPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const ScreenPoint& other) const { return X == other.X && Y == other.Y; }
};

struct ScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
};

// One screen: its whole area and the part of it that the desktop's panels
// leave free, in window coordinates, and how many screen pixels one window
// pixel covers on it. Its top-left corner is the same in both kinds of
// coordinates.
struct ScreenArea {
    ScreenRect Bounds;
    ScreenRect WorkArea;
    double Scale = 1.0;
};

using Screens = std::vector<ScreenArea>;

// A place in screen pixels (as the settings file keeps it) in window
// coordinates, and back. A point goes through the screen that holds it, else
// the nearest one; with no screen known it stays as it is.
ScreenPoint FromScreenPixels(ScreenPoint pixels, const Screens& screens);
ScreenPoint ToScreenPixels(ScreenPoint point, const Screens& screens);

// The least part of the clock, in screen pixels each way, that some screen
// must show for a saved place to stay: enough to grab and drag it home.
constexpr int MinimumVisiblePart = 16;

// Where the clock starts. A saved place from which some screen shows at least
// a MinimumVisiblePart square of the clock is the user's choice and stays.
// Otherwise: the nearest place at which the clock and, at its right edge, the
// strip at its widest lie whole inside a screen's work area.
ScreenPoint ReachablePlace(ScreenRect clock, int widestStrip, const Screens& screens);

// The screen a window is on: the one that holds the largest part of it, else
// the nearest; null when there is none.
const ScreenArea* ScreenOf(ScreenRect window, const Screens& screens);

// The top of a panel opened from the clock: below the clock, or above it when
// the clock's screen has no room below and has room above.
int PanelTop(ScreenRect clock, int panelHeight, const Screens& screens);

// The strip docks at the clock's right edge, or at its left edge when the
// clock's screen has no room for the widest strip on the right but has on the
// left. The widest strip decides, so the strip does not change sides as
// pictures come and go.
enum class StripEdge { Right, Left };
StripEdge StripEdgeFor(ScreenRect clock, int widestStrip, const Screens& screens);
// The strip's left edge when docked at that edge of the clock.
int StripLeft(ScreenRect clock, int stripWidth, StripEdge edge);
