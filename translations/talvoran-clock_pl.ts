<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AlarmEditor</name>
    <message>
        <location filename="../panels/OwnAlarmEditor.cpp" line="+39"/>
        <source>(no group)</source>
        <translation>(bez grupy)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>&amp;Name</source>
        <translation>&amp;Nazwa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game &amp;time</source>
        <translation>&amp;Czas gry</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every game day</source>
        <translation>Każdego dnia gry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every game hour</source>
        <translation>Co godzinę gry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repeat</source>
        <translation>Powta&amp;rzanie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Once: switch off after it has gone off</source>
        <translation>Raz: wyłącz po zadzwonieniu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Choose...</source>
        <translation>Wy&amp;bierz...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Desktop alert</source>
        <translation>Powiadomienie na &amp;pulpicie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spea&amp;k its name</source>
        <translation>&amp;Odczytuj nazwę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Say the alarm&apos;s name instead of playing the sound, and the name and the time left at its reminder; the sound plays when speech fails</source>
        <translation>Wypowiada nazwę alarmu zamiast odtwarzać dźwięk, a przy przypomnieniu nazwę i pozostały czas; dźwięk gra, gdy mowa zawiedzie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> s ahead</source>
        <translation> s wcześniej</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>R&amp;eminder</source>
        <translation>Przypo&amp;mnienie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;On</source>
        <translation>&amp;Włączony</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Group</source>
        <translation>&amp;Grupa</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>New alarm</source>
        <translation>Nowy alarm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit alarm</source>
        <translation>Edytuj alarm</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no group</source>
        <translation>bez grupy</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Edit %1 alarms</source>
        <translation>Edytuj alarmy (%1)</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+11"/>
        <source>unchanged</source>
        <translation>bez zmian</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The game time &quot;%1&quot; is not a time of day such as 6:30 PM</source>
        <translation>Czas gry „%1” nie jest godziną dnia, taką jak 6:30 PM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game time &quot;%1&quot; is not a time of day such as 18:30</source>
        <translation>Czas gry „%1” nie jest godziną dnia, taką jak 18:30</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unchanged (they differ)</source>
        <translation>bez zmian (różne)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Desktop alert</source>
        <translation>Powiadomienie na pulpicie</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Real seconds ahead of the alarm: 0 (no reminder) to %1</source>
        <translation>Rzeczywiste sekundy przed alarmem: od 0 (bez przypomnienia) do %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The minute of every game hour, such as :30</source>
        <translation>Minuta każdej godziny gry, np. :30</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A game time of day, such as 6:30 PM</source>
        <translation>Godzina dnia gry, np. 6:30 PM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A game time of day, such as 18:30</source>
        <translation>Godzina dnia gry, np. 18:30</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <location filename="../core/Countdown.cpp" line="+11"/>
        <location filename="../ui/Unit3Form.cpp" line="+91"/>
        <source>Hourly bell</source>
        <translation>Pełna godzina</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../ui/Unit3Form.cpp" line="-59"/>
        <source>Graveyard</source>
        <translation>Cmentarz</translation>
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
        <translation>Własny alarm</translation>
    </message>
    <message>
        <location filename="../panels/RemindersPanel.cpp" line="+24"/>
        <location filename="../ui/Unit3.cpp" line="+191"/>
        <source>Wave files (*.wav)|*.WAV|All files (*.*)|*.*</source>
        <translation>Pliki Wave (*.wav)|*.WAV|Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../ui/Unit3.cpp" line="-153"/>
        <location filename="../ui/Unit3Form.cpp" line="+92"/>
        <source>No sound: this alarm stays silent</source>
        <translation>Brak dźwięku: ten alarm milczy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
Wine prefix: %2</source>
        <translation>%1
