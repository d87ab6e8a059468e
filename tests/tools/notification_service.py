'''A mock of the desktop's notification service for python3-dbusmock
(--template PATH): the standard template's methods, and Notify answering only
after "reply_delay" seconds (a busy or slow desktop), during which the
service reads no other call. Parameters: "reply_delay" (seconds, 0 by
default) and "capabilities" (as the standard template takes them).'''

from dbusmock.templates import notification_daemon

BUS_NAME = notification_daemon.BUS_NAME
MAIN_OBJ = notification_daemon.MAIN_OBJ
MAIN_IFACE = notification_daemon.MAIN_IFACE
SYSTEM_BUS = False


def load(mock, parameters):
    notification_daemon.load(mock, parameters)
    delay = float(parameters.get('reply_delay', 0))
    # As the standard Notify: the id given, or a new one.
    mock.AddMethod(MAIN_IFACE, 'Notify', 'susssasa{sv}i', 'u', f'''import time
time.sleep({delay!r})
if args[1]:
    ret = args[1]
else:
    ret = self.next_id
    self.next_id += 1
''')
