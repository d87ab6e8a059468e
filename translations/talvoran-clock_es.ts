<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AlarmEditor</name>
    <message>
        <location filename="../panels/OwnAlarmEditor.cpp" line="+39"/>
        <source>(no group)</source>
        <translation>(sin grupo)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game &amp;time</source>
        <translation>&amp;Hora del juego</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every game day</source>
        <translation>Cada día del juego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every game hour</source>
        <translation>Cada hora del juego</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repeat</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Once: switch off after it has gone off</source>
        <translation>Una vez: desactivarla después de sonar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Choose...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Desktop alert</source>
        <translation>&amp;Alerta del escritorio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spea&amp;k its name</source>
        <translation>&amp;Decir su nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Say the alarm&apos;s name instead of playing the sound, and the name and the time left at its reminder; the sound plays when speech fails</source>
        <translation>Decir el nombre de la alarma en lugar de reproducir el sonido, y el nombre y el tiempo restante en su aviso; el sonido suena si la voz falla</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> s ahead</source>
        <translation> s antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>R&amp;eminder</source>
        <translation>A&amp;viso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;On</source>
        <translation>A&amp;ctivada</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Group</source>
        <translation>&amp;Grupo</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>New alarm</source>
        <translation>Nueva alarma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit alarm</source>
        <translation>Editar alarma</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>none</source>
        <translation>sin aviso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no group</source>
        <translation>sin grupo</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Edit %1 alarms</source>
        <translation>Editar %1 alarmas</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+11"/>
        <source>unchanged</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The game time &quot;%1&quot; is not a time of day such as 6:30 PM</source>
        <translation>La hora del juego «%1» no es una hora del día como 6:30 PM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game time &quot;%1&quot; is not a time of day such as 18:30</source>
        <translation>La hora del juego «%1» no es una hora del día como 18:30</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unchanged (they differ)</source>
        <translation>sin cambios (son distintos)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Desktop alert</source>
        <translation>Alerta del escritorio</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Real seconds ahead of the alarm: 0 (no reminder) to %1</source>
        <translation>Segundos reales antes de la alarma: de 0 (sin aviso) a %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The minute of every game hour, such as :30</source>
        <translation>El minuto de cada hora del juego, como :30</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A game time of day, such as 6:30 PM</source>
        <translation>Una hora del día del juego, como 6:30 PM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A game time of day, such as 18:30</source>
        <translation>Una hora del día del juego, como 18:30</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <location filename="../core/Countdown.cpp" line="+11"/>
        <location filename="../ui/Unit3Form.cpp" line="+91"/>
        <source>Hourly bell</source>
        <translation>Campanada</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../ui/Unit3Form.cpp" line="-59"/>
        <source>Graveyard</source>
        <translation>Cementerio</translation>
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
        <translation>Alarma propia</translation>
    </message>
    <message>
        <location filename="../panels/RemindersPanel.cpp" line="+24"/>
        <location filename="../ui/Unit3.cpp" line="+191"/>
        <source>Wave files (*.wav)|*.WAV|All files (*.*)|*.*</source>
        <translation>Archivos Wave (*.wav)|*.WAV|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../ui/Unit3.cpp" line="-153"/>
        <location filename="../ui/Unit3Form.cpp" line="+92"/>
        <source>No sound: this alarm stays silent</source>
        <translation>Sin sonido: esta alarma no suena</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
Wine prefix: %2</source>
        <translation>%1