Prefiks Wine: %2</translation>
    </message>
    <message>
        <location filename="../ui/Unit3Form.cpp" line="-61"/>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play this sound now</source>
        <translation>Odtwórz teraz ten dźwięk</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>silent</source>
        <translation>cisza</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <location filename="../ui/Overlay.cpp" line="+53"/>
        <source>See-&amp;through</source>
        <translation>P&amp;rzezroczystość</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>See-&amp;through (no effect: the desktop has no compositor)</source>
        <translation>P&amp;rzezroczystość (bez efektu: pulpit nie ma kompozytora)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With click-through on, the clock and its menu take no clicks, and this desktop has no tray to reach the clock from.</source>
        <translation>Przy włączonym przepuszczaniu kliknięć zegar i jego menu nie przyjmują kliknięć, a ten pulpit nie ma zasobnika, z którego można by dotrzeć do zegara.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only the command talvoran-clock --click-through=off turns it off again. Turn click-through on?</source>
        <translation>Wyłączy je z powrotem tylko polecenie talvoran-clock --click-through=off. Włączyć przepuszczanie kliknięć?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Turn on</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <location filename="../ui/Unit1.cpp" line="+178"/>
        <source>the running clock cannot read these alarms: %1</source>
        <translation>działający zegar nie może odczytać tych alarmów: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the clock is still starting</source>
        <translation>zegar jeszcze się uruchamia</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>The clock was hidden when it ended last; it shows, since this desktop has no tray to show it again from.</source>
        <translation>Zegar był ukryty, gdy ostatnio zakończył pracę; teraz się pokazuje, bo ten pulpit nie ma zasobnika, z którego można by go znów pokazać.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The clock was hidden when it ended last; it shows, since its tray icon is turned off ([Tray] Icon=false).</source>
        <translation>Zegar był ukryty, gdy ostatnio zakończył pracę; teraz się pokazuje, bo jego ikona w zasobniku jest wyłączona ([Tray] Icon=false).</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Preferences not saved</source>
        <translation>Nie zapisano ustawień</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+164"/>
        <source>Alarms not saved</source>
        <translation>Nie zapisano alarmów</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Could not save the alarms to %1: %2. The changes since the last save are lost.</source>
        <translation>Nie udało się zapisać alarmów w %1: %2. Zmiany od ostatniego zapisu przepadły.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Could not keep the reminders given in %1 (%2)</source>
        <translation>Nie udało się zapisać w %1, które przypomnienia już zabrzmiały (%2)</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Could not save the alarms to %1: %2.</source>
        <translation>Nie udało się zapisać alarmów w %1: %2.</translation>
    </message>
    <message>
        <location filename="../ui/Unit1Form.cpp" line="+23"/>
        <source>Talvoran Time</source>
        <translation>Czas Talvoran</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>&amp;Alarms</source>
        <translation>&amp;Alarmy</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Reminders</source>
        <translation>&amp;Przypomnienia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>M&amp;y alarms</source>
        <translation>&amp;Moje alarmy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Day</source>
        <translation>&amp;Dzień</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Notifications</source>
        <translation>Po&amp;wiadomienia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Mute</source>
        <translation>Wy&amp;cisz</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Click-through</source>
        <translation>Przepuszczaj &amp;kliknięcia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Locked</source>
        <translation>Za&amp;blokowany</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <location filename="../ui/ClockTrayIcon.cpp" line="+134"/>
        <source>&amp;Show clock</source>
        <translation>Pokaż ze&amp;gar</translation>
    </message>
    <message>
        <location filename="../ui/FirstStartSearch.cpp" line="+31"/>
        <source>Skipped the Wine prefix %1 (%2): %3</source>
        <translation>Pominięto prefiks Wine %1 (%2): %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The game&apos;s sounds are in none of the Wine prefixes searched (the launchers&apos; folders of Lutris, Heroic, Bottles and Steam included): %1. The alarms stay silent until a sound is chosen in the Alarms panel; QT_LOGGING_RULES=&quot;talvoran.sounds.debug=true&quot; gives the details</source>
        <translation>Dźwięków gry nie ma w żadnym z przeszukanych prefiksów Wine (łącznie z folderami programów uruchamiających Lutris, Heroic, Bottles i Steam): %1. Alarmy milczą, dopóki w panelu Alarmy nie zostanie wybrany dźwięk; szczegóły podaje QT_LOGGING_RULES=&quot;talvoran.sounds.debug=true&quot;</translation>
    </message>
    <message>
        <location filename="../vcl/X11Window.cpp" line="+36"/>
        <source>no X display is set (DISPLAY is empty): the clock needs a graphical desktop</source>
        <translation>nie ustawiono ekranu X (DISPLAY jest puste): zegar potrzebuje pulpitu graficznego</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the X display name &quot;%1&quot; (DISPLAY) is not one of the form :0 or host:0</source>
        <translation>nazwa ekranu X „%1” (DISPLAY) nie ma postaci :0 ani host:0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the X display %1 has no such screen</source>
        <translation>ekran X %1 nie ma ekranu o takim numerze</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no X server runs on display %1 (DISPLAY)</source>
        <translation>na ekranie %1 (DISPLAY) nie działa żaden serwer X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the X server on display %1 refused the connection: this user may not use it (check XAUTHORITY, or xhost on the desktop)</source>
        <translation>serwer X na ekranie %1 odrzucił połączenie: ten użytkownik nie może z niego korzystać (sprawdź XAUTHORITY albo xhost na pulpicie)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot connect to the X display %1 (DISPLAY): the server does not answer or refused the connection</source>
        <translation>nie można połączyć się z ekranem X %1 (DISPLAY): serwer nie odpowiada lub odrzucił połączenie</translation>
    </message>
    <message>
        <location line="+588"/>
        <source>this desktop does not keep windows above others; the clock may be covered.</source>
        <translation>ten pulpit nie utrzymuje okien nad innymi; zegar może zostać zasłonięty.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>this desktop does not tell which window has the focus; the clock cannot follow a full-screen game and may be covered by it.</source>
        <translation>ten pulpit nie podaje, które okno jest aktywne; zegar nie może śledzić gry na pełnym ekranie i może zostać przez nią zasłonięty.</translation>
    </message>
    <message>
        <location filename="../app/SingleInstance.cpp" line="+287"/>
        <source>the list is larger than an alarms file may be</source>
        <translation>lista jest większa, niż może być plik alarmów</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the alarms sent could not be read</source>
        <translation>nie udało się odczytać wysłanych alarmów</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The runtime folder %1 is not this user&apos;s alone: it is not used to find a running clock</source>
        <translation>Katalog uruchomieniowy %1 nie należy wyłącznie do tego użytkownika: nie służy do szukania działającego zegara</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The folder %1 is not this user&apos;s alone: no running clock is looked for</source>
        <translation>Katalog %1 nie należy wyłącznie do tego użytkownika: działający zegar nie jest szukany</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot listen for later starts: %1</source>
        <translation>Nie można nasłuchiwać kolejnych uruchomień: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the socket&apos;s path is too long</source>
        <translation>ścieżka gniazda jest za długa</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>the alarms sent could not be read: %1</source>
        <translation>nie udało się odczytać wysłanych alarmów: %1</translation>
    </message>
