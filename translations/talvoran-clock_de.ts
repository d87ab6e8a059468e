<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AlarmEditor</name>
    <message>
        <location filename="../panels/OwnAlarmEditor.cpp" line="+39"/>
        <source>(no group)</source>
        <translation>(keine Gruppe)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game &amp;time</source>
        <translation>Spiel&amp;zeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every game day</source>
        <translation>Jeden Spieltag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every game hour</source>
        <translation>Jede Spielstunde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repeat</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Once: switch off after it has gone off</source>
        <translation>Einmalig: nach dem Auslösen ausschalten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Choose...</source>
        <translation>&amp;Auswählen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Desktop alert</source>
        <translation>&amp;Desktop-Ton</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spea&amp;k its name</source>
        <translation>Namen &amp;sprechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Say the alarm&apos;s name instead of playing the sound, and the name and the time left at its reminder; the sound plays when speech fails</source>
        <translation>Den Namen des Alarms sprechen statt den Ton zu spielen, bei der Vorwarnung Name und Restzeit; schlägt die Sprachausgabe fehl, spielt der Ton</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> s ahead</source>
        <translation> s vorher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>R&amp;eminder</source>
        <translation>&amp;Vorwarnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;On</source>
        <translation>&amp;Ein</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Group</source>
        <translation>&amp;Gruppe</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>New alarm</source>
        <translation>Neuer Alarm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit alarm</source>
        <translation>Alarm bearbeiten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no group</source>
        <translation>keine Gruppe</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Edit %1 alarms</source>
        <translation>%1 Alarme bearbeiten</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+11"/>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The game time &quot;%1&quot; is not a time of day such as 6:30 PM</source>
        <translation>Die Spielzeit „%1“ ist keine Tageszeit wie 6:30 PM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game time &quot;%1&quot; is not a time of day such as 18:30</source>
        <translation>Die Spielzeit „%1“ ist keine Tageszeit wie 18:30</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unchanged (they differ)</source>
        <translation>unverändert (verschieden)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Desktop alert</source>
        <translation>Desktop-Signal</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Real seconds ahead of the alarm: 0 (no reminder) to %1</source>
        <translation>Echte Sekunden vor dem Alarm: 0 (keine Vorwarnung) bis %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The minute of every game hour, such as :30</source>
        <translation>Die Minute jeder Spielstunde, etwa :30</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A game time of day, such as 6:30 PM</source>
        <translation>Eine Tageszeit im Spiel, etwa 6:30 PM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A game time of day, such as 18:30</source>
        <translation>Eine Tageszeit im Spiel, etwa 18:30</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <location filename="../core/Countdown.cpp" line="+11"/>
        <location filename="../ui/Unit3Form.cpp" line="+91"/>
        <source>Hourly bell</source>
        <translation>Stundenglocke</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../ui/Unit3Form.cpp" line="-59"/>
        <source>Graveyard</source>
        <translation>Friedhof</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/Unit3Form.cpp" line="+8"/>
        <source>Brannoch Node</source>
        <translation>Brannoch Node</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../ui/Unit3Form.cpp" line="+8"/>
        <source>Custom Alarm</source>
        <translation>Eigener Alarm</translation>
    </message>
    <message>
        <location filename="../panels/RemindersPanel.cpp" line="+24"/>
        <location filename="../ui/Unit3.cpp" line="+191"/>
        <source>Wave files (*.wav)|*.WAV|All files (*.*)|*.*</source>
        <translation>Wave-Dateien (*.wav)|*.WAV|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../ui/Unit3.cpp" line="-153"/>
        <location filename="../ui/Unit3Form.cpp" line="+92"/>
        <source>No sound: this alarm stays silent</source>
        <translation>Kein Ton: dieser Alarm bleibt stumm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
Wine prefix: %2</source>
        <translation>%1