Prefijo de Wine: %2</translation>
    </message>
    <message>
        <location filename="../ui/Unit3Form.cpp" line="-61"/>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play this sound now</source>
        <translation>Reproducir este sonido ahora</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>silent</source>
        <translation>muda</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <location filename="../ui/Overlay.cpp" line="+53"/>
        <source>See-&amp;through</source>
        <translation>&amp;Transparente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>See-&amp;through (no effect: the desktop has no compositor)</source>
        <translation>&amp;Transparente (sin efecto: el escritorio no tiene compositor)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With click-through on, the clock and its menu take no clicks, and this desktop has no tray to reach the clock from.</source>
        <translation>Con «Dejar pasar clics» activado, el reloj y su menú no reciben clics, y este escritorio no tiene bandeja desde la que llegar al reloj.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only the command talvoran-clock --click-through=off turns it off again. Turn click-through on?</source>
        <translation>Solo la orden talvoran-clock --click-through=off lo vuelve a desactivar. ¿Activar «Dejar pasar clics»?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Turn on</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location filename="../ui/Unit1.cpp" line="+178"/>
        <source>the running clock cannot read these alarms: %1</source>
        <translation>el reloj en marcha no puede leer estas alarmas: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the clock is still starting</source>
        <translation>el reloj aún se está iniciando</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>The clock was hidden when it ended last; it shows, since this desktop has no tray to show it again from.</source>
        <translation>El reloj estaba oculto la última vez que se cerró; ahora se muestra, porque este escritorio no tiene bandeja desde la que volver a mostrarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The clock was hidden when it ended last; it shows, since its tray icon is turned off ([Tray] Icon=false).</source>
        <translation>El reloj estaba oculto la última vez que se cerró; ahora se muestra, porque su icono de la bandeja está desactivado ([Tray] Icon=false).</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Preferences not saved</source>
        <translation>Preferencias no guardadas</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+164"/>
        <source>Alarms not saved</source>
        <translation>Alarmas no guardadas</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Could not save the alarms to %1: %2. The changes since the last save are lost.</source>
        <translation>No se han podido guardar las alarmas en %1: %2. Los cambios desde el último guardado se han perdido.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Could not keep the reminders given in %1 (%2)</source>
        <translation>No se han podido registrar en %1 los avisos dados (%2)</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Could not save the alarms to %1: %2.</source>
        <translation>No se han podido guardar las alarmas en %1: %2.</translation>
    </message>
    <message>
        <location filename="../ui/Unit1Form.cpp" line="+23"/>
        <source>Talvoran Time</source>
        <translation>Hora de Talvoran</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>&amp;Alarms</source>
        <translation>&amp;Alarmas</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Reminders</source>
        <translation>A&amp;visos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>M&amp;y alarms</source>
        <translation>&amp;Mis alarmas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Day</source>
        <translation>&amp;Día</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Notifications</source>
        <translation>&amp;Notificaciones</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Mute</source>
        <translation>Si&amp;lenciar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Click-through</source>
        <translation>Dejar pasar &amp;clics</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Locked</source>
        <translation>&amp;Bloqueado</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../ui/ClockTrayIcon.cpp" line="+134"/>
        <source>&amp;Show clock</source>
        <translation>Mostrar el &amp;reloj</translation>
    </message>
    <message>
        <location filename="../ui/FirstStartSearch.cpp" line="+31"/>
        <source>Skipped the Wine prefix %1 (%2): %3</source>
        <translation>Se ha omitido el prefijo de Wine %1 (%2): %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The game&apos;s sounds are in none of the Wine prefixes searched (the launchers&apos; folders of Lutris, Heroic, Bottles and Steam included): %1. The alarms stay silent until a sound is chosen in the Alarms panel; QT_LOGGING_RULES=&quot;talvoran.sounds.debug=true&quot; gives the details</source>
        <translation>Los sonidos del juego no están en ninguno de los prefijos de Wine buscados (incluidas las carpetas de los lanzadores Lutris, Heroic, Bottles y Steam): %1. Las alarmas no suenan hasta que se elija un sonido en el panel Alarmas; QT_LOGGING_RULES=&quot;talvoran.sounds.debug=true&quot; da los detalles</translation>
    </message>
    <message>
        <location filename="../vcl/X11Window.cpp" line="+36"/>
        <source>no X display is set (DISPLAY is empty): the clock needs a graphical desktop</source>
        <translation>no hay ninguna pantalla X indicada (DISPLAY está vacía): el reloj necesita un escritorio gráfico</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the X display name &quot;%1&quot; (DISPLAY) is not one of the form :0 or host:0</source>
        <translation>el nombre de pantalla X «%1» (DISPLAY) no tiene la forma :0 ni host:0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the X display %1 has no such screen</source>
        <translation>la pantalla X %1 no tiene el número de pantalla indicado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no X server runs on display %1 (DISPLAY)</source>
        <translation>no hay ningún servidor X en marcha en la pantalla %1 (DISPLAY)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the X server on display %1 refused the connection: this user may not use it (check XAUTHORITY, or xhost on the desktop)</source>
        <translation>el servidor X de la pantalla %1 ha rechazado la conexión: este usuario no tiene permiso para usarlo (revisa XAUTHORITY, o xhost en el escritorio)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot connect to the X display %1 (DISPLAY): the server does not answer or refused the connection</source>
        <translation>no se puede conectar con la pantalla X %1 (DISPLAY): el servidor no responde o ha rechazado la conexión</translation>
    </message>
    <message>
        <location line="+588"/>
        <source>this desktop does not keep windows above others; the clock may be covered.</source>
        <translation>este escritorio no mantiene ventanas por encima de las demás; el reloj puede quedar tapado.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>this desktop does not tell which window has the focus; the clock cannot follow a full-screen game and may be covered by it.</source>
        <translation>este escritorio no indica qué ventana tiene el foco; el reloj no puede seguir a un juego a pantalla completa y puede quedar tapado por él.</translation>
    </message>
    <message>
        <location filename="../app/SingleInstance.cpp" line="+287"/>
        <source>the list is larger than an alarms file may be</source>
        <translation>la lista es mayor de lo que puede ser un archivo de alarmas</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the alarms sent could not be read</source>
        <translation>no se han podido leer las alarmas enviadas</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The runtime folder %1 is not this user&apos;s alone: it is not used to find a running clock</source>
        <translation>La carpeta de ejecución %1 no es solo de este usuario: no se usa para buscar un reloj en marcha</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The folder %1 is not this user&apos;s alone: no running clock is looked for</source>
        <translation>La carpeta %1 no es solo de este usuario: no se busca ningún reloj en marcha</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot listen for later starts: %1</source>
        <translation>No se pueden atender los inicios posteriores: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the socket&apos;s path is too long</source>
        <translation>la ruta del socket es demasiado larga</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>the alarms sent could not be read: %1</source>
        <translation>no se han podido leer las alarmas enviadas: %1</translation>
    </message>