</context>
<context>
    <name>ClockFace</name>
    <message>
        <location filename="../ui/ClockFaceAccessible.cpp" line="+90"/>
        <source>Game time %1</source>
        <translation>Czas gry %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+55"/>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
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
        <translation>Pokazuje porę dnia w świecie Talvoran w małym oknie zegara i odtwarza
jego alarmy. Bez opcji uruchamia zegar.

  --status          wypisuje czas gry i kiedy zadzwoni każdy alarm, i kończy
  --status --json   to samo jako jeden obiekt JSON, dla pasków stanu i skryptów
  --import-alarms PLIK  dodaje alarmy z pliku PLIK do twoich alarmów (działający
                    zegar od razu je przejmuje); nic nie jest usuwane
  --import-alarms - to samo ze standardowego wejścia: JSON wyeksportowanej
                    listy albo wiersz alarmów skopiowany z czatu
  --export-alarms PLIK  zapisuje twoje alarmy do pliku PLIK, do udostępnienia
  --export-alarms - wypisuje je na standardowe wyjście
  --export-alarms --text [PLIK|-]  zapisuje je jako jeden wiersz tekstu do
                    wklejenia na czacie (bez PLIK: na standardowe wyjście)
  --click-through=off   zegar znów przyjmuje kliknięcia (=on: przepuszcza je
                    do okna pod spodem); działający zegar przełącza się od razu,
                    inaczej zegar tak wystartuje następnym razem
  --help            wypisuje tę pomoc i kończy
  --version         wypisuje wersję i kończy

Ustawienia są czytane z TalvoranClock.cfg tak, jak czyta je zegar, twoje
alarmy z leżącego obok TalvoranClock-alarms.json; plik zegara zmieniają
tylko --import-alarms i --click-through (TalvoranClock.ini, gdy żaden zegar
nie działa). Plik o nazwie &quot;-&quot; jest dostępny jako ./-.
</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Game time %1</source>
        <translation>Czas gry %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in %1, at %2</source>
        <translation>za %1, o %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+12"/>
        <location line="+297"/>
        <source>on</source>
        <translation>wł.</translation>
    </message>
    <message>
        <location line="-309"/>
        <location line="+7"/>
        <location line="+302"/>
        <source>off</source>
        <translation>wył.</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>; in force for %1</source>
        <translation>; trwa jeszcze %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>off (group %1 is off)</source>
        <translation>wył. (grupa %1 wył.)</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>it holds more than an alarms file may</source>
        <translation>zawiera więcej, niż może zawierać plik alarmów</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it could not be read</source>
        <translation>nie dało się go odczytać</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not imported: %2</source>
        <translation>nie zaimportowano alarmów (%1): %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>nothing is imported: could not write %1 (%2); the file is left as it was</source>
        <translation>nic nie zaimportowano: nie udało się zapisać %1 (%2); plik pozostał bez zmian</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the running clock stopped before it answered; its list shows whether the alarms were added</source>
        <translation>działający zegar zakończył pracę, zanim odpowiedział; jego lista pokazuje, czy alarmy zostały dodane</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the running clock did not answer; nothing is imported</source>
        <translation>działający zegar nie odpowiedział; nic nie zaimportowano</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 cannot be read: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>nothing is exported: standard output could not be written</source>
        <translation>nic nie wyeksportowano: nie udało się pisać na standardowe wyjście</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>nothing is exported: could not write %1 (%2)</source>
        <translation>nic nie wyeksportowano: nie udało się zapisać %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n alarm(s) exported to %1</source>
        <translation>
            <numerusform>Wyeksportowano %n alarm do %1</numerusform>
            <numerusform>Wyeksportowano %n alarmy do %1</numerusform>
            <numerusform>Wyeksportowano %n alarmów do %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No clock is running: click-through is %1 when it starts</source>
        <translation>Żaden zegar nie działa: przepuszczanie kliknięć po uruchomieniu: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the running clock kept click-through on</source>
        <translation>działający zegar pozostawił przepuszczanie kliknięć włączone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the running clock kept click-through off</source>
        <translation>działający zegar pozostawił przepuszczanie kliknięć wyłączone</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click-through is %1 in the running clock</source>
        <translation>Przepuszczanie kliknięć w działającym zegarze: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the running clock did not answer; click-through is unchanged</source>
        <translation>działający zegar nie odpowiedział; przepuszczanie kliknięć bez zmian</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 takes =on or =off and no other option</source>
        <translation>%1 przyjmuje =on albo =off i żadnej innej opcji</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+24"/>
        <location line="+9"/>
        <source>Try &apos;%1 --help&apos; for more.</source>
        <translation>Więcej informacji: &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1 takes one file (or - for the standard input) and no other option</source>
        <translation>%1 przyjmuje jeden plik (lub - dla standardowego wejścia) i żadnej innej opcji</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 takes one file (or - for the standard output) and no other option but --text</source>
        <translation>%1 przyjmuje jeden plik (lub - dla standardowego wyjścia) i żadnej innej opcji poza --text</translation>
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
        <translation>%1 za %2, o %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: never</source>
        <translation>%1: nigdy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (silent)</source>
        <translation> (cisza)</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <location filename="../core/TickAdditions.cpp" line="+92"/>
        <source>+%n more</source>
        <translation>
            <numerusform>+%n więcej</numerusform>
            <numerusform>+%n więcej</numerusform>
            <numerusform>+%n więcej</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Graveyard period: %1 left</source>
        <translation>Pora cmentarza: zostało %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brannoch Node hour: %1 left</source>
        <translation>Godzina Brannoch Node: zostało %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Silent: no sound; choose one in the Alarms panel (Sound)</source>
        <translation>Cisza: brak dźwięku; wybierz go w panelu Alarmy (Dźwięk)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No alarm is switched on</source>
        <translation>Żaden alarm nie jest włączony</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system clock is not synchronised: alarms may come early or late</source>
        <translation>Zegar systemowy nie jest zsynchronizowany: alarmy mogą zadzwonić za wcześnie lub za późno</translation>
    </message>
    <message>
        <location filename="../core/TickAdditions.cpp" line="+300"/>
        <source>Muted</source>
        <translation>Wyciszony</translation>
    </message>