Wine-Präfix: %2</translation>
    </message>
    <message>
        <location filename="../ui/Unit3Form.cpp" line="-61"/>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play this sound now</source>
        <translation>Diesen Ton jetzt abspielen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>silent</source>
        <translation>stumm</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <location filename="../ui/Overlay.cpp" line="+53"/>
        <source>See-&amp;through</source>
        <translation>&amp;Durchsichtig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>See-&amp;through (no effect: the desktop has no compositor)</source>
        <translation>&amp;Durchsichtig (wirkungslos: der Desktop hat keinen Compositor)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With click-through on, the clock and its menu take no clicks, and this desktop has no tray to reach the clock from.</source>
        <translation>Mit „Klicks durchlassen“ nehmen die Uhr und ihr Menü keine Klicks an, und dieser Desktop hat keinen Infobereich, über den die Uhr erreichbar wäre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only the command talvoran-clock --click-through=off turns it off again. Turn click-through on?</source>
        <translation>Nur der Befehl talvoran-clock --click-through=off schaltet es wieder aus. Klicks durchlassen einschalten?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <location filename="../ui/Unit1.cpp" line="+178"/>
        <source>the running clock cannot read these alarms: %1</source>
        <translation>die laufende Uhr kann diese Alarme nicht lesen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the clock is still starting</source>
        <translation>die Uhr startet noch</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>The clock was hidden when it ended last; it shows, since this desktop has no tray to show it again from.</source>
        <translation>Die Uhr war beim letzten Beenden ausgeblendet; sie wird angezeigt, da dieser Desktop keinen Infobereich hat, aus dem sie sich wieder einblenden ließe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The clock was hidden when it ended last; it shows, since its tray icon is turned off ([Tray] Icon=false).</source>
        <translation>Die Uhr war beim letzten Beenden ausgeblendet; sie wird angezeigt, da ihr Symbol im Infobereich ausgeschaltet ist ([Tray] Icon=false).</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Preferences not saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+164"/>
        <source>Alarms not saved</source>
        <translation>Alarme nicht gespeichert</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Could not save the alarms to %1: %2. The changes since the last save are lost.</source>
        <translation>Die Alarme konnten nicht in %1 gespeichert werden: %2. Die Änderungen seit dem letzten Speichern sind verloren.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Could not keep the reminders given in %1 (%2)</source>
        <translation>Die gegebenen Vorwarnungen konnten nicht in %1 festgehalten werden (%2)</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Could not save the alarms to %1: %2.</source>
        <translation>Die Alarme konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <location filename="../ui/Unit1Form.cpp" line="+23"/>
        <source>Talvoran Time</source>
        <translation>Talvoran-Zeit</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>&amp;Alarms</source>
        <translation>&amp;Alarme</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Reminders</source>
        <translation>&amp;Vorwarnungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>M&amp;y alarms</source>
        <translation>&amp;Meine Alarme</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Day</source>
        <translation>&amp;Tag</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Notifications</source>
        <translation>&amp;Benachrichtigungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Mute</source>
        <translation>&amp;Stumm</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Click-through</source>
        <translation>&amp;Klicks durchlassen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Locked</source>
        <translation>&amp;Gesperrt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Quit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <location filename="../ui/ClockTrayIcon.cpp" line="+134"/>
        <source>&amp;Show clock</source>
        <translation>Uhr &amp;zeigen</translation>
    </message>
    <message>
        <location filename="../ui/FirstStartSearch.cpp" line="+31"/>
        <source>Skipped the Wine prefix %1 (%2): %3</source>
        <translation>Wine-Präfix %1 übersprungen (%2): %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The game&apos;s sounds are in none of the Wine prefixes searched (the launchers&apos; folders of Lutris, Heroic, Bottles and Steam included): %1. The alarms stay silent until a sound is chosen in the Alarms panel; QT_LOGGING_RULES=&quot;talvoran.sounds.debug=true&quot; gives the details</source>
        <translation>Die Töne des Spiels sind in keinem der durchsuchten Wine-Präfixe (einschließlich der Ordner der Starter Lutris, Heroic, Bottles und Steam): %1. Die Alarme bleiben stumm, bis im Fenster Alarme ein Ton gewählt ist; QT_LOGGING_RULES=&quot;talvoran.sounds.debug=true&quot; zeigt die Einzelheiten</translation>
    </message>
    <message>
        <location filename="../vcl/X11Window.cpp" line="+36"/>
        <source>no X display is set (DISPLAY is empty): the clock needs a graphical desktop</source>
        <translation>kein X-Display gesetzt (DISPLAY ist leer): die Uhr braucht einen grafischen Desktop</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the X display name &quot;%1&quot; (DISPLAY) is not one of the form :0 or host:0</source>
        <translation>der X-Display-Name „%1“ (DISPLAY) hat nicht die Form :0 oder host:0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the X display %1 has no such screen</source>
        <translation>das X-Display %1 hat keinen solchen Bildschirm</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no X server runs on display %1 (DISPLAY)</source>
        <translation>auf dem Display %1 (DISPLAY) läuft kein X-Server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the X server on display %1 refused the connection: this user may not use it (check XAUTHORITY, or xhost on the desktop)</source>
        <translation>der X-Server auf dem Display %1 hat die Verbindung abgelehnt: dieser Benutzer darf ihn nicht verwenden (XAUTHORITY prüfen oder xhost auf dem Desktop)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot connect to the X display %1 (DISPLAY): the server does not answer or refused the connection</source>
        <translation>keine Verbindung zum X-Display %1 (DISPLAY): der Server antwortet nicht oder hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <location line="+588"/>
        <source>this desktop does not keep windows above others; the clock may be covered.</source>
        <translation>dieser Desktop hält keine Fenster über anderen; die Uhr kann verdeckt werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>this desktop does not tell which window has the focus; the clock cannot follow a full-screen game and may be covered by it.</source>
        <translation>dieser Desktop meldet nicht, welches Fenster den Fokus hat; die Uhr kann einem Spiel im Vollbild nicht folgen und von ihm verdeckt werden.</translation>
    </message>
    <message>
        <location filename="../app/SingleInstance.cpp" line="+287"/>
        <source>the list is larger than an alarms file may be</source>
        <translation>die Liste ist größer, als eine Alarmdatei sein darf</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the alarms sent could not be read</source>
        <translation>die gesendeten Alarme konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The runtime folder %1 is not this user&apos;s alone: it is not used to find a running clock</source>
        <translation>Der Laufzeitordner %1 gehört nicht diesem Benutzer allein: er wird nicht verwendet, um eine laufende Uhr zu finden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The folder %1 is not this user&apos;s alone: no running clock is looked for</source>
        <translation>Der Ordner %1 gehört nicht diesem Benutzer allein: es wird keine laufende Uhr gesucht</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot listen for later starts: %1</source>
        <translation>Spätere Starts können nicht empfangen werden: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the socket&apos;s path is too long</source>
        <translation>der Pfad des Sockets ist zu lang</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>the alarms sent could not be read: %1</source>
        <translation>die gesendeten Alarme konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>ClockFace</name>
    <message>
        <location filename="../ui/ClockFaceAccessible.cpp" line="+90"/>
        <source>Game time %1</source>
        <translation>Spielzeit %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+55"/>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Shows the time of day in the world of Talvoran in a small clock window, and
