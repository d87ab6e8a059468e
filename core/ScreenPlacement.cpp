/*
 * Chooses places for the clock, its panel and its strip on the given screens, and converts between
 * screen pixels and each screen's scaled units. Both conversions find their screen through
 * ScreenAt, each with the areas expressed in the unit of its input. PanelTop and StripEdgeFor ask
 * ScreenOf for the clock's screen and test the room in its work area. Without any screens,
 * positions come back unchanged, the panel goes below and the strip goes to the right.
 */
#include "ScreenPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Works in 64 bits because a distance of 50000 already gives 2500000000, more than a 32-bit int
// holds.
std::int64_t Squared(std::int64_t value) {
    return value * value;
}

// Squared distance from a point to the nearest point of an area.
std::int64_t DistanceSquared(const ScreenRect& area, ScreenPoint point) {
    // Right() is the first column outside the area, hence the + 1: with Right() at 100, X = 99
    // gives 0 and X = 100 gives 1.
    const std::int64_t dx = point.X < area.Left ? area.Left - point.X
                                                : (point.X >= area.Right() ? point.X - area.Right() + 1 : 0);
    const std::int64_t dy = point.Y < area.Top ? area.Top - point.Y
                                               : (point.Y >= area.Bottom() ? point.Y - area.Bottom() + 1 : 0);
    return Squared(dx) + Squared(dy);
}

ScreenRect InScreenPixels(const ScreenArea& screen) {
    const ScreenRect& b = screen.Bounds;
    // Only the size is scaled, since the top left corner is the same in both units. A width of
    // 1280 at Scale 1.5 becomes 1920 pixels.
    return {b.Left, b.Top, static_cast<int>(std::lround(b.Width * screen.Scale)),
            static_cast<int>(std::lround(b.Height * screen.Scale))};
}

// The screen whose area (as `area` gives it) holds the point, else the nearest.
template <class AreaOf> const ScreenArea* ScreenAt(ScreenPoint point, const Screens& screens, AreaOf area) {
    const ScreenArea* nearest = nullptr;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const ScreenArea& screen : screens) {
        const std::int64_t distance = DistanceSquared(area(screen), point);
        // On a tie the earlier screen in the list stays chosen.
        if (distance < best) {
            best = distance;
            nearest = &screen;
        }
    }
    return nearest;
}

int Scaled(int offset, double factor) {
    return static_cast<int>(std::lround(offset * factor));
}

ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
    const int left = std::max(a.Left, b.Left);
    const int top = std::max(a.Top, b.Top);
    const int right = std::min(a.Right(), b.Right());
    const int bottom = std::min(a.Bottom(), b.Bottom());
    // Rectangles that do not meet would give negative sizes, and two negative sizes would multiply
    // to a positive area in ScreenOf, so both are held at 0.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Moves a span into [low, high) as little as possible; a span longer than the
// room starts at low.
int Clamp(int start, int length, int low, int high) {
    // For length 300 in [0, 1000), a start of 900 becomes 700 and -50 becomes 0. Applying max last
    // lets low win when the span does not fit.
    return std::max(low, std::min(start, high - length));
}

} // namespace

ScreenPoint FromScreenPixels(ScreenPoint pixels, const Screens& screens) {
    const ScreenArea* screen = ScreenAt(pixels, screens, InScreenPixels);
    if (!screen)
        return pixels;
    const ScreenRect& b = screen->Bounds;
    // Scales the distance from the screen's corner, not the coordinate itself: with Left 1920 and
    // Scale 1.5, pixel 2070 lies 150 in and becomes 1920 + 100 = 2020.
    return {b.Left + Scaled(pixels.X - b.Left, 1.0 / screen->Scale),
            b.Top + Scaled(pixels.Y - b.Top, 1.0 / screen->Scale)};
}