</context>
<context>
    <name>DayBand</name>
    <message>
        <location filename="../core/DayBand.cpp" line="+39"/>
        <source>in %1</source>
        <translation>za %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>now</source>
        <translation>teraz</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Graveyard period</source>
        <translation>Pora cmentarza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node hour</source>
        <translation>Godzina Brannoch Node</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1
Game time %2
Local time %3
%4</source>
        <translation>%1
Czas gry %2
Czas lokalny %3
%4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>
Game time until %1
Local time until %2</source>
        <translation>
Czas gry do %1
Czas lokalny do %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Game time %1 to %2
Local time %3 to %4</source>
        <translation>
Czas gry od %1 do %2
Czas lokalny od %3 do %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
Now, %1 left</source>
        <translation>
Teraz, zostało %1</translation>
    </message>
    <message>
        <location filename="../panels/DayBandPanel.cpp" line="+447"/>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
</context>
<context>
    <name>DayBandPanel</name>
    <message>
        <location line="+6"/>
        <source>Day band</source>
        <translation>Pasek dnia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The next game day from now: the game hours, the graveyard period, the node hour and a mark for each alarm that is on</source>
        <translation>Najbliższy dzień gry od teraz: godziny gry, pora cmentarza, godzina Brannoch Node i znacznik każdego włączonego alarmu</translation>
    </message>