</context>
<context>
    <name>ClockFace</name>
    <message>
        <location filename="../ui/ClockFaceAccessible.cpp" line="+90"/>
        <source>Game time %1</source>
        <translation>Hora del juego %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+55"/>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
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
        <translation>Muestra la hora del día en el mundo de Talvoran en una pequeña ventana de reloj
y hace sonar sus alarmas. Sin opciones, se inicia el reloj.

  --status          muestra la hora del juego y cuándo suena cada alarma, y sale
  --status --json   lo mismo como objeto JSON, para barras de estado y scripts
  --import-alarms ARCHIVO  añade las alarmas de ARCHIVO a tus alarmas (un reloj
                    en marcha las recoge al momento); no se borra nada
  --import-alarms - lo mismo desde la entrada estándar: el JSON de una lista
                    exportada, o una línea de alarmas copiada de un chat
  --export-alarms ARCHIVO  escribe tus alarmas en ARCHIVO, para compartirlas
  --export-alarms - las escribe en la salida estándar
  --export-alarms --text [ARCHIVO|-]  las escribe como una línea de texto para
                    pegarla en un chat (en la salida estándar sin ARCHIVO)
  --click-through=off   el reloj vuelve a recibir clics (=on: los deja pasar
                    a la ventana de debajo); un reloj en marcha cambia al
                    momento; si no, el reloj se inicia así la próxima vez
  --help            muestra esta ayuda y sale
  --version         muestra la versión y sale

Los ajustes se leen de TalvoranClock.cfg como los lee el reloj, y tus alarmas de
TalvoranClock-alarms.json, a su lado; solo --import-alarms y --click-through
(TalvoranClock.ini, cuando no hay ningún reloj en marcha) cambian un archivo del
reloj. A un archivo llamado &quot;-&quot; se llega como ./-.
</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Game time %1</source>
        <translation>Hora del juego %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in %1, at %2</source>
        <translation>en %1, a las %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+12"/>
        <location line="+297"/>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <location line="-309"/>
        <location line="+7"/>
        <location line="+302"/>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>; in force for %1</source>
        <translation>; en curso, quedan %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>off (group %1 is off)</source>
        <translation>desactivado (el grupo %1 está desactivado)</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>it holds more than an alarms file may</source>
        <translation>contiene más de lo que admite un archivo de alarmas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it could not be read</source>
        <translation>no se ha podido leer</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not imported: %2</source>
        <translation>no se ha importado %1: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>nothing is imported: could not write %1 (%2); the file is left as it was</source>
        <translation>no se importa nada: no se ha podido escribir %1 (%2); el archivo se queda como estaba</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the running clock stopped before it answered; its list shows whether the alarms were added</source>
        <translation>el reloj en marcha se ha cerrado antes de responder; su lista muestra si se han añadido las alarmas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the running clock did not answer; nothing is imported</source>
        <translation>el reloj en marcha no ha respondido; no se importa nada</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 cannot be read: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>nothing is exported: standard output could not be written</source>
        <translation>no se exporta nada: no se ha podido escribir en la salida estándar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>nothing is exported: could not write %1 (%2)</source>
        <translation>no se exporta nada: no se ha podido escribir %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n alarm(s) exported to %1</source>
        <translation>
            <numerusform>%n alarma exportada a %1</numerusform>
            <numerusform>%n alarmas exportadas a %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No clock is running: click-through is %1 when it starts</source>
        <translation>No hay ningún reloj en marcha: «Dejar pasar clics» estará %1 al iniciarse</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the running clock kept click-through on</source>
        <translation>el reloj en marcha ha mantenido «Dejar pasar clics» activado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the running clock kept click-through off</source>
        <translation>el reloj en marcha ha mantenido «Dejar pasar clics» desactivado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click-through is %1 in the running clock</source>
        <translation>«Dejar pasar clics» está %1 en el reloj en marcha</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the running clock did not answer; click-through is unchanged</source>
        <translation>el reloj en marcha no ha respondido; «Dejar pasar clics» sigue igual</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 takes =on or =off and no other option</source>
        <translation>%1 admite =on o =off y ninguna otra opción</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+24"/>
        <location line="+9"/>
        <source>Try &apos;%1 --help&apos; for more.</source>
        <translation>Prueba &apos;%1 --help&apos; para más información.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1 takes one file (or - for the standard input) and no other option</source>
        <translation>%1 admite un archivo (o - para la entrada estándar) y ninguna otra opción</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 takes one file (or - for the standard output) and no other option but --text</source>
        <translation>%1 admite un archivo (o - para la salida estándar) y ninguna otra opción salvo --text</translation>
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
        <translation>%1 en %2, a las %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: never</source>
        <translation>%1: nunca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (silent)</source>
        <translation> (sin sonido)</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <location filename="../core/TickAdditions.cpp" line="+92"/>
        <source>+%n more</source>
        <translation>
            <numerusform>+%n más</numerusform>
            <numerusform>+%n más</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Graveyard period: %1 left</source>
        <translation>Periodo del cementerio: quedan %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brannoch Node hour: %1 left</source>
        <translation>Hora de Brannoch Node: quedan %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Silent: no sound; choose one in the Alarms panel (Sound)</source>
        <translation>Sin sonido: elige uno en el panel Alarmas (Sonido)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No alarm is switched on</source>
        <translation>No hay ninguna alarma activada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system clock is not synchronised: alarms may come early or late</source>
        <translation>El reloj del sistema no está sincronizado: las alarmas pueden sonar antes o después de tiempo</translation>
    </message>
    <message>
        <location filename="../core/TickAdditions.cpp" line="+300"/>
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
</context>
<context>
    <name>DayBand</name>
    <message>
        <location filename="../core/DayBand.cpp" line="+39"/>
        <source>in %1</source>
        <translation>en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Graveyard period</source>
        <translation>Periodo del cementerio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node hour</source>
        <translation>Hora de Brannoch Node</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1