ScreenPoint ToScreenPixels(ScreenPoint point, const Screens& screens) {
    const ScreenArea* screen = ScreenAt(point, screens, [](const ScreenArea& s) { return s.Bounds; });
    if (!screen)
        return point;
    const ScreenRect& b = screen->Bounds;
    return {b.Left + Scaled(point.X - b.Left, screen->Scale), b.Top + Scaled(point.Y - b.Top, screen->Scale)};
}

ScreenPoint ReachablePlace(ScreenRect clock, int widestStrip, const Screens& screens) {
    const ScreenPoint saved{clock.Left, clock.Top};
    for (const ScreenArea& screen : screens) {
        const ScreenRect shown = Intersection(clock, screen.Bounds);
        // One screen alone must show enough in both directions; parts on two screens are not added
        // up. Scaling makes the comparison one in pixels.
        if (shown.Width * screen.Scale >= MinimumVisiblePart &&
            shown.Height * screen.Scale >= MinimumVisiblePart)
            return saved;
    }
    // Room for the widest strip is reserved only once the clock has to move; a saved place that is
    // kept is not checked for it.
    const int width = clock.Width + widestStrip;
    ScreenPoint nearest = saved;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (const ScreenArea& screen : screens) {
        const ScreenRect& work = screen.WorkArea;
        const ScreenPoint place{Clamp(saved.X, width, work.Left, work.Right()),
                                Clamp(saved.Y, clock.Height, work.Top, work.Bottom())};
        // The screen that needs the shortest move wins, and the first in the list wins a tie.
        const std::int64_t distance = Squared(place.X - saved.X) + Squared(place.Y - saved.Y);
        if (distance < best) {
            best = distance;
            nearest = place;
        }
    }
    return nearest;
}

const ScreenArea* ScreenOf(ScreenRect window, const Screens& screens) {
    const ScreenArea* largest = nullptr;
    std::int64_t most = 0;
    for (const ScreenArea& screen : screens) {
        const ScreenRect shown = Intersection(window, screen.Bounds);
        const std::int64_t area = std::int64_t{shown.Width} * shown.Height;
        // Starting from 0 with a strict comparison leaves largest null for a window that no screen
        // shows, and the nearest screen to its centre is used instead.
        if (area > most) {
            most = area;
            largest = &screen;
        }
    }
    if (largest)
        return largest;
    const ScreenPoint centre{window.Left + window.Width / 2, window.Top + window.Height / 2};
    return ScreenAt(centre, screens, [](const ScreenArea& s) { return s.Bounds; });
}

int PanelTop(ScreenRect clock, int panelHeight, const Screens& screens) {
    const int below = clock.Bottom();
    const ScreenArea* screen = ScreenOf(clock, screens);
    if (!screen)
        return below;
    const ScreenRect& work = screen->WorkArea;
    const int above = clock.Top - panelHeight;
    // The panel goes above only if it does not fit below and does fit above. With a work area from
    // 0 to 1000, a clock from 900 to 950 and a height of 200, 1150 passes 1000, so the top is 700.
    if (below + panelHeight > work.Bottom() && above >= work.Top)
        return above;
    return below;
}

StripEdge StripEdgeFor(ScreenRect clock, int widestStrip, const Screens& screens) {
    const ScreenArea* screen = ScreenOf(clock, screens);
    if (!screen)
        return StripEdge::Right;
    const ScreenRect& work = screen->WorkArea;
    // If neither side has room, the strip stays on the right.
    if (clock.Right() + widestStrip > work.Right() && clock.Left - widestStrip >= work.Left)
        return StripEdge::Left;
    return StripEdge::Right;
}

int StripLeft(ScreenRect clock, int stripWidth, StripEdge edge) {
    // On the left the strip's right edge stays at the clock, so its start depends on its width:
    // with clock.Left at 500, a width of 120 starts at 380 and one of 80 at 420.
    return edge == StripEdge::Left ? clock.Left - stripWidth : clock.Right();
}
