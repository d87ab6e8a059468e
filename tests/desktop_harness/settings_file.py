"""The clock's settings file, TalvoranClock.cfg, byte for byte: the adjustments,
the custom alarm's time, the flags, the position and the colours, then the four
sound paths, each with a 16-bit length before it."""

import struct

from .processes import HarnessError

SETTINGS_FILE = "TalvoranClock.cfg"

DEFAULT_FLAGS = 0x1C
DEFAULT_BACK_COLOUR = 0x006699CC
DEFAULT_TEXT_COLOUR = 0x0000254A
SWAP_DAY_NIGHT, AM_PM_DISPLAY, HOURLY_BELL = 0x01, 0x02, 0x04
GRAVEYARD_ALARM, NODE_ALARM, CUSTOM_ALARM, CUSTOM_ALARM_PM = 0x08, 0x10, 0x20, 0x40

SETTINGS_HEAD = struct.Struct("<iiiBiiII")


def settings_bytes(hour_adjust=0, minute_adjust=0, custom_alarm_time=0, flags=DEFAULT_FLAGS,
                   left=100, top=100, back_colour=DEFAULT_BACK_COLOUR, text_colour=DEFAULT_TEXT_COLOUR,
                   sounds=(None, None, None, None)):
    out = SETTINGS_HEAD.pack(hour_adjust, minute_adjust, custom_alarm_time, flags, left, top,
                             back_colour, text_colour)
    for path in sounds:
        encoded = (path or "").encode()
        out += struct.pack("<h", len(encoded)) + encoded
    return out


def parse_settings(data):
    """A settings file as the clock writes it; raises on any other shape."""
    if len(data) < SETTINGS_HEAD.size + 8:
        raise HarnessError(f"settings file of {len(data)} bytes")
    values = SETTINGS_HEAD.unpack_from(data)
    result = dict(zip(("hour_adjust", "minute_adjust", "custom_alarm_time", "flags", "left", "top",
                       "back_colour", "text_colour"), values))
    position = SETTINGS_HEAD.size
    sounds = []
    for _ in range(4):
        (count,) = struct.unpack_from("<h", data, position)
        position += 2
        if count < 0 or position + count > len(data):
            raise HarnessError(f"sound record of {count} bytes at {position - 2}")
        sounds.append(data[position:position + count].decode() if count else None)
        position += count
    if position != len(data):
        raise HarnessError(f"{len(data) - position} bytes after the sound records")
    result["sounds"] = tuple(sounds)
    return result
