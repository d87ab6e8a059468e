#!/usr/bin/env python3
"""Draws the indicator strip's three pictures as 24-bit uncompressed bitmaps on
magenta (the colour the strip leaves out when it draws them): 30 x 30 pixels,
and the same drawings at two and three times that size for screens scaled to
200 % and 300 %, drawn afresh at each size rather than enlarged.

Every drawing is a function of a point in the 30 x 30 picture (pixel centres
at whole numbers); each size samples it once per pixel.

Run it again after changing a drawing: python3 ui/pictures/draw_pictures.py
The bitmaps are committed and compiled into the program."""

import math
import os
import struct

SIZE = 30
SCALES = (1, 2, 3)
MAGENTA = (255, 0, 255)


def write_bmp(path, pixels):
    size = len(pixels)
    row_bytes = size * 3
    padding = (4 - row_bytes % 4) % 4
    image_size = (row_bytes + padding) * size
    header = struct.pack("<2sIHHI", b"BM", 54 + image_size, 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, image_size, 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info)
        for y in range(size - 1, -1, -1):  # bottom-up rows
            for r, g, b in pixels[y]:
                out.write(bytes((b, g, r)))
            out.write(b"\0" * padding)


def render(colour_at, scale):
    """Samples a drawing at the centre of every pixel of a picture `scale` times 30 wide."""
    side = SIZE * scale
    return [[colour_at((x + 0.5) / scale - 0.5, (y + 0.5) / scale - 0.5) for x in range(side)]
            for y in range(side)]


def cells(first, last, u):
    """Whether u lies in the pixels first to last (whole numbers) of the 30 x 30 picture."""
    return first - 0.5 <= u < last + 0.5


def on_pixel(px, py, u, v):
    return abs(u - px) < 0.5 and abs(v - py) < 0.5


def inside(u, v):
    return -0.5 <= u < SIZE - 0.5 and -0.5 <= v < SIZE - 0.5


def near_segment(u, v, a, b, width):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(u - ax - t * dx, v - ay - t * dy) <= width / 2


def outlined(body, edge, counts):
    """A one-pixel (in the 30 x 30 picture) outline of colour edge: on the figure
    (counts(colour) true) where a neighbour one pixel away is magenta."""
    def colour_at(u, v):
        here = body(u, v)
        if not counts(here):
            return here
        for du, dv in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if inside(u + du, v + dv) and body(u + du, v + dv) == MAGENTA:
                return edge
        return here
    return colour_at


# Tombstone: shades of grey only.
T_DARK, T_MID, T_LIGHT, T_GROOVE, T_EDGE = (70, 70, 72), (104, 104, 106), (140, 140, 142), (48, 48, 50), (30, 30, 32)
HORNS = ((7, 5), (7, 6), (8, 6), (22, 5), (22, 6), (21, 6), (6, 4), (23, 4))


def tombstone_body(u, v):
    c = MAGENTA
    if cells(25, 28, v) and cells(5, 24, u):          # wider foot
        c = T_DARK if v >= 25.5 else T_MID
    if cells(7, 24, v) and cells(8, 21, u):           # upright slab
        c = T_MID
    if cells(1, 9, v) and cells(8, 21, u) and math.hypot(u - 14.5, v - 9.0) <= 7.0:
        c = T_MID                                      # arched, crowned top
    if (cells(13, 16, u) and cells(1, 1, v)) or (cells(14, 15, u) and cells(0, 0, v)):
        c = T_LIGHT
    if any(on_pixel(px, py, u, v) for px, py in HORNS):
        c = T_DARK                                     # horn-like points at the upper corners
    if c == T_MID and cells(3, 24, v) and cells(8, 21, u):
        if u < 9.5:                                    # light from the left, shadow on the right
            c = T_LIGHT
        elif u >= 19.5:
            c = T_DARK
    if c != MAGENTA and cells(5, 14, v) and any(on_pixel(gx, v, u, v) for gx in (11, 14, 15, 18)):
        c = T_GROOVE                                   # vertical grooves in the upper half
    if cells(7, 22, u) and cells(16, 16, v):           # ledge across the middle
        c = T_LIGHT
    if cells(7, 22, u) and cells(17, 17, v):
        c = T_DARK
    return c