Game time %2
Local time %3
%4</source>
        <translation>%1
Hora del juego %2
Hora local %3
%4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>
Game time until %1
Local time until %2</source>
        <translation>
Hora del juego hasta las %1
Hora local hasta las %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Game time %1 to %2
Local time %3 to %4</source>
        <translation>
Hora del juego de %1 a %2
Hora local de %3 a %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
Now, %1 left</source>
        <translation>
Ahora, quedan %1</translation>
    </message>
    <message>
        <location filename="../panels/DayBandPanel.cpp" line="+447"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
</context>
<context>
    <name>DayBandPanel</name>
    <message>
        <location line="+6"/>
        <source>Day band</source>
        <translation>Franja del día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The next game day from now: the game hours, the graveyard period, the node hour and a mark for each alarm that is on</source>
        <translation>El próximo día del juego a partir de ahora: las horas del juego, el periodo del cementerio, la hora de Brannoch Node y una marca por cada alarma activada</translation>
    </message>
</context>
<context>
    <name>MyAlarms</name>
    <message>
        <location filename="../panels/OwnAlarmsFind.cpp" line="+100"/>
        <source>Find by name or group (Ctrl+F)</source>
        <translation>Buscar por nombre o grupo (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the alarms whose name or group holds every word typed; Escape empties it</source>
        <translation>Muestra las alarmas cuyo nombre o grupo contiene todas las palabras escritas; Esc lo vacía</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy alarms as one line of text to paste into a chat (Ctrl+C copies the selected ones)</source>
        <translation>Copiar las alarmas como una línea de texto para pegarla en un chat (Ctrl+C copia las seleccionadas)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add the alarms of a line or a list copied to the clipboard; nothing is removed (Ctrl+V)</source>
        <translation>Añadir las alarmas de una línea o una lista copiada en el portapapeles; no se quita nada (Ctrl+V)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The selected alarms</source>
        <translation>Las alarmas seleccionadas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 shown alarms</source>
        <translation>Las %1 alarmas mostradas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole list</source>
        <translation>Toda la lista</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Group &quot;%1&quot;</source>
        <translation>Grupo «%1»</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Nothing was copied: no alarm is shown.</source>
        <translation>No se ha copiado nada: no se muestra ninguna alarma.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Copied %n alarm(s) as a line of %1 characters: paste it into a chat, or into another clock&apos;s list with Paste (Ctrl+V).</source>
        <translation>
            <numerusform>Se ha copiado %n alarma como una línea de %1 caracteres: pégala en un chat, o en la lista de otro reloj con Pegar (Ctrl+V).</numerusform>
            <numerusform>Se han copiado %n alarmas como una línea de %1 caracteres: pégala en un chat, o en la lista de otro reloj con Pegar (Ctrl+V).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Nothing was pasted: %1.</source>
        <translation>No se ha pegado nada: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Pasted %n alarm(s)</source>
        <translation>
            <numerusform>Se ha pegado %n alarma</numerusform>
            <numerusform>Se han pegado %n alarmas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source> %n sound is not on this computer: its alarm plays the default sound.</source>
        <translation>
            <numerusform> %n sonido no está en este equipo: su alarma usa el sonido estándar.</numerusform>
            <numerusform> %n sonidos no están en este equipo: sus alarmas usan el sonido estándar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source> %n sounds are not on this computer: those alarms play the default sound.</source>
        <translation>
            <numerusform> %n sonido no está en este equipo: su alarma usa el sonido estándar.</numerusform>
            <numerusform> %n sonidos no están en este equipo: esas alarmas usan el sonido estándar.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The filter may hide some of them.</source>
        <translation> Puede que el filtro oculte algunas.</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanel.cpp" line="+35"/>
        <source>Alarm lists (*.json)|*.json|All files (*.*)|*.*</source>
        <translation>Listas de alarmas (*.json)|*.json|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (copy)</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Undo: %1 (Ctrl+Z)</source>
        <translation>Deshacer: %1 (Ctrl+Z)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source> and %n group(s)</source>
        <translation>
            <numerusform> y %n grupo</numerusform>
            <numerusform> y %n grupos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n was there already</source>
        <translation>
            <numerusform>; %n ya estaba</numerusform>
            <numerusform>; %n ya estaban</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; %n were there already</source>
        <translation>
            <numerusform>; %n ya estaba</numerusform>
            <numerusform>; %n ya estaban</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, but not saved: %1</source>
        <translation>, pero no se han guardado: %1</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The alarms could not be saved: %1</source>
        <translation>No se han podido guardar las alarmas: %1</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>%1 Not saved: %2.</source>
        <translation>%1 Sin guardar: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Undone: %1.</source>
        <translation>Deshecho: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="+143"/>
        <source>Nothing to undo</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The alarm was not added</source>
        <translation>No se ha añadido la alarma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add &quot;%1&quot;</source>
        <translation>Añadir «%1»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Added &quot;%1&quot;; the filter hides it.</source>
        <translation>Se ha añadido «%1»; el filtro la oculta.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was changed: the values do not suit every alarm chosen</source>
        <translation>No se ha cambiado nada: los valores no sirven para todas las alarmas elegidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit &quot;%1&quot;</source>
        <translation>Editar «%1»</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Edit %n alarm(s)</source>
        <translation>
            <numerusform>Editar %n alarma</numerusform>
            <numerusform>Editar %n alarmas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>Duplicate %n alarm(s)</source>
        <translation>
            <numerusform>Duplicar %n alarma</numerusform>
            <numerusform>Duplicar %n alarmas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete &quot;%1&quot;</source>
        <translation>Borrar «%1»</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Delete %n alarm(s)</source>
        <translation>
            <numerusform>Borrar %n alarma</numerusform>
            <numerusform>Borrar %n alarmas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Deleted &quot;%1&quot;. Undo (Ctrl+Z) brings it back.</source>
        <translation>Se ha borrado «%1». Deshacer (Ctrl+Z) la recupera.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Deleted %n alarm(s). Undo (Ctrl+Z) brings them back.</source>
        <translation>
            <numerusform>Se ha borrado %n alarma. Deshacer (Ctrl+Z) la recupera.</numerusform>
            <numerusform>Se han borrado %n alarmas. Deshacer (Ctrl+Z) las recupera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>Switch off %n alarm(s)</source>
        <translation>
            <numerusform>Desactivar %n alarma</numerusform>
            <numerusform>Desactivar %n alarmas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Switch on %n alarm(s)</source>
        <translation>
            <numerusform>Activar %n alarma</numerusform>
            <numerusform>Activar %n alarmas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wave files (*.wav)|*.WAV|All files (*.*)|*.*</source>
        <translation>Archivos Wave (*.wav)|*.WAV|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm sound</source>
        <translation>Sonido de la alarma</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import alarms</source>
        <translation>Importar alarmas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing was imported: %1</source>
        <translation>No se ha importado nada: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Imported %n alarm(s)</source>
        <translation>
            <numerusform>Se ha importado %n alarma</numerusform>
            <numerusform>Se han importado %n alarmas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Sound file missing: %1 (the desktop&apos;s alarm sound plays until it is put there).</source>
        <translation> Falta el archivo de sonido %1 (suena el sonido de alarma del escritorio hasta que se coloque en su sitio).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Sound files missing: %1 (the desktop&apos;s alarm sound plays until they are put there).</source>
        <translation> Faltan los archivos de sonido %1 (suena el sonido de alarma del escritorio hasta que se coloquen en su sitio).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Export alarms</source>
        <translation>Exportar alarmas</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not exported: %1</source>
        <translation>No se ha exportado: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Exported %n alarm(s) to %1</source>
        <translation>
            <numerusform>Se ha exportado %n alarma a %1</numerusform>
            <numerusform>Se han exportado %n alarmas a %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="-59"/>
        <source>My alarms</source>
        <translation>Mis alarmas</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A new alarm, with the last one&apos;s sound, lead and group (Ctrl+N)</source>
        <translation>Una alarma nueva, con el sonido, la antelación y el grupo de la última (Ctrl+N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the selected alarms (Enter)</source>
        <translation>Editar las alarmas seleccionadas (Intro)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;uplicate</source>
        <translation>&amp;Duplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A copy of each selected alarm (Ctrl+D)</source>
        <translation>Una copia de cada alarma seleccionada (Ctrl+D)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>De&amp;lete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected alarms (Delete); Undo brings them back</source>
        <translation>Borrar las alarmas seleccionadas (Supr); Deshacer las recupera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;ndo</source>
        <translation>Des&amp;hacer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the alarms of a file; nothing is removed</source>
        <translation>Añadir las alarmas de un archivo; no se quita nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the whole list, a group or the selected alarms</source>
        <translation>Guardar toda la lista, un grupo o las alarmas seleccionadas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Groups:</source>
        <translation>&amp;Grupos:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A group&apos;s alarms go off only while it is checked (Space switches it)</source>
        <translation>Las alarmas de un grupo solo suenan mientras está marcado (Espacio lo cambia)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The %1 shown alarms...</source>
        <translation>Las %1 alarmas mostradas...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole list...</source>
        <translation>Toda la lista...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The selected alarms...</source>
        <translation>Las alarmas seleccionadas...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Group &quot;%1&quot;...</source>
        <translation>Grupo «%1»...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Switch group &quot;%1&quot; on</source>
        <translation>Activar el grupo «%1»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch group &quot;%1&quot; off</source>
        <translation>Desactivar el grupo «%1»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Switch on</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Switch off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsTable.cpp" line="+122"/>
        <source>Its group &quot;%1&quot; is off: it stays silent until the group is on</source>
        <translation>Su grupo «%1» está desactivado: no suena hasta que se active el grupo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Switched off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound file missing: %1; the desktop&apos;s alarm sound plays instead</source>
        <translation>Falta el archivo de sonido %1; en su lugar suena el sonido de alarma del escritorio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the desktop&apos;s alert</source>
        <translation>la alerta del escritorio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Says its name; when speech fails, sound: %1</source>
        <translation>Dice su nombre; si la voz falla, sonido: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound: %1</source>
        <translation>Sonido: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>hourly</source>
        <translation>horaria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>daily</source>
        <translation>diaria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, once</source>
        <translation>, 1 vez</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (off)</source>
        <translation>%1 (desactivado)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>group off</source>
        <translation>grupo desactivado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>off</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>On</source>
        <translation>Act.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <translation>Repetición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message numerus="yes">
        <location filename="../core/TickAdditions.cpp" line="-371"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>at %1, in %2</source>
        <translation>a las %1, en %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game time %1</source>
        <translation>Hora del juego %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
Its sound file %1 is missing: the desktop&apos;s alarm sound played instead.</source>
        <translation>
Falta su archivo de sonido %1: en su lugar ha sonado el sonido de alarma del escritorio.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> in %1</source>
        <translation> en %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (sound file %1 missing)</source>
        <translation> (falta el archivo de sonido %1)</translation>
    </message>
    <message>
        <location filename="../notifications/DesktopNotifications.cpp" line="+73"/>
        <source>no session bus: %1</source>
        <translation>no hay bus de sesión: %1</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Desktop notifications are not shown:</source>
        <translation>Las notificaciones del escritorio no se muestran:</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../ui/Unit2.cpp" line="+118"/>
        <source>See-through: the clock and its strip at this opacity, 20 to 100 %</source>
        <translation>Transparente: el reloj y su barra con esta opacidad, de 20 a 100 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>See-through: No effect here: the desktop has no compositor</source>
        <translation>Transparente: aquí no tiene efecto: el escritorio no tiene compositor</translation>
    </message>
    <message>
        <location filename="../ui/Unit2Form.cpp" line="+26"/>
        <source>Time adjustment</source>
        <translation>Ajuste de hora</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Swap Day/Night</source>
        <translation>Invertir día/noche</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>AM/PM display</source>
        <translation>Mostrar AM/PM</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The clock&apos;s background colour. Every window the clock opens takes it, with text that reads on it; only the fields and buttons of Options and Alarms keep the desktop&apos;s colours.</source>
        <translation>El color de fondo del reloj. Todas las ventanas que abre el reloj lo usan, con un texto que se lee bien sobre él; solo los campos y botones de Opciones y Alarmas conservan los colores del escritorio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The clock&apos;s text colour. Every window the clock opens takes it where it reads on the background, else black or white.</source>
        <translation>El color del texto del reloj. Todas las ventanas que abre el reloj lo usan donde se lee bien sobre el fondo; si no, negro o blanco.</translation>
    </message>
</context>
<context>
    <name>OwnAlarms</name>
    <message>
        <location filename="../core/OwnAlarms.cpp" line="+96"/>
        <source>the name is not valid UTF-8 text</source>
        <translation>el nombre no es texto UTF-8 válido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name must have 1 to %1 characters</source>
        <translation>el nombre debe tener de 1 a %1 caracteres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the time is not a game time from 0:00 to 23:59</source>
        <translation>la hora no es una hora del juego de 0:00 a 23:59</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the lead must be 0 to %1 seconds for an hourly alarm</source>
        <translation>la antelación debe ser de 0 a %1 segundos en una alarma de cada hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the lead must be 0 to %1 seconds for a daily alarm</source>
        <translation>la antelación debe ser de 0 a %1 segundos en una alarma de cada día</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the group&apos;s name must be text of at most %1 characters</source>
        <translation>el nombre del grupo debe ser un texto de %1 caracteres como máximo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the group&apos;s name is blank</source>
        <translation>el nombre del grupo está vacío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sound&apos;s path is not valid UTF-8 text</source>
        <translation>la ruta del sonido no es texto UTF-8 válido</translation>
    </message>
</context>
<context>
    <name>OwnAlarmsPanel</name>
    <message>
        <location filename="../panels/OwnAlarmsFind.cpp" line="-151"/>
        <source>Find alarms</source>
        <translation>Buscar alarmas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty the search</source>
        <translation>Vaciar la búsqueda</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How many alarms the search finds</source>
        <translation>Cuántas alarmas encuentra la búsqueda</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="-153"/>
        <source>My alarms</source>
        <translation>Mis alarmas</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The alarms</source>
        <translation>Las alarmas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space switches the selected alarms on or off, Enter edits them, Delete deletes them</source>
        <translation>Espacio activa o desactiva las alarmas seleccionadas, Intro las edita, Supr las borra</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>What the last action did</source>
        <translation>Lo que hizo la última acción</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <location filename="../preferences/ClockPreferences.cpp" line="+84"/>
        <source>%1: [%2] %3=%4 is not %5; using %6</source>
        <translation>%1: [%2] %3=%4 no es %5; se usa %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ignored %1 (larger than 1 MiB): the clock uses its default preferences and leaves the file as it is</source>
        <translation>Se ha ignorado %1 (mayor de 1 MiB): el reloj usa sus preferencias predeterminadas y deja el archivo como está</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ignored %1 (%2)</source>
        <translation>Se ha ignorado %1 (%2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a whole number from 0 to %1</source>
        <translation>un número entero de 0 a %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 (no reminder)</source>
        <translation>0 (sin aviso)</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+12"/>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a whole number from %1 to %2</source>
        <translation>un número entero de %1 a %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>low, normal or critical</source>
        <translation>low, normal o critical</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>1, 1.25, 1.5, 2 or 3</source>
        <translation>1, 1.25, 1.5, 2 o 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the desktop&apos;s scale</source>
        <translation>la escala del escritorio</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Could not write %1 (%2): the changed preferences are lost and the file is left as it was.</source>
        <translation>No se ha podido escribir %1 (%2): los cambios de las preferencias se pierden y el archivo se queda como estaba.</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <location filename="../panels/RemindersPanel.cpp" line="-2"/>
        <source>Desktop&apos;s voice</source>
        <translation>Voz del escritorio</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Desktop sound</source>
        <translation>Sonido del escritorio</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Hide speech</source>
        <translation>Ocultar voz</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../panels/RemindersPanelForm.cpp" line="+104"/>
        <source>Speech...</source>
        <translation>Voz...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No speech: the sound plays</source>
        <translation>Sin voz: solo sonido</translation>
    </message>
    <message>
        <location filename="../panels/RemindersPanelForm.cpp" line="-81"/>
        <source>Reminders</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Seconds ahead</source>
        <translation>Segundos antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hourly bell</source>
        <translation>Campanada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graveyard</source>
        <translation>Cementerio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node</source>
        <translation>Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Alarm</source>
        <translation>Alarma propia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Seconds ahead of the alarm: 0 (no reminder) to %1</source>
        <translation>Segundos antes de la alarma: de 0 (sin aviso) a %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Default</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Say Hourly bell</source>
        <translation>Campanada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Graveyard</source>
        <translation>Cementerio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Brannoch Node</source>
        <translation>Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Custom Alarm</source>
        <translation>Alarma propia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say reminders</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Said aloud instead of its sound, which plays when speech fails</source>
        <translation>Se dice en voz alta en lugar de su sonido, que suena si la voz falla</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The voice</source>
        <translation>La voz</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Rate</source>
        <translation>Vel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speaking rate: -%1 (slowest) to %1 (fastest), 0 = the voice&apos;s own</source>
        <translation>Velocidad de la voz: de -%1 (la más lenta) a %1 (la más rápida), 0 = la propia de la voz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vol.</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Volume: 0 to %1 %</source>
        <translation>Volumen: de 0 a %1 %</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Say it</source>
        <translation>Probar</translation>
    </message>
</context>
<context>
    <name>RemindersPanel</name>
    <message>
        <location line="-114"/>
        <source>Hourly bell reminder, seconds ahead</source>
        <translation>Aviso de la campanada, segundos antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graveyard reminder, seconds ahead</source>
        <translation>Aviso del cementerio, segundos antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brannoch Node reminder, seconds ahead</source>
        <translation>Aviso de Brannoch Node, segundos antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom Alarm reminder, seconds ahead</source>
        <translation>Aviso de la alarma propia, segundos antes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reminder sound</source>
        <translation>Sonido de los avisos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Desktop sound for reminders</source>
        <translation>Sonido del escritorio para los avisos</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Speaking rate</source>
        <translation>Velocidad de la voz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Speech volume</source>
        <translation>Volumen de la voz</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <location filename="../core/SpokenWarnings.cpp" line="+9"/>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 now</source>
        <translation>%1 ahora</translation>
    </message>
    <message>
        <location filename="../speech/Speech.cpp" line="+39"/>
        <source>the speech service does not answer</source>
        <translation>el servicio de voz no responde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the speech did not start within 2 seconds</source>
        <translation>la voz no ha empezado en 2 segundos</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>%1 is no speech module</source>
        <translation>%1 no es un módulo de voz</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the speech module is not installed</source>
        <translation>el módulo de voz no está instalado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the speech module is not installed (%1)</source>
        <translation>el módulo de voz no está instalado (%1)</translation>
    </message>
    <message>
        <location filename="../speech/TextToSpeechEngine.cpp" line="+55"/>
        <source>no text-to-speech engine is installed</source>
        <translation>no hay ningún motor de síntesis de voz instalado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no text-to-speech engine works (%1)</source>
        <translation>no funciona ningún motor de síntesis de voz (%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the speech did not end</source>
        <translation>la voz no ha terminado</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>it reports an error</source>
        <translation>informa de un error</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>the voice %1 failed: %2</source>
        <translation>la voz %1 ha fallado: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the speech engine ended without saying it</source>
        <translation>el motor de voz ha terminado sin decirlo</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/Unit1Form.cpp" line="+8"/>
        <source>The clock: the Menu key or Shift+F10 opens its menu</source>
        <translation>El reloj: la tecla Menú o Mayús+F10 abre su menú</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../ui/Unit2Form.cpp" line="-102"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Time adjustment, hours</source>
        <translation>Ajuste de hora, horas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time adjustment, minutes</source>
        <translation>Ajuste de hora, minutos</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Window colour</source>
        <translation>Color de la ventana</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>See-through</source>
        <translation>Transparencia</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../ui/Unit3Form.cpp" line="-118"/>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Custom alarm, hour</source>
        <translation>Alarma propia, hora</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Custom alarm, minute</source>
        <translation>Alarma propia, minuto</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Whether the custom alarm&apos;s hour is before or after noon: press to switch</source>
        <translation>Si la hora de la alarma propia es antes o después del mediodía: pulsa para cambiarlo</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Hourly bell sound</source>
        <translation>Sonido de la campanada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graveyard sound</source>
        <translation>Sonido del cementerio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node sound</source>
        <translation>Sonido de Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom alarm sound</source>
        <translation>Sonido de la alarma propia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the hourly bell sound</source>
        <translation>Reproducir el sonido de la campanada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the graveyard sound</source>
        <translation>Reproducir el sonido del cementerio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the Brannoch Node sound</source>
        <translation>Reproducir el sonido de Brannoch Node</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the custom alarm sound</source>
        <translation>Reproducir el sonido de la alarma propia</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <location filename="../ui/Unit4Form.cpp" line="+24"/>
        <source>Alarm pictures</source>
        <translation>Imágenes de las alarmas</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Graveyard period</source>
        <translation>Periodo del cementerio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brannoch Node hour</source>
        <translation>Hora de Brannoch Node</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An alarm has gone off</source>
        <translation>Ha sonado una alarma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A click takes the mark away</source>
        <translation>Un clic quita la marca</translation>
    </message>
</context>
</TS>