</context>
<context>
    <name>MyAlarms</name>
    <message>
        <location filename="../panels/OwnAlarmsFind.cpp" line="+100"/>
        <source>Find by name or group (Ctrl+F)</source>
        <translation>Szukaj po nazwie lub grupie (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the alarms whose name or group holds every word typed; Escape empties it</source>
        <translation>Pokazuje alarmy, których nazwa lub grupa zawiera każde wpisane słowo; Esc czyści pole</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy alarms as one line of text to paste into a chat (Ctrl+C copies the selected ones)</source>
        <translation>Kopiuje alarmy jako jeden wiersz tekstu do wklejenia na czacie (Ctrl+C kopiuje zaznaczone)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add the alarms of a line or a list copied to the clipboard; nothing is removed (Ctrl+V)</source>
        <translation>Dodaje alarmy z wiersza lub listy skopiowanej do schowka; nic nie jest usuwane (Ctrl+V)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The selected alarms</source>
        <translation>Zaznaczone alarmy</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 shown alarms</source>
        <translation>Widoczne alarmy (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole list</source>
        <translation>Cała lista</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Group &quot;%1&quot;</source>
        <translation>Grupa „%1”</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Nothing was copied: no alarm is shown.</source>
        <translation>Nic nie skopiowano: żaden alarm nie jest widoczny.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Copied %n alarm(s) as a line of %1 characters: paste it into a chat, or into another clock&apos;s list with Paste (Ctrl+V).</source>
        <translation>
            <numerusform>Skopiowano %n alarm jako wiersz o długości %1 znaków: wklej go na czacie albo do listy innego zegara przyciskiem Wklej (Ctrl+V).</numerusform>
            <numerusform>Skopiowano %n alarmy jako wiersz o długości %1 znaków: wklej go na czacie albo do listy innego zegara przyciskiem Wklej (Ctrl+V).</numerusform>
            <numerusform>Skopiowano %n alarmów jako wiersz o długości %1 znaków: wklej go na czacie albo do listy innego zegara przyciskiem Wklej (Ctrl+V).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Nothing was pasted: %1.</source>
        <translation>Nic nie wklejono: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Pasted %n alarm(s)</source>
        <translation>
            <numerusform>Wklejono %n alarm</numerusform>
            <numerusform>Wklejono %n alarmy</numerusform>
            <numerusform>Wklejono %n alarmów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source> %n sound is not on this computer: its alarm plays the default sound.</source>
        <translation>
            <numerusform> Na tym komputerze brak %n dźwięku: jego alarm gra dźwięk domyślny.</numerusform>
            <numerusform> Na tym komputerze brak %n dźwięków: te alarmy grają dźwięk domyślny.</numerusform>
            <numerusform> Na tym komputerze brak %n dźwięków: te alarmy grają dźwięk domyślny.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source> %n sounds are not on this computer: those alarms play the default sound.</source>
        <translation>
            <numerusform> Na tym komputerze brak %n dźwięku: jego alarm gra dźwięk domyślny.</numerusform>
            <numerusform> Na tym komputerze brak %n dźwięków: te alarmy grają dźwięk domyślny.</numerusform>
            <numerusform> Na tym komputerze brak %n dźwięków: te alarmy grają dźwięk domyślny.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The filter may hide some of them.</source>
        <translation> Filtr może ukrywać część z nich.</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanel.cpp" line="+35"/>
        <source>Alarm lists (*.json)|*.json|All files (*.*)|*.*</source>
        <translation>Listy alarmów (*.json)|*.json|Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (copy)</source>
        <translation> (kopia)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Undo: %1 (Ctrl+Z)</source>
        <translation>Cofnij: %1 (Ctrl+Z)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source> and %n group(s)</source>
        <translation>
            <numerusform> i %n grupę</numerusform>
            <numerusform> i %n grupy</numerusform>
            <numerusform> i %n grup</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n was there already</source>
        <translation>
            <numerusform>; %n był już na liście</numerusform>
            <numerusform>; %n były już na liście</numerusform>
            <numerusform>; %n było już na liście</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; %n were there already</source>
        <translation>
            <numerusform>; %n był już na liście</numerusform>
            <numerusform>; %n były już na liście</numerusform>
            <numerusform>; %n było już na liście</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, but not saved: %1</source>
        <translation>, ale nie zapisano: %1</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The alarms could not be saved: %1</source>
        <translation>Nie udało się zapisać alarmów: %1</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>%1 Not saved: %2.</source>
        <translation>%1 Nie zapisano: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Undone: %1.</source>
        <translation>Cofnięto: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="+143"/>
        <source>Nothing to undo</source>
        <translation>Nie ma czego cofnąć</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The alarm was not added</source>
        <translation>Alarm nie został dodany</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add &quot;%1&quot;</source>
        <translation>dodanie „%1”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Added &quot;%1&quot;; the filter hides it.</source>
        <translation>Dodano „%1”; filtr go ukrywa.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was changed: the values do not suit every alarm chosen</source>
        <translation>Nic nie zmieniono: wartości nie pasują do wszystkich wybranych alarmów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit &quot;%1&quot;</source>
        <translation>edycja „%1”</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Edit %n alarm(s)</source>
        <translation>
            <numerusform>edycja %n alarmu</numerusform>
            <numerusform>edycja %n alarmów</numerusform>
            <numerusform>edycja %n alarmów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>Duplicate %n alarm(s)</source>
        <translation>
            <numerusform>duplikowanie %n alarmu</numerusform>
            <numerusform>duplikowanie %n alarmów</numerusform>
            <numerusform>duplikowanie %n alarmów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete &quot;%1&quot;</source>
        <translation>usunięcie „%1”</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Delete %n alarm(s)</source>
        <translation>
            <numerusform>usunięcie %n alarmu</numerusform>
            <numerusform>usunięcie %n alarmów</numerusform>
            <numerusform>usunięcie %n alarmów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Deleted &quot;%1&quot;. Undo (Ctrl+Z) brings it back.</source>
        <translation>Usunięto „%1”. Cofnij (Ctrl+Z) go przywraca.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Deleted %n alarm(s). Undo (Ctrl+Z) brings them back.</source>
        <translation>
            <numerusform>Usunięto %n alarm. Cofnij (Ctrl+Z) go przywraca.</numerusform>
            <numerusform>Usunięto %n alarmy. Cofnij (Ctrl+Z) je przywraca.</numerusform>
            <numerusform>Usunięto %n alarmów. Cofnij (Ctrl+Z) je przywraca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>Switch off %n alarm(s)</source>
        <translation>
            <numerusform>wyłączenie %n alarmu</numerusform>
            <numerusform>wyłączenie %n alarmów</numerusform>
            <numerusform>wyłączenie %n alarmów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Switch on %n alarm(s)</source>
        <translation>
            <numerusform>włączenie %n alarmu</numerusform>
            <numerusform>włączenie %n alarmów</numerusform>
            <numerusform>włączenie %n alarmów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wave files (*.wav)|*.WAV|All files (*.*)|*.*</source>
        <translation>Pliki Wave (*.wav)|*.WAV|Wszystkie pliki (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm sound</source>
        <translation>Dźwięk alarmu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import alarms</source>
        <translation>Importuj alarmy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing was imported: %1</source>
        <translation>Nic nie zaimportowano: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Imported %n alarm(s)</source>
        <translation>
            <numerusform>Zaimportowano %n alarm</numerusform>
            <numerusform>Zaimportowano %n alarmy</numerusform>
            <numerusform>Zaimportowano %n alarmów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Sound file missing: %1 (the desktop&apos;s alarm sound plays until it is put there).</source>
        <translation> Brak pliku dźwięku: %1 (dopóki go tam nie będzie, gra dźwięk alarmu pulpitu).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Sound files missing: %1 (the desktop&apos;s alarm sound plays until they are put there).</source>
        <translation> Brak plików dźwięku: %1 (dopóki ich tam nie będzie, gra dźwięk alarmu pulpitu).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Export alarms</source>
        <translation>Eksportuj alarmy</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not exported: %1</source>
        <translation>Nie wyeksportowano: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Exported %n alarm(s) to %1</source>
        <translation>
            <numerusform>Wyeksportowano %n alarm do %1</numerusform>
            <numerusform>Wyeksportowano %n alarmy do %1</numerusform>
            <numerusform>Wyeksportowano %n alarmów do %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="-59"/>
        <source>My alarms</source>
        <translation>Moje alarmy</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A new alarm, with the last one&apos;s sound, lead and group (Ctrl+N)</source>
        <translation>Nowy alarm z dźwiękiem, wyprzedzeniem i grupą ostatniego (Ctrl+N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the selected alarms (Enter)</source>
        <translation>Edytuje zaznaczone alarmy (Enter)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;uplicate</source>
        <translation>Dup&amp;likuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A copy of each selected alarm (Ctrl+D)</source>
        <translation>Kopia każdego zaznaczonego alarmu (Ctrl+D)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>De&amp;lete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected alarms (Delete); Undo brings them back</source>
        <translation>Usuwa zaznaczone alarmy (Delete); Cofnij je przywraca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;ndo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the alarms of a file; nothing is removed</source>
        <translation>Dodaje alarmy z pliku; nic nie jest usuwane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport</source>
        <translation>Ek&amp;sportuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the whole list, a group or the selected alarms</source>
        <translation>Zapisuje całą listę, grupę lub zaznaczone alarmy</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Groups:</source>
        <translation>&amp;Grupy:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A group&apos;s alarms go off only while it is checked (Space switches it)</source>
        <translation>Alarmy grupy dzwonią tylko wtedy, gdy jest zaznaczona (Spacja ją przełącza)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The %1 shown alarms...</source>
        <translation>Widoczne alarmy (%1)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole list...</source>
        <translation>Cała lista...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The selected alarms...</source>
        <translation>Zaznaczone alarmy...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Group &quot;%1&quot;...</source>
        <translation>Grupa „%1”...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Switch group &quot;%1&quot; on</source>
        <translation>włączenie grupy „%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch group &quot;%1&quot; off</source>
        <translation>wyłączenie grupy „%1”</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Switch on</source>
        <translation>włączenie alarmu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Switch off</source>
        <translation>wyłączenie alarmu</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsTable.cpp" line="+122"/>
        <source>Its group &quot;%1&quot; is off: it stays silent until the group is on</source>
        <translation>Jego grupa „%1” jest wyłączona: alarm milczy, dopóki grupa nie zostanie włączona</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Switched off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound file missing: %1; the desktop&apos;s alarm sound plays instead</source>
        <translation>Brak pliku dźwięku: %1; zamiast niego gra dźwięk alarmu pulpitu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the desktop&apos;s alert</source>
        <translation>sygnał pulpitu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Says its name; when speech fails, sound: %1</source>
        <translation>Wypowiada swoją nazwę; gdy mowa zawiedzie, dźwięk: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound: %1</source>
        <translation>Dźwięk: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>hourly</source>
        <translation>co godzinę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>daily</source>
        <translation>co dzień</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, once</source>
        <translation>, raz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (off)</source>
        <translation>%1 (wył.)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>group off</source>
        <translation>grupa wyłączona</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>off</source>
        <translation>wyłączony</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game time</source>
        <translation>Czas gry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time left</source>
        <translation>Pozostało</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message numerus="yes">
        <location filename="../core/TickAdditions.cpp" line="-371"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>at %1, in %2</source>
        <translation>o %1, za %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game time %1</source>
        <translation>Czas gry %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
Its sound file %1 is missing: the desktop&apos;s alarm sound played instead.</source>
        <translation>
Brak jego pliku dźwięku %1: zamiast niego zagrał dźwięk alarmu pulpitu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> in %1</source>
        <translation> za %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (sound file %1 missing)</source>
        <translation> (brak pliku dźwięku %1)</translation>
    </message>
    <message>
        <location filename="../notifications/DesktopNotifications.cpp" line="+73"/>
        <source>no session bus: %1</source>
        <translation>brak magistrali sesji: %1</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Desktop notifications are not shown:</source>
        <translation>Powiadomienia pulpitu nie są wyświetlane:</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../ui/Unit2.cpp" line="+118"/>
        <source>See-through: the clock and its strip at this opacity, 20 to 100 %</source>
        <translation>Przezroczystość: zegar i jego pasek z tym kryciem, od 20 do 100 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>See-through: No effect here: the desktop has no compositor</source>
        <translation>Przezroczystość: tu bez efektu: pulpit nie ma kompozytora</translation>
    </message>
    <message>
        <location filename="../ui/Unit2Form.cpp" line="+26"/>
        <source>Time adjustment</source>
        <translation>Korekta czasu</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Swap Day/Night</source>
        <translation>Zamień dzień/noc</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>AM/PM display</source>
        <translation>Format AM/PM</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The clock&apos;s background colour. Every window the clock opens takes it, with text that reads on it; only the fields and buttons of Options and Alarms keep the desktop&apos;s colours.</source>
        <translation>Kolor tła zegara. Przyjmuje go każde okno otwierane przez zegar, z tekstem czytelnym na tym tle; tylko pola i przyciski okien Opcje i Alarmy zachowują kolory pulpitu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The clock&apos;s text colour. Every window the clock opens takes it where it reads on the background, else black or white.</source>
        <translation>Kolor tekstu zegara. Przyjmuje go każde okno otwierane przez zegar tam, gdzie jest czytelny na tle; w przeciwnym razie tekst jest czarny lub biały.</translation>
    </message>
</context>
<context>
    <name>OwnAlarms</name>
    <message>
        <location filename="../core/OwnAlarms.cpp" line="+96"/>
        <source>the name is not valid UTF-8 text</source>
        <translation>nazwa nie jest poprawnym tekstem UTF-8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name must have 1 to %1 characters</source>
        <translation>nazwa musi mieć od 1 do %1 znaków</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the time is not a game time from 0:00 to 23:59</source>
        <translation>czas nie jest czasem gry od 0:00 do 23:59</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the lead must be 0 to %1 seconds for an hourly alarm</source>
        <translation>wyprzedzenie alarmu co godzinę musi wynosić od 0 do %1 sekund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the lead must be 0 to %1 seconds for a daily alarm</source>
        <translation>wyprzedzenie alarmu codziennego musi wynosić od 0 do %1 sekund</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the group&apos;s name must be text of at most %1 characters</source>
        <translation>nazwa grupy musi być tekstem o długości najwyżej %1 znaków</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the group&apos;s name is blank</source>
        <translation>nazwa grupy jest pusta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sound&apos;s path is not valid UTF-8 text</source>
        <translation>ścieżka dźwięku nie jest poprawnym tekstem UTF-8</translation>
    </message>
</context>
<context>
    <name>OwnAlarmsPanel</name>
    <message>
        <location filename="../panels/OwnAlarmsFind.cpp" line="-151"/>
        <source>Find alarms</source>
        <translation>Szukaj alarmów</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty the search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How many alarms the search finds</source>
        <translation>Ile alarmów znajduje wyszukiwanie</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="-153"/>
        <source>My alarms</source>
        <translation>Moje alarmy</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space switches the selected alarms on or off, Enter edits them, Delete deletes them</source>
        <translation>Spacja włącza lub wyłącza zaznaczone alarmy, Enter je edytuje, Delete je usuwa</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>What the last action did</source>
        <translation>Wynik ostatniej czynności</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <location filename="../preferences/ClockPreferences.cpp" line="+84"/>
        <source>%1: [%2] %3=%4 is not %5; using %6</source>
        <translation>%1: [%2] %3=%4 to niedozwolona wartość (dozwolone: %5); przyjęto: %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ignored %1 (larger than 1 MiB): the clock uses its default preferences and leaves the file as it is</source>
        <translation>Pominięto %1 (większy niż 1 MiB): zegar używa ustawień domyślnych i pozostawia plik bez zmian</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ignored %1 (%2)</source>
        <translation>Pominięto %1 (%2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a whole number from 0 to %1</source>
        <translation>liczba całkowita od 0 do %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 (no reminder)</source>
        <translation>0 (bez przypomnienia)</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+12"/>
        <source>true or false</source>
        <translation>true lub false</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a whole number from %1 to %2</source>
        <translation>liczba całkowita od %1 do %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>low, normal or critical</source>
        <translation>low, normal lub critical</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>1, 1.25, 1.5, 2 or 3</source>
        <translation>1, 1.25, 1.5, 2 lub 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the desktop&apos;s scale</source>
        <translation>skala pulpitu</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Could not write %1 (%2): the changed preferences are lost and the file is left as it was.</source>
        <translation>Nie udało się zapisać %1 (%2): zmienione ustawienia przepadły, a plik pozostał bez zmian.</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <location filename="../panels/RemindersPanel.cpp" line="-2"/>
        <source>Desktop&apos;s voice</source>
        <translation>Głos pulpitu</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Desktop sound</source>
        <translation>Dźwięk pulpitu</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Hide speech</source>
        <translation>Ukryj mowę</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../panels/RemindersPanelForm.cpp" line="+104"/>
        <source>Speech...</source>
        <translation>Mowa...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No speech: the sound plays</source>
        <translation>Bez mowy: gra dźwięk</translation>
    </message>
    <message>
        <location filename="../panels/RemindersPanelForm.cpp" line="-81"/>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Seconds ahead</source>
        <translation>Sekundy wcześniej</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hourly bell</source>
        <translation>Pełna godzina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graveyard</source>
        <translation>Cmentarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node</source>
        <translation>Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Alarm</source>
        <translation>Własny alarm</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Seconds ahead of the alarm: 0 (no reminder) to %1</source>
        <translation>Sekundy przed alarmem: od 0 (bez przypomnienia) do %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Say Hourly bell</source>
        <translation>Pełna godzina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Graveyard</source>
        <translation>Cmentarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Brannoch Node</source>
        <translation>Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Custom Alarm</source>
        <translation>Własny alarm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Said aloud instead of its sound, which plays when speech fails</source>
        <translation>Wypowiadany na głos zamiast swojego dźwięku, który gra, gdy mowa zawiedzie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The voice</source>
        <translation>Głos</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Rate</source>
        <translation>Pręd.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speaking rate: -%1 (slowest) to %1 (fastest), 0 = the voice&apos;s own</source>
        <translation>Prędkość mowy: od -%1 (najwolniej) do %1 (najszybciej), 0 = własna prędkość głosu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vol.</source>
        <translation>Gł.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Volume: 0 to %1 %</source>
        <translation>Głośność: od 0 do %1 %</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Say it</source>
        <translation>Odsłuchaj</translation>
    </message>
</context>
<context>
    <name>RemindersPanel</name>
    <message>
        <location line="-114"/>
        <source>Hourly bell reminder, seconds ahead</source>
        <translation>Przypomnienie: Pełna godzina, sekundy wcześniej</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graveyard reminder, seconds ahead</source>
        <translation>Przypomnienie: Cmentarz, sekundy wcześniej</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brannoch Node reminder, seconds ahead</source>
        <translation>Przypomnienie: Brannoch Node, sekundy wcześniej</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom Alarm reminder, seconds ahead</source>
        <translation>Przypomnienie: Własny alarm, sekundy wcześniej</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reminder sound</source>
        <translation>Dźwięk przypomnienia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Desktop sound for reminders</source>
        <translation>Dźwięk pulpitu dla przypomnień</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Speaking rate</source>
        <translation>Prędkość mowy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Speech volume</source>
        <translation>Głośność mowy</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <location filename="../core/SpokenWarnings.cpp" line="+9"/>
        <source>now</source>
        <translation>teraz</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzinę</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n sekundę</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 in %2</source>
        <translation>%1 za %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 now</source>
        <translation>%1 teraz</translation>
    </message>
    <message>
        <location filename="../speech/Speech.cpp" line="+39"/>
        <source>the speech service does not answer</source>
        <translation>usługa mowy nie odpowiada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the speech did not start within 2 seconds</source>
        <translation>mowa nie zaczęła się w ciągu 2 sekund</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>%1 is no speech module</source>
        <translation>%1 nie jest modułem mowy</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the speech module is not installed</source>
        <translation>moduł mowy nie jest zainstalowany</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the speech module is not installed (%1)</source>
        <translation>moduł mowy nie jest zainstalowany (%1)</translation>
    </message>
    <message>
        <location filename="../speech/TextToSpeechEngine.cpp" line="+55"/>
        <source>no text-to-speech engine is installed</source>
        <translation>nie zainstalowano żadnego syntezatora mowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no text-to-speech engine works (%1)</source>
        <translation>żaden syntezator mowy nie działa (%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the speech did not end</source>
        <translation>mowa się nie skończyła</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>it reports an error</source>
        <translation>zgłasza błąd</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>the voice %1 failed: %2</source>
        <translation>głos %1 zawiódł: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the speech engine ended without saying it</source>
        <translation>syntezator mowy zakończył, nie wypowiedziawszy tekstu</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/Unit1Form.cpp" line="+8"/>
        <source>The clock: the Menu key or Shift+F10 opens its menu</source>
        <translation>Zegar: klawisz Menu lub Shift+F10 otwiera jego menu</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../ui/Unit2Form.cpp" line="-102"/>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Time adjustment, hours</source>
        <translation>Korekta czasu, godziny</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time adjustment, minutes</source>
        <translation>Korekta czasu, minuty</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Window colour</source>
        <translation>Kolor okna</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text colour</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>See-through</source>
        <translation>Przezroczystość</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../ui/Unit3Form.cpp" line="-118"/>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Custom alarm, hour</source>
        <translation>Własny alarm, godzina</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Custom alarm, minute</source>
        <translation>Własny alarm, minuta</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Whether the custom alarm&apos;s hour is before or after noon: press to switch</source>
        <translation>Czy godzina własnego alarmu jest przed południem, czy po nim: naciśnij, aby przełączyć</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Hourly bell sound</source>
        <translation>Dźwięk pełnej godziny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graveyard sound</source>
        <translation>Dźwięk cmentarza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node sound</source>
        <translation>Dźwięk Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom alarm sound</source>
        <translation>Dźwięk własnego alarmu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the hourly bell sound</source>
        <translation>Odtwórz dźwięk pełnej godziny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the graveyard sound</source>
        <translation>Odtwórz dźwięk cmentarza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the Brannoch Node sound</source>
        <translation>Odtwórz dźwięk Brannoch Node</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the custom alarm sound</source>
        <translation>Odtwórz dźwięk własnego alarmu</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <location filename="../ui/Unit4Form.cpp" line="+24"/>
        <source>Alarm pictures</source>
        <translation>Obrazy alarmów</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Graveyard period</source>
        <translation>Pora cmentarza</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brannoch Node hour</source>
        <translation>Godzina Brannoch Node</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An alarm has gone off</source>
        <translation>Alarm zadzwonił</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A click takes the mark away</source>
        <translation>Kliknięcie usuwa znacznik</translation>
    </message>
</context>
</TS>
