"""A private desktop for running the built clock the way a player does, shared by
the end-to-end tests, the benchmarks and the scripts that take screenshots.

Everything is started here and stopped again, on a display, a sound server
socket and temporary folders of its own:

  processes      children that die with the harness, waiting, a clean environment
  desktop        Xvfb with openbox (or a Wayland compositor with its own Xwayland),
                 window queries, xdotool input, screenshots
  sound          a PulseAudio server with a null sink, and a recorder on it
  clock_time     the clock's local time through libfaketime, and the game time
  wine           a Wine prefix with the game installed
  settings_file  the bytes of TalvoranClock.cfg
  session_bus    a private D-Bus session bus with a mock notification service
  tray           a tray host of its own on that bus, and what a host does with an item
  desktop_files  reading menu entries and icons that an install leaves
  clock          the clock in a folder of its own, started on that desktop

Command line: python3 -m desktop_harness --help
"""

from .clock import (ALARMS_CUSTOM_ALARM_BOX, ALARMS_HOUR_FIELD, ALARMS_HOURLY_BELL_BOX, ALARMS_MINUTE_FIELD,
                    ALARMS_PANEL_SIZE, CLOCK_SIZE, OPTIONS_AM_PM_BOX, OPTIONS_HOURS_FIELD, OPTIONS_MINUTES_FIELD,
                    OPTIONS_PANEL_SIZE, REMINDERS_PANEL_SIZE,
                    REMINDERS_SPEECH_PANEL_SIZE, SPEECH_MODULE, STRIP_TITLE, STRIP_WITH_ONE_PICTURE, Clock, is_red)
from .clock_time import (FAKETIME_LIBRARY, LOCAL_DATE, TICK_SECONDS, TIME_ZONE, TIME_ZONE_OFFSET,
                         faketime_environment, game_second, game_text, local_epoch, local_time_for_game,
                         local_time_of_day)
from .desktop import Desktop, Window
from .processes import PATIENCE, HarnessError, base_environment, die_with_parent, spawn, stop_process, wait_until
from .settings_file import (AM_PM_DISPLAY, CUSTOM_ALARM, CUSTOM_ALARM_PM, DEFAULT_BACK_COLOUR, DEFAULT_FLAGS,
                            DEFAULT_TEXT_COLOUR, GRAVEYARD_ALARM, HOURLY_BELL, NODE_ALARM, SETTINGS_FILE,
                            SETTINGS_HEAD, SWAP_DAY_NIGHT, parse_settings, settings_bytes)
from .session_bus import Notification, SessionBus
from .tray import TrayHost, menu_entry
from .sound import PULSE_TOOL, Sound, SoundSink
from .wine import (APP_PATHS_KEY, CUSTOM_SOUND, GAME_DIRECTORY_DOS, GAME_DIRECTORY_IN_PREFIX, GAME_SOUNDS, Tone,
                   game_prefix, make_game_prefix, make_tone)