sounds its alarms. Without options the clock starts.

  --status          print the game time and when each alarm comes next, and exit
  --status --json   the same as one JSON object, for status bars and scripts
  --import-alarms FILE  add the alarms of FILE to your own alarms (a running
                    clock takes them over at once); nothing is deleted
  --import-alarms - the same from standard input: the JSON of an exported
                    list, or a line of alarms copied from a chat
  --export-alarms FILE  write your own alarms to FILE, to share them
  --export-alarms - write them to standard output
  --export-alarms --text [FILE|-]  write them as one line of text to paste
                    into a chat (to standard output without FILE)
  --click-through=off   let the clock take clicks again (=on: let them pass
                    to the window below); a running clock switches at once,
                    else the clock starts so next time
  --help            print this help and exit
  --version         print the version and exit

The settings are read from TalvoranClock.cfg as the clock reads them, your own
alarms from TalvoranClock-alarms.json beside it; only --import-alarms and
--click-through (TalvoranClock.ini, when no clock runs) change a file of the
clock&apos;s. A file named &quot;-&quot; is reached as ./-.
</source>
        <translation>Zeigt die Tageszeit in der Welt von Talvoran in einem kleinen Uhrfenster und
läutet ihre Alarme. Ohne Optionen startet die Uhr.

  --status          die Spielzeit und den nächsten Termin jedes Alarms ausgeben, dann enden
  --status --json   dasselbe als ein JSON-Objekt, für Statusleisten und Skripte
  --import-alarms DATEI  die Alarme aus DATEI zu den eigenen Alarmen hinzufügen
                    (eine laufende Uhr übernimmt sie sofort); nichts wird gelöscht
  --import-alarms - dasselbe von der Standardeingabe: das JSON einer exportierten
                    Liste oder eine aus einem Chat kopierte Zeile mit Alarmen
  --export-alarms DATEI  die eigenen Alarme in DATEI schreiben, um sie zu teilen
  --export-alarms - sie auf die Standardausgabe schreiben
  --export-alarms --text [DATEI|-]  sie als eine Textzeile zum Einfügen in einen
                    Chat schreiben (ohne DATEI auf die Standardausgabe)
  --click-through=off   die Uhr nimmt wieder Klicks an (=on: Klicks gehen an das
                    Fenster darunter); eine laufende Uhr schaltet sofort um,
                    sonst startet die Uhr beim nächsten Mal so
  --help            diese Hilfe ausgeben und enden
  --version         die Version ausgeben und enden

