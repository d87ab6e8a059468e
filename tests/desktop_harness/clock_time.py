"""The clock's local time, set with libfaketime, and the game time it shows.

The local time runs as a fixed offset from the real clock (or stands still),
on a fixed date in a time zone of its own, so the harness always knows which
game minute the clock is in."""

import datetime
import glob


def _faketime_library():
    found = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
    return found[0] if found else "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"


FAKETIME_LIBRARY = _faketime_library()

# A half-hour time zone: a clock that took UTC instead of the local time would
# be 5.5 real hours, and so 18 game hours, off.
TIME_ZONE = "IST-5:30"
TIME_ZONE_OFFSET = 5.5 * 3600

LOCAL_DATE = datetime.date(2031, 5, 14)

# The clock looks at the time every quarter of a second.
TICK_SECONDS = 0.25


def faketime_environment(local_time, offset, frozen):
    """What makes a program's local time read local_time ("hh:mm:ss") now: standing
    still, or running on from there as the real clock is offset seconds away."""
    return {"TZ": TIME_ZONE, "LD_PRELOAD": FAKETIME_LIBRARY, "DONT_FAKE_MONOTONIC": "1",
            "FAKETIME": f"{LOCAL_DATE.isoformat()} {local_time}" if frozen else f"{offset:+.6f}"}


def local_epoch(local_time):
    """The real instant at which the clock's local wall clock reads local_time
    ("hh:mm:ss", the seconds may have a fraction)."""
    hour, minute, second = local_time.split(":")
    midnight = datetime.datetime(LOCAL_DATE.year, LOCAL_DATE.month, LOCAL_DATE.day,
                                 tzinfo=datetime.timezone.utc).timestamp()
    return midnight + int(hour) * 3600 + int(minute) * 60 + float(second) - TIME_ZONE_OFFSET


def local_time_of_day(fake_epoch):
    """Seconds since local midnight (with fractions) at a faked instant."""
    return (fake_epoch + TIME_ZONE_OFFSET) % 86400


def game_second(local_seconds, hour_adjust=0, minute_adjust=0, swap=False):
    whole = int(local_seconds)
    hour, rest = divmod(whole, 3600)
    cycle = (hour % 2) * 3600 + rest
    offset = ((12 if swap else 0) + hour_adjust) * 3600 + minute_adjust * 60
    return (12 * cycle + offset) % 86400


def game_text(minute_of_day, am_pm=False):
    hour, minute = divmod(minute_of_day, 60)
    if not am_pm:
        return f"{hour}:{minute:02d}"
    return f"{hour % 12 or 12}:{minute:02d} {'PM' if hour >= 12 else 'AM'}"


def local_time_for_game(game_minute, into_minute=0.0):
    """A local time ("hh:mm:ss", in an even hour) at which the unadjusted game time
    is game_minute, into_minute real seconds after that minute began (up to 5;
    less than 0 is before it; a fraction gives fractional seconds)."""
    cycle = game_minute * 5 + into_minute
    whole = int(cycle)
    seconds = f"{whole % 60:02d}" + (f"{cycle - whole:.6f}"[1:] if cycle != whole else "")
    return f"{12 + whole // 3600:02d}:{whole % 3600 // 60:02d}:{seconds}"