tombstone = outlined(tombstone_body, T_EDGE, lambda c: c != MAGENTA)


# Orb: light blue and cyan, a green-yellow glow at its centre, yellow-orange veins.
ORB_CENTRE, ORB_RADIUS = 14.5, 14.6
VEIN_ANGLES = (20, 95, 160, 230, 300)


def vein_points(angle):
    a = math.radians(angle)
    points = []
    for step in range(4, 13):
        wobble = 0.6 * math.sin(step * 1.3 + angle)
        points.append((ORB_CENTRE + math.cos(a) * step - math.sin(a) * wobble,
                       ORB_CENTRE + math.sin(a) * step + math.cos(a) * wobble, step))
    return points


VEINS = [vein_points(angle) for angle in VEIN_ANGLES]


def orb(u, v):
    d = math.hypot(u - ORB_CENTRE, v - ORB_CENTRE)
    if d > ORB_RADIUS:
        return MAGENTA
    t = d / ORB_RADIUS
    if t < 0.25:
        col = (220, 255, 90)
    elif t < 0.45:
        k = (t - 0.25) / 0.2
        col = (int(220 - 200 * k), int(255 - 20 * k), int(90 + 140 * k))
    elif t < 0.8:
        k = (t - 0.45) / 0.35
        col = (int(20 + 100 * k), int(235 - 45 * k), int(230 + 25 * k))
    else:
        col = (90, 150, 235)
    if math.hypot(u - 9.5, v - 8.5) < 2.2:            # highlight, upper left
        col = (235, 250, 255)
    if d < ORB_RADIUS - 1:
        for points in VEINS:
            for (x0, y0, step), (x1, y1, _) in zip(points, points[1:]):
                if near_segment(u, v, (x0, y0), (x1, y1), 1.0):
                    return (255, 190, 40) if step < 9 else (240, 140, 30)
    return col


# Exclamation mark: five flat colours.
E_LIGHT_ORANGE, E_ORANGE, E_RED_ORANGE, E_RED = (255, 200, 120), (255, 140, 0), (240, 70, 20), (220, 0, 0)
RAYS = [((8, 6), (5, 4)), ((7, 12), (3, 12)), ((8, 18), (5, 20))]


def mark(u, v):
    """The bar tapering downwards and the dot."""
    if cells(3, 19, v):
        row = math.floor(v + 0.5)
        if abs(u - 14.5) <= 3.6 - 2.2 * (row - 3) / 16:
            return E_RED
    if cells(22, 26, v) and math.hypot(u - 14.5, v - 24.0) <= 2.6:
        return E_RED
    return MAGENTA


def shaded_mark(u, v):
    here = mark(u, v)
    if here == E_RED and inside(u + 1, v) and mark(u + 1, v) == MAGENTA:
        return E_RED_ORANGE                            # red-orange on the right side
    return here


def exclamation(u, v):
    here = shaded_mark(u, v)
    for (x0, y0), (x1, y1) in RAYS:                   # three short rays on each side
        for a, b in (((x0, y0), (x1, y1)), ((29 - x0, y0), (29 - x1, y1))):
            if near_segment(u, v, a, b, 1.0):
                return E_ORANGE
    if here == MAGENTA:                                # light orange outline around the mark
        for du, dv in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if inside(u + du, v + dv) and mark(u + du, v + dv) == E_RED:
                return E_LIGHT_ORANGE
    return here


PICTURES = {"tombstone": tombstone, "orb": orb, "exclamation": exclamation}


def file_name(name, scale):
    return f"{name}.bmp" if scale == 1 else f"{name}@{scale}x.bmp"


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, drawing in PICTURES.items():
        for scale in SCALES:
            write_bmp(os.path.join(here, file_name(name, scale)), render(drawing, scale))