Die Einstellungen werden aus TalvoranClock.cfg gelesen, wie die Uhr sie liest, die
eigenen Alarme aus TalvoranClock-alarms.json daneben; nur --import-alarms und
--click-through (TalvoranClock.ini, wenn keine Uhr läuft) ändern eine Datei der
Uhr. Eine Datei namens &quot;-&quot; ist als ./- erreichbar.
</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Game time %1</source>
        <translation>Spielzeit %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in %1, at %2</source>
        <translation>in %1, um %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+12"/>
        <location line="+297"/>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <location line="-309"/>
        <location line="+7"/>
        <location line="+302"/>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>; in force for %1</source>
        <translation>; gilt noch %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>off (group %1 is off)</source>
        <translation>aus (Gruppe %1 ist aus)</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>it holds more than an alarms file may</source>
        <translation>sie enthält mehr, als eine Alarmdatei darf</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it could not be read</source>
        <translation>sie konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not imported: %2</source>
        <translation>%1 wird nicht importiert: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>nothing is imported: could not write %1 (%2); the file is left as it was</source>
        <translation>nichts wird importiert: %1 konnte nicht geschrieben werden (%2); die Datei bleibt, wie sie war</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the running clock stopped before it answered; its list shows whether the alarms were added</source>
        <translation>die laufende Uhr wurde beendet, bevor sie antwortete; ihre Liste zeigt, ob die Alarme hinzugefügt wurden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the running clock did not answer; nothing is imported</source>
        <translation>die laufende Uhr hat nicht geantwortet; nichts wird importiert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>nothing is exported: standard output could not be written</source>
        <translation>nichts wird exportiert: die Standardausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>nothing is exported: could not write %1 (%2)</source>
        <translation>nichts wird exportiert: %1 konnte nicht geschrieben werden (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n alarm(s) exported to %1</source>
        <translation>
            <numerusform>%n Alarm nach %1 exportiert</numerusform>
            <numerusform>%n Alarme nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No clock is running: click-through is %1 when it starts</source>
        <translation>Keine Uhr läuft: Klicks durchlassen ist beim Start %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the running clock kept click-through on</source>
        <translation>die laufende Uhr ließ „Klicks durchlassen“ an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the running clock kept click-through off</source>
        <translation>die laufende Uhr ließ „Klicks durchlassen“ aus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click-through is %1 in the running clock</source>
        <translation>Klicks durchlassen ist in der laufenden Uhr %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the running clock did not answer; click-through is unchanged</source>
        <translation>die laufende Uhr hat nicht geantwortet; Klicks durchlassen bleibt unverändert</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 takes =on or =off and no other option</source>
        <translation>%1 nimmt =on oder =off und keine weitere Option</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+24"/>
        <location line="+9"/>
        <source>Try &apos;%1 --help&apos; for more.</source>
        <translation>&apos;%1 --help&apos; zeigt mehr.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1 takes one file (or - for the standard input) and no other option</source>
        <translation>%1 nimmt eine Datei (oder - für die Standardeingabe) und keine weitere Option</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 takes one file (or - for the standard output) and no other option but --text</source>
        <translation>%1 nimmt eine Datei (oder - für die Standardausgabe) und keine weitere Option außer --text</translation>
    </message>
</context>
<context>
    <name>Countdown</name>
    <message>
        <location filename="../core/Countdown.cpp" line="+21"/>
        <source>%1 h %2 min %3 s</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 in %2, at %3</source>
        <translation>%1 in %2, um %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: never</source>
        <translation>%1: nie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (silent)</source>
        <translation> (stumm)</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <location filename="../core/TickAdditions.cpp" line="+92"/>
        <source>+%n more</source>
        <translation>
            <numerusform>+%n weiterer</numerusform>
            <numerusform>+%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Graveyard period: %1 left</source>
        <translation>Friedhofszeit: noch %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brannoch Node hour: %1 left</source>
        <translation>Brannoch-Node-Stunde: noch %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Silent: no sound; choose one in the Alarms panel (Sound)</source>
        <translation>Stumm: kein Ton; im Fenster Alarme wählen (Ton)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No alarm is switched on</source>
        <translation>Kein Alarm ist eingeschaltet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system clock is not synchronised: alarms may come early or late</source>
        <translation>Die Systemuhr ist nicht synchronisiert: Alarme können zu früh oder zu spät kommen</translation>
    </message>
    <message>
        <location filename="../core/TickAdditions.cpp" line="+300"/>
        <source>Muted</source>
        <translation>Stumm geschaltet</translation>
    </message>
</context>
<context>
    <name>DayBand</name>
    <message>
        <location filename="../core/DayBand.cpp" line="+39"/>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Graveyard period</source>
        <translation>Friedhofszeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node hour</source>
        <translation>Brannoch-Node-Stunde</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1
Game time %2
Local time %3
%4</source>
        <translation>%1
Spielzeit %2
Ortszeit %3
%4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>
Game time until %1
Local time until %2</source>
        <translation>
Spielzeit bis %1
Ortszeit bis %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Game time %1 to %2
Local time %3 to %4</source>
        <translation>
Spielzeit %1 bis %2
Ortszeit %3 bis %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
Now, %1 left</source>
        <translation>
Jetzt, noch %1</translation>
    </message>
    <message>
        <location filename="../panels/DayBandPanel.cpp" line="+447"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
</context>
<context>
    <name>DayBandPanel</name>
    <message>
        <location line="+6"/>
        <source>Day band</source>
        <translation>Tagesleiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The next game day from now: the game hours, the graveyard period, the node hour and a mark for each alarm that is on</source>
        <translation>Der nächste Spieltag ab jetzt: die Spielstunden, die Friedhofszeit, die Node-Stunde und eine Marke für jeden eingeschalteten Alarm</translation>
    </message>
</context>
<context>
    <name>MyAlarms</name>
    <message>
        <location filename="../panels/OwnAlarmsFind.cpp" line="+100"/>
        <source>Find by name or group (Ctrl+F)</source>
        <translation>Nach Name oder Gruppe suchen (Strg+F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the alarms whose name or group holds every word typed; Escape empties it</source>
        <translation>Zeigt die Alarme, deren Name oder Gruppe jedes eingegebene Wort enthält; Escape leert das Feld</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy alarms as one line of text to paste into a chat (Ctrl+C copies the selected ones)</source>
        <translation>Alarme als eine Textzeile zum Einfügen in einen Chat kopieren (Strg+C kopiert die ausgewählten)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add the alarms of a line or a list copied to the clipboard; nothing is removed (Ctrl+V)</source>
        <translation>Die Alarme einer kopierten Zeile oder Liste aus der Zwischenablage hinzufügen; nichts wird entfernt (Strg+V)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The selected alarms</source>
        <translation>Die ausgewählten Alarme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 shown alarms</source>
        <translation>Die %1 angezeigten Alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole list</source>
        <translation>Die ganze Liste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Group &quot;%1&quot;</source>
        <translation>Gruppe „%1“</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Nothing was copied: no alarm is shown.</source>
        <translation>Nichts kopiert: kein Alarm wird angezeigt.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Copied %n alarm(s) as a line of %1 characters: paste it into a chat, or into another clock&apos;s list with Paste (Ctrl+V).</source>
        <translation>
            <numerusform>%n Alarm als Zeile aus %1 Zeichen kopiert: in einen Chat einfügen oder mit Einfügen (Strg+V) in die Liste einer anderen Uhr.</numerusform>
            <numerusform>%n Alarme als Zeile aus %1 Zeichen kopiert: in einen Chat einfügen oder mit Einfügen (Strg+V) in die Liste einer anderen Uhr.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Nothing was pasted: %1.</source>
        <translation>Nichts eingefügt: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Pasted %n alarm(s)</source>
        <translation>
            <numerusform>%n Alarm eingefügt</numerusform>
            <numerusform>%n Alarme eingefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source> %n sound is not on this computer: its alarm plays the default sound.</source>
        <translation>
            <numerusform> %n Ton ist nicht auf diesem Computer: sein Alarm spielt den Standardton.</numerusform>
            <numerusform> %n Töne sind nicht auf diesem Computer: ihre Alarme spielen den Standardton.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source> %n sounds are not on this computer: those alarms play the default sound.</source>
        <translation>
            <numerusform> %n Ton ist nicht auf diesem Computer: sein Alarm spielt den Standardton.</numerusform>
            <numerusform> %n Töne sind nicht auf diesem Computer: diese Alarme spielen den Standardton.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The filter may hide some of them.</source>
        <translation> Der Filter blendet vielleicht einige davon aus.</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanel.cpp" line="+35"/>
        <source>Alarm lists (*.json)|*.json|All files (*.*)|*.*</source>
        <translation>Alarmlisten (*.json)|*.json|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (copy)</source>
        <translation> (Kopie)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Undo: %1 (Ctrl+Z)</source>
        <translation>Rückgängig: %1 (Strg+Z)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source> and %n group(s)</source>
        <translation>
            <numerusform> und %n Gruppe</numerusform>
            <numerusform> und %n Gruppen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n was there already</source>
        <translation>
            <numerusform>; %n war schon da</numerusform>
            <numerusform>; %n waren schon da</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; %n were there already</source>
        <translation>
            <numerusform>; %n war schon da</numerusform>
            <numerusform>; %n waren schon da</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, but not saved: %1</source>
        <translation>, aber nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The alarms could not be saved: %1</source>
        <translation>Die Alarme konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>%1 Not saved: %2.</source>
        <translation>%1 Nicht gespeichert: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Undone: %1.</source>
        <translation>Rückgängig gemacht: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="+143"/>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The alarm was not added</source>
        <translation>Der Alarm wurde nicht hinzugefügt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add &quot;%1&quot;</source>
        <translation>„%1“ hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Added &quot;%1&quot;; the filter hides it.</source>
        <translation>„%1“ hinzugefügt; der Filter blendet ihn aus.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was changed: the values do not suit every alarm chosen</source>
        <translation>Nichts geändert: die Werte passen nicht zu allen gewählten Alarmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit &quot;%1&quot;</source>
        <translation>„%1“ bearbeiten</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Edit %n alarm(s)</source>
        <translation>
            <numerusform>%n Alarm bearbeiten</numerusform>
            <numerusform>%n Alarme bearbeiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>Duplicate %n alarm(s)</source>
        <translation>
            <numerusform>%n Alarm duplizieren</numerusform>
            <numerusform>%n Alarme duplizieren</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete &quot;%1&quot;</source>
        <translation>„%1“ löschen</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Delete %n alarm(s)</source>
        <translation>
            <numerusform>%n Alarm löschen</numerusform>
            <numerusform>%n Alarme löschen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Deleted &quot;%1&quot;. Undo (Ctrl+Z) brings it back.</source>
        <translation>„%1“ gelöscht. Rückgängig (Strg+Z) holt ihn zurück.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Deleted %n alarm(s). Undo (Ctrl+Z) brings them back.</source>
        <translation>
            <numerusform>%n Alarm gelöscht. Rückgängig (Strg+Z) holt ihn zurück.</numerusform>
            <numerusform>%n Alarme gelöscht. Rückgängig (Strg+Z) holt sie zurück.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>Switch off %n alarm(s)</source>
        <translation>
            <numerusform>%n Alarm ausschalten</numerusform>
            <numerusform>%n Alarme ausschalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Switch on %n alarm(s)</source>
        <translation>
            <numerusform>%n Alarm einschalten</numerusform>
            <numerusform>%n Alarme einschalten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wave files (*.wav)|*.WAV|All files (*.*)|*.*</source>
        <translation>Wave-Dateien (*.wav)|*.WAV|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm sound</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import alarms</source>
        <translation>Alarme importieren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing was imported: %1</source>
        <translation>Nichts importiert: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Imported %n alarm(s)</source>
        <translation>
            <numerusform>%n Alarm importiert</numerusform>
            <numerusform>%n Alarme importiert</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Sound file missing: %1 (the desktop&apos;s alarm sound plays until it is put there).</source>
        <translation> Tondatei fehlt: %1 (der Alarmton des Desktops spielt, bis sie dort liegt).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Sound files missing: %1 (the desktop&apos;s alarm sound plays until they are put there).</source>
        <translation> Tondateien fehlen: %1 (der Alarmton des Desktops spielt, bis sie dort liegen).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Export alarms</source>
        <translation>Alarme exportieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not exported: %1</source>
        <translation>Nicht exportiert: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Exported %n alarm(s) to %1</source>
        <translation>
            <numerusform>%n Alarm nach %1 exportiert</numerusform>
            <numerusform>%n Alarme nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="-59"/>
        <source>My alarms</source>
        <translation>Meine Alarme</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>&amp;Add</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A new alarm, with the last one&apos;s sound, lead and group (Ctrl+N)</source>
        <translation>Ein neuer Alarm mit Ton, Vorlauf und Gruppe des letzten (Strg+N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the selected alarms (Enter)</source>
        <translation>Die ausgewählten Alarme bearbeiten (Eingabe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;uplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A copy of each selected alarm (Ctrl+D)</source>
        <translation>Eine Kopie jedes ausgewählten Alarms (Strg+D)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected alarms (Delete); Undo brings them back</source>
        <translation>Die ausgewählten Alarme löschen (Entf); Rückgängig holt sie zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;ndo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the alarms of a file; nothing is removed</source>
        <translation>Die Alarme einer Datei hinzufügen; nichts wird entfernt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the whole list, a group or the selected alarms</source>
        <translation>Die ganze Liste, eine Gruppe oder die ausgewählten Alarme speichern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Groups:</source>
        <translation>&amp;Gruppen:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A group&apos;s alarms go off only while it is checked (Space switches it)</source>
        <translation>Die Alarme einer Gruppe lösen nur aus, solange sie angehakt ist (Leertaste schaltet um)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The %1 shown alarms...</source>
        <translation>Die %1 angezeigten Alarme...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole list...</source>
        <translation>Die ganze Liste...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The selected alarms...</source>
        <translation>Die ausgewählten Alarme...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Group &quot;%1&quot;...</source>
        <translation>Gruppe „%1“...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Switch group &quot;%1&quot; on</source>
        <translation>Gruppe „%1“ einschalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch group &quot;%1&quot; off</source>
        <translation>Gruppe „%1“ ausschalten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Switch on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Switch off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsTable.cpp" line="+122"/>
        <source>Its group &quot;%1&quot; is off: it stays silent until the group is on</source>
        <translation>Seine Gruppe „%1“ ist aus: er bleibt stumm, bis die Gruppe eingeschaltet ist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Switched off</source>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound file missing: %1; the desktop&apos;s alarm sound plays instead</source>
        <translation>Tondatei fehlt: %1; stattdessen spielt der Alarmton des Desktops</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the desktop&apos;s alert</source>
        <translation>das Signal des Desktops</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Says its name; when speech fails, sound: %1</source>
        <translation>Sagt seinen Namen; wenn die Sprachausgabe fehlschlägt, Ton: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound: %1</source>
        <translation>Ton: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>hourly</source>
        <translation>stündlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>daily</source>
        <translation>täglich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, once</source>
        <translation>, einmalig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (off)</source>
        <translation>%1 (aus)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>group off</source>
        <translation>Gruppe aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message numerus="yes">
        <location filename="../core/TickAdditions.cpp" line="-371"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weiterer</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>at %1, in %2</source>
        <translation>um %1, in %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game time %1</source>
        <translation>Spielzeit %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
Its sound file %1 is missing: the desktop&apos;s alarm sound played instead.</source>
        <translation>
Seine Tondatei %1 fehlt: stattdessen spielte der Alarmton des Desktops.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> in %1</source>
        <translation> in %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (sound file %1 missing)</source>
        <translation> (Tondatei %1 fehlt)</translation>
    </message>
    <message>
        <location filename="../notifications/DesktopNotifications.cpp" line="+73"/>
        <source>no session bus: %1</source>
        <translation>kein Sitzungsbus: %1</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Desktop notifications are not shown:</source>
        <translation>Desktop-Benachrichtigungen werden nicht angezeigt:</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../ui/Unit2.cpp" line="+118"/>
        <source>See-through: the clock and its strip at this opacity, 20 to 100 %</source>
        <translation>Durchsichtig: die Uhr und ihre Leiste mit dieser Deckkraft, 20 bis 100 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>See-through: No effect here: the desktop has no compositor</source>
        <translation>Durchsichtig: hier wirkungslos: der Desktop hat keinen Compositor</translation>
    </message>
    <message>
        <location filename="../ui/Unit2Form.cpp" line="+26"/>
        <source>Time adjustment</source>
        <translation>Zeitkorrektur</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Swap Day/Night</source>
        <translation>Tag/Nacht-Tausch</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>AM/PM display</source>
        <translation>AM/PM-Anzeige</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The clock&apos;s background colour. Every window the clock opens takes it, with text that reads on it; only the fields and buttons of Options and Alarms keep the desktop&apos;s colours.</source>
        <translation>Die Hintergrundfarbe der Uhr. Jedes Fenster, das die Uhr öffnet, übernimmt sie, mit darauf lesbarem Text; nur die Felder und Schaltflächen von Optionen und Alarme behalten die Farben des Desktops.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The clock&apos;s text colour. Every window the clock opens takes it where it reads on the background, else black or white.</source>
        <translation>Die Textfarbe der Uhr. Jedes Fenster, das die Uhr öffnet, übernimmt sie, wo sie auf dem Hintergrund lesbar ist, sonst Schwarz oder Weiß.</translation>
    </message>
</context>
<context>
    <name>OwnAlarms</name>
    <message>
        <location filename="../core/OwnAlarms.cpp" line="+96"/>
        <source>the name is not valid UTF-8 text</source>
        <translation>der Name ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name must have 1 to %1 characters</source>
        <translation>der Name muss 1 bis %1 Zeichen haben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the time is not a game time from 0:00 to 23:59</source>
        <translation>die Zeit ist keine Spielzeit von 0:00 bis 23:59</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the lead must be 0 to %1 seconds for an hourly alarm</source>
        <translation>der Vorlauf muss bei einem stündlichen Alarm 0 bis %1 Sekunden betragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the lead must be 0 to %1 seconds for a daily alarm</source>
        <translation>der Vorlauf muss bei einem täglichen Alarm 0 bis %1 Sekunden betragen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the group&apos;s name must be text of at most %1 characters</source>
        <translation>der Gruppenname muss Text aus höchstens %1 Zeichen sein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the group&apos;s name is blank</source>
        <translation>der Gruppenname ist leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sound&apos;s path is not valid UTF-8 text</source>
        <translation>der Pfad des Tons ist kein gültiger UTF-8-Text</translation>
    </message>
</context>
<context>
    <name>OwnAlarmsPanel</name>
    <message>
        <location filename="../panels/OwnAlarmsFind.cpp" line="-151"/>
        <source>Find alarms</source>
        <translation>Alarme suchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty the search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How many alarms the search finds</source>
        <translation>Wie viele Alarme die Suche findet</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="-153"/>
        <source>My alarms</source>
        <translation>Meine Alarme</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The alarms</source>
        <translation>Die Alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space switches the selected alarms on or off, Enter edits them, Delete deletes them</source>
        <translation>Die Leertaste schaltet die ausgewählten Alarme ein oder aus, Eingabe bearbeitet sie, Entf löscht sie</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>What the last action did</source>
        <translation>Was die letzte Aktion bewirkt hat</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <location filename="../preferences/ClockPreferences.cpp" line="+84"/>
        <source>%1: [%2] %3=%4 is not %5; using %6</source>
        <translation>%1: [%2] %3=%4 ist nicht %5; verwendet wird %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ignored %1 (larger than 1 MiB): the clock uses its default preferences and leaves the file as it is</source>
        <translation>%1 ignoriert (größer als 1 MiB): die Uhr verwendet ihre Standardeinstellungen und lässt die Datei, wie sie ist</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ignored %1 (%2)</source>
        <translation>%1 ignoriert (%2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a whole number from 0 to %1</source>
        <translation>eine ganze Zahl von 0 bis %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 (no reminder)</source>
        <translation>0 (keine Vorwarnung)</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+12"/>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>low, normal or critical</source>
        <translation>low, normal oder critical</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>1, 1.25, 1.5, 2 or 3</source>
        <translation>1, 1.25, 1.5, 2 oder 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the desktop&apos;s scale</source>
        <translation>die Skalierung des Desktops</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Could not write %1 (%2): the changed preferences are lost and the file is left as it was.</source>
        <translation>%1 konnte nicht geschrieben werden (%2): die geänderten Einstellungen sind verloren, und die Datei bleibt, wie sie war.</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <location filename="../panels/RemindersPanel.cpp" line="-2"/>
        <source>Desktop&apos;s voice</source>
        <translation>Desktop-Stimme</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Desktop sound</source>
        <translation>Desktop-Ton</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Hide speech</source>
        <translation>Sprache ausblenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../panels/RemindersPanelForm.cpp" line="+104"/>
        <source>Speech...</source>
        <translation>Sprache...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No speech: the sound plays</source>
        <translation>Keine Sprache: der Ton spielt</translation>
    </message>
    <message>
        <location filename="../panels/RemindersPanelForm.cpp" line="-81"/>
        <source>Reminders</source>
        <translation>Vorwarnungen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Seconds ahead</source>
        <translation>Sekunden vorher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hourly bell</source>
        <translation>Stundenglocke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graveyard</source>
        <translation>Friedhof</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node</source>
        <translation>Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Alarm</source>
        <translation>Eigener Alarm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Seconds ahead of the alarm: 0 (no reminder) to %1</source>
        <translation>Sekunden vor dem Alarm: 0 (keine Vorwarnung) bis %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Say Hourly bell</source>
        <translation>Stundenglocke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Graveyard</source>
        <translation>Friedhof</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Brannoch Node</source>
        <translation>Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Custom Alarm</source>
        <translation>Eigener Alarm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say reminders</source>
        <translation>Vorwarnungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Said aloud instead of its sound, which plays when speech fails</source>
        <translation>Laut gesagt statt seines Tons, der spielt, wenn die Sprachausgabe fehlschlägt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The voice</source>
        <translation>Die Stimme</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Rate</source>
        <translation>Takt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speaking rate: -%1 (slowest) to %1 (fastest), 0 = the voice&apos;s own</source>
        <translation>Sprechtempo: -%1 (am langsamsten) bis %1 (am schnellsten), 0 = das der Stimme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vol.</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Volume: 0 to %1 %</source>
        <translation>Lautstärke: 0 bis %1 %</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Say it</source>
        <translation>Probe</translation>
    </message>
</context>
<context>
    <name>RemindersPanel</name>
    <message>
        <location line="-114"/>
        <source>Hourly bell reminder, seconds ahead</source>
        <translation>Vorwarnung Stundenglocke, Sekunden vorher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graveyard reminder, seconds ahead</source>
        <translation>Vorwarnung Friedhof, Sekunden vorher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brannoch Node reminder, seconds ahead</source>
        <translation>Vorwarnung Brannoch Node, Sekunden vorher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom Alarm reminder, seconds ahead</source>
        <translation>Vorwarnung eigener Alarm, Sekunden vorher</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reminder sound</source>
        <translation>Ton der Vorwarnungen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Desktop sound for reminders</source>
        <translation>Desktop-Ton für Vorwarnungen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Speaking rate</source>
        <translation>Sprechtempo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Speech volume</source>
        <translation>Lautstärke der Sprache</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <location filename="../core/SpokenWarnings.cpp" line="+9"/>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 now</source>
        <translation>%1 jetzt</translation>
    </message>
    <message>
        <location filename="../speech/Speech.cpp" line="+39"/>
        <source>the speech service does not answer</source>
        <translation>der Sprachdienst antwortet nicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the speech did not start within 2 seconds</source>
        <translation>die Sprachausgabe hat nicht innerhalb von 2 Sekunden begonnen</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>%1 is no speech module</source>
        <translation>%1 ist kein Sprachmodul</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the speech module is not installed</source>
        <translation>das Sprachmodul ist nicht installiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the speech module is not installed (%1)</source>
        <translation>das Sprachmodul ist nicht installiert (%1)</translation>
    </message>
    <message>
        <location filename="../speech/TextToSpeechEngine.cpp" line="+55"/>
        <source>no text-to-speech engine is installed</source>
        <translation>keine Sprachsynthese ist installiert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no text-to-speech engine works (%1)</source>
        <translation>keine Sprachsynthese funktioniert (%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the speech did not end</source>
        <translation>die Sprachausgabe endete nicht</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>it reports an error</source>
        <translation>sie meldet einen Fehler</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>the voice %1 failed: %2</source>
        <translation>die Stimme %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the speech engine ended without saying it</source>
        <translation>die Sprachsynthese endete, ohne den Text zu sprechen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/Unit1Form.cpp" line="+8"/>
        <source>The clock: the Menu key or Shift+F10 opens its menu</source>
        <translation>Die Uhr: die Menütaste oder Umschalt+F10 öffnet ihr Menü</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../ui/Unit2Form.cpp" line="-102"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Time adjustment, hours</source>
        <translation>Zeitkorrektur, Stunden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time adjustment, minutes</source>
        <translation>Zeitkorrektur, Minuten</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Window colour</source>
        <translation>Fensterfarbe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>See-through</source>
        <translation>Durchsichtig</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../ui/Unit3Form.cpp" line="-118"/>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Custom alarm, hour</source>
        <translation>Eigener Alarm, Stunde</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Custom alarm, minute</source>
        <translation>Eigener Alarm, Minute</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Whether the custom alarm&apos;s hour is before or after noon: press to switch</source>
        <translation>Ob die Stunde des eigenen Alarms vor oder nach Mittag liegt: zum Umschalten drücken</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Hourly bell sound</source>
        <translation>Ton der Stundenglocke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graveyard sound</source>
        <translation>Ton des Friedhofs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node sound</source>
        <translation>Ton des Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom alarm sound</source>
        <translation>Ton des eigenen Alarms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the hourly bell sound</source>
        <translation>Ton der Stundenglocke abspielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the graveyard sound</source>
        <translation>Ton des Friedhofs abspielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the Brannoch Node sound</source>
        <translation>Ton des Brannoch Node abspielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the custom alarm sound</source>
        <translation>Ton des eigenen Alarms abspielen</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <location filename="../ui/Unit4Form.cpp" line="+24"/>
        <source>Alarm pictures</source>
        <translation>Alarmbilder</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Graveyard period</source>
        <translation>Friedhofszeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brannoch Node hour</source>
        <translation>Brannoch-Node-Stunde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An alarm has gone off</source>
        <translation>Ein Alarm hat ausgelöst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A click takes the mark away</source>
        <translation>Ein Klick entfernt die Marke</translation>
    </message>
</context>
</TS>
