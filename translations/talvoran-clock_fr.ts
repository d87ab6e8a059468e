<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AlarmEditor</name>
    <message>
        <location filename="../panels/OwnAlarmEditor.cpp" line="+39"/>
        <source>(no group)</source>
        <translation>(aucun groupe)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game &amp;time</source>
        <translation>&amp;Heure du jeu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every game day</source>
        <translation>Chaque jour du jeu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every game hour</source>
        <translation>Chaque heure du jeu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repeat</source>
        <translation>&amp;Répétition</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Once: switch off after it has gone off</source>
        <translation>Une fois&#xa0;: désactiver après la sonnerie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Choose...</source>
        <translation>&amp;Choisir...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Desktop alert</source>
        <translation>Alerte du &amp;bureau</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spea&amp;k its name</source>
        <translation>&amp;Dire son nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Say the alarm&apos;s name instead of playing the sound, and the name and the time left at its reminder; the sound plays when speech fails</source>
        <translation>Dire le nom de l&apos;alarme au lieu de jouer le son, et au rappel le nom et le temps restant&#xa0;; le son est joué si la voix échoue</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> s ahead</source>
        <translation> s avant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>R&amp;eminder</source>
        <translation>Ra&amp;ppel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;On</source>
        <translation>&amp;Activée</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Group</source>
        <translation>&amp;Groupe</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>New alarm</source>
        <translation>Nouvelle alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit alarm</source>
        <translation>Modifier l&apos;alarme</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no group</source>
        <translation>aucun groupe</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Edit %1 alarms</source>
        <translation>Modifier %1 alarmes</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+11"/>
        <source>unchanged</source>
        <translation>inchangé</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The game time &quot;%1&quot; is not a time of day such as 6:30 PM</source>
        <translation>L&apos;heure du jeu «&#xa0;%1&#xa0;» n&apos;est pas une heure de la journée comme 6:30 PM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game time &quot;%1&quot; is not a time of day such as 18:30</source>
        <translation>L&apos;heure du jeu «&#xa0;%1&#xa0;» n&apos;est pas une heure de la journée comme 18:30</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unchanged (they differ)</source>
        <translation>inchangé (différents)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Desktop alert</source>
        <translation>Alerte du bureau</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Real seconds ahead of the alarm: 0 (no reminder) to %1</source>
        <translation>Secondes réelles avant l&apos;alarme&#xa0;: de 0 (pas de rappel) à %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The minute of every game hour, such as :30</source>
        <translation>La minute de chaque heure du jeu, par exemple :30</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A game time of day, such as 6:30 PM</source>
        <translation>Une heure du jeu, par exemple 6:30 PM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A game time of day, such as 18:30</source>
        <translation>Une heure du jeu, par exemple 18:30</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <location filename="../core/Countdown.cpp" line="+11"/>
        <location filename="../ui/Unit3Form.cpp" line="+91"/>
        <source>Hourly bell</source>
        <translation>Carillon horaire</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../ui/Unit3Form.cpp" line="-59"/>
        <source>Graveyard</source>
        <translation>Cimetière</translation>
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
        <translation>Alarme perso</translation>
    </message>
    <message>
        <location filename="../panels/RemindersPanel.cpp" line="+24"/>
        <location filename="../ui/Unit3.cpp" line="+191"/>
        <source>Wave files (*.wav)|*.WAV|All files (*.*)|*.*</source>
        <translation>Fichiers Wave (*.wav)|*.WAV|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../ui/Unit3.cpp" line="-153"/>
        <location filename="../ui/Unit3Form.cpp" line="+92"/>
        <source>No sound: this alarm stays silent</source>
        <translation>Aucun son&#xa0;: cette alarme reste muette</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
Wine prefix: %2</source>
        <translation>%1
Préfixe Wine&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../ui/Unit3Form.cpp" line="-61"/>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play this sound now</source>
        <translation>Jouer ce son maintenant</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>silent</source>
        <translation>muette</translation>
    </message>
</context>
<context>
    <name>Clock</name>
    <message>
        <location filename="../ui/Overlay.cpp" line="+53"/>
        <source>See-&amp;through</source>
        <translation>&amp;Transparence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>See-&amp;through (no effect: the desktop has no compositor)</source>
        <translation>&amp;Transparence (sans effet&#xa0;: le bureau n&apos;a pas de compositeur)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With click-through on, the clock and its menu take no clicks, and this desktop has no tray to reach the clock from.</source>
        <translation>Avec le passage des clics, l&apos;horloge et son menu ne reçoivent plus aucun clic, et ce bureau n&apos;a pas de zone de notification d&apos;où atteindre l&apos;horloge.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only the command talvoran-clock --click-through=off turns it off again. Turn click-through on?</source>
        <translation>Seule la commande talvoran-clock --click-through=off le désactive ensuite. Activer le passage des clics&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Turn on</source>
        <translation>Activer</translation>
    </message>
    <message>
        <location filename="../ui/Unit1.cpp" line="+178"/>
        <source>the running clock cannot read these alarms: %1</source>
        <translation>l&apos;horloge en cours ne peut pas lire ces alarmes&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the clock is still starting</source>
        <translation>l&apos;horloge est encore en train de démarrer</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>The clock was hidden when it ended last; it shows, since this desktop has no tray to show it again from.</source>
        <translation>L&apos;horloge était masquée à sa dernière fermeture&#xa0;; elle s&apos;affiche, car ce bureau n&apos;a pas de zone de notification d&apos;où l&apos;afficher de nouveau.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The clock was hidden when it ended last; it shows, since its tray icon is turned off ([Tray] Icon=false).</source>
        <translation>L&apos;horloge était masquée à sa dernière fermeture&#xa0;; elle s&apos;affiche, car son icône dans la zone de notification est désactivée ([Tray] Icon=false).</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Preferences not saved</source>
        <translation>Préférences non enregistrées</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+164"/>
        <source>Alarms not saved</source>
        <translation>Alarmes non enregistrées</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Could not save the alarms to %1: %2. The changes since the last save are lost.</source>
        <translation>Impossible d&apos;enregistrer les alarmes dans %1&#xa0;: %2. Les modifications depuis le dernier enregistrement sont perdues.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Could not keep the reminders given in %1 (%2)</source>
        <translation>Impossible de noter dans %1 les rappels déjà donnés (%2)</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Could not save the alarms to %1: %2.</source>
        <translation>Impossible d&apos;enregistrer les alarmes dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location filename="../ui/Unit1Form.cpp" line="+23"/>
        <source>Talvoran Time</source>
        <translation>Heure de Talvoran</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>&amp;Alarms</source>
        <translation>&amp;Alarmes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Reminders</source>
        <translation>&amp;Rappels</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>M&amp;y alarms</source>
        <translation>&amp;Mes alarmes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Day</source>
        <translation>&amp;Jour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Notifications</source>
        <translation>&amp;Notifications</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Mute</source>
        <translation>&amp;Sourdine</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Click-through</source>
        <translation>&amp;Passage des clics</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Locked</source>
        <translation>&amp;Verrouillée</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../ui/ClockTrayIcon.cpp" line="+134"/>
        <source>&amp;Show clock</source>
        <translation>Afficher l&apos;&amp;horloge</translation>
    </message>
    <message>
        <location filename="../ui/FirstStartSearch.cpp" line="+31"/>
        <source>Skipped the Wine prefix %1 (%2): %3</source>
        <translation>Préfixe Wine %1 ignoré (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The game&apos;s sounds are in none of the Wine prefixes searched (the launchers&apos; folders of Lutris, Heroic, Bottles and Steam included): %1. The alarms stay silent until a sound is chosen in the Alarms panel; QT_LOGGING_RULES=&quot;talvoran.sounds.debug=true&quot; gives the details</source>
        <translation>Les sons du jeu ne se trouvent dans aucun des préfixes Wine parcourus (dossiers des lanceurs Lutris, Heroic, Bottles et Steam compris)&#xa0;: %1. Les alarmes restent muettes tant qu&apos;aucun son n&apos;est choisi dans le panneau Alarmes&#xa0;; QT_LOGGING_RULES=&quot;talvoran.sounds.debug=true&quot; donne les détails</translation>
    </message>
    <message>
        <location filename="../vcl/X11Window.cpp" line="+36"/>
        <source>no X display is set (DISPLAY is empty): the clock needs a graphical desktop</source>
        <translation>aucun affichage X n&apos;est défini (DISPLAY est vide)&#xa0;: l&apos;horloge a besoin d&apos;un bureau graphique</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the X display name &quot;%1&quot; (DISPLAY) is not one of the form :0 or host:0</source>
        <translation>le nom d&apos;affichage X «&#xa0;%1&#xa0;» (DISPLAY) n&apos;a pas la forme :0 ou hôte:0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the X display %1 has no such screen</source>
        <translation>l&apos;affichage X %1 n&apos;a pas d&apos;écran de ce numéro</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no X server runs on display %1 (DISPLAY)</source>
        <translation>aucun serveur X ne tourne sur l&apos;affichage %1 (DISPLAY)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the X server on display %1 refused the connection: this user may not use it (check XAUTHORITY, or xhost on the desktop)</source>
        <translation>le serveur X de l&apos;affichage %1 a refusé la connexion&#xa0;: cet utilisateur n&apos;a pas le droit de s&apos;en servir (vérifiez XAUTHORITY, ou xhost sur le bureau)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot connect to the X display %1 (DISPLAY): the server does not answer or refused the connection</source>
        <translation>impossible de se connecter à l&apos;affichage X %1 (DISPLAY)&#xa0;: le serveur ne répond pas ou a refusé la connexion</translation>
    </message>
    <message>
        <location line="+588"/>
        <source>this desktop does not keep windows above others; the clock may be covered.</source>
        <translation>ce bureau ne maintient pas les fenêtres au-dessus des autres&#xa0;; l&apos;horloge peut être recouverte.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>this desktop does not tell which window has the focus; the clock cannot follow a full-screen game and may be covered by it.</source>
        <translation>ce bureau n&apos;indique pas quelle fenêtre a le focus&#xa0;; l&apos;horloge ne peut pas suivre un jeu en plein écran et peut être recouverte par lui.</translation>
    </message>
    <message>
        <location filename="../app/SingleInstance.cpp" line="+287"/>
        <source>the list is larger than an alarms file may be</source>
        <translation>la liste dépasse la taille permise pour un fichier d&apos;alarmes</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the alarms sent could not be read</source>
        <translation>les alarmes envoyées n&apos;ont pas pu être lues</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The runtime folder %1 is not this user&apos;s alone: it is not used to find a running clock</source>
        <translation>Le dossier d&apos;exécution %1 n&apos;appartient pas à cet utilisateur seul&#xa0;: il ne sert pas à trouver une horloge en cours</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The folder %1 is not this user&apos;s alone: no running clock is looked for</source>
        <translation>Le dossier %1 n&apos;appartient pas à cet utilisateur seul&#xa0;: aucune horloge en cours n&apos;est recherchée</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot listen for later starts: %1</source>
        <translation>Impossible d&apos;écouter les démarrages suivants&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the socket&apos;s path is too long</source>
        <translation>le chemin du socket est trop long</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>the alarms sent could not be read: %1</source>
        <translation>les alarmes envoyées n&apos;ont pas pu être lues&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ClockFace</name>
    <message>
        <location filename="../ui/ClockFaceAccessible.cpp" line="+90"/>
        <source>Game time %1</source>
        <translation>Heure du jeu %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/CommandLine.cpp" line="+55"/>
        <source>Usage: %1</source>
        <translation>Usage&#xa0;: %1</translation>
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
        <translation>Affiche l&apos;heure du jour dans le monde de Talvoran dans une petite fenêtre
d&apos;horloge et fait sonner ses alarmes. Sans option, l&apos;horloge démarre.

  --status          affiche l&apos;heure du jeu et la prochaine sonnerie de chaque
                    alarme, puis quitte
  --status --json   la même chose en un objet JSON, pour les barres d&apos;état et
                    les scripts
  --import-alarms FILE  ajoute les alarmes de FILE à vos propres alarmes (une
                    horloge en cours les reprend aussitôt)&#xa0;; rien n&apos;est
                    supprimé
  --import-alarms - la même chose depuis l&apos;entrée standard&#xa0;: le JSON d&apos;une
                    liste exportée, ou une ligne d&apos;alarmes copiée d&apos;un chat
  --export-alarms FILE  écrit vos propres alarmes dans FILE, pour les partager
  --export-alarms - les écrit sur la sortie standard
  --export-alarms --text [FILE|-]  les écrit en une ligne de texte à coller
                    dans un chat (sur la sortie standard sans FILE)
  --click-through=off   l&apos;horloge reçoit de nouveau les clics (=on&#xa0;: les
                    laisse passer à la fenêtre du dessous)&#xa0;; une horloge en
                    cours bascule aussitôt, sinon l&apos;horloge démarrera ainsi
  --help            affiche cette aide et quitte
  --version         affiche la version et quitte

Les réglages sont lus dans TalvoranClock.cfg comme l&apos;horloge les lit, vos
propres alarmes dans TalvoranClock-alarms.json à côté&#xa0;; seuls --import-alarms
et --click-through (TalvoranClock.ini, quand aucune horloge ne tourne)
modifient un fichier de l&apos;horloge. Un fichier nommé «&#xa0;-&#xa0;» s&apos;atteint par ./-.
</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Game time %1</source>
        <translation>Heure du jeu %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in %1, at %2</source>
        <translation>dans %1, à %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+12"/>
        <location line="+297"/>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <location line="-309"/>
        <location line="+7"/>
        <location line="+302"/>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>; in force for %1</source>
        <translation>&#xa0;; en cours encore %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>off (group %1 is off)</source>
        <translation>désactivé (groupe %1 désactivé)</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>it holds more than an alarms file may</source>
        <translation>elle contient plus que ne le permet un fichier d&apos;alarmes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it could not be read</source>
        <translation>elle n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>standard input</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not imported: %2</source>
        <translation>rien n&apos;est importé de %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>nothing is imported: could not write %1 (%2); the file is left as it was</source>
        <translation>rien n&apos;est importé&#xa0;: impossible d&apos;écrire %1 (%2)&#xa0;; le fichier reste tel quel</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the running clock stopped before it answered; its list shows whether the alarms were added</source>
        <translation>l&apos;horloge en cours s&apos;est arrêtée avant de répondre&#xa0;; sa liste montre si les alarmes ont été ajoutées</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the running clock did not answer; nothing is imported</source>
        <translation>l&apos;horloge en cours n&apos;a pas répondu&#xa0;; rien n&apos;est importé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 cannot be read: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>nothing is exported: standard output could not be written</source>
        <translation>rien n&apos;est exporté&#xa0;: impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>nothing is exported: could not write %1 (%2)</source>
        <translation>rien n&apos;est exporté&#xa0;: impossible d&apos;écrire %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n alarm(s) exported to %1</source>
        <translation>
            <numerusform>%n alarme exportée vers %1</numerusform>
            <numerusform>%n alarmes exportées vers %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No clock is running: click-through is %1 when it starts</source>
        <translation>Aucune horloge ne tourne&#xa0;: le passage des clics sera %1 à son démarrage</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the running clock kept click-through on</source>
        <translation>l&apos;horloge en cours a gardé le passage des clics activé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the running clock kept click-through off</source>
        <translation>l&apos;horloge en cours a gardé le passage des clics désactivé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click-through is %1 in the running clock</source>
        <translation>Le passage des clics est %1 dans l&apos;horloge en cours</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the running clock did not answer; click-through is unchanged</source>
        <translation>l&apos;horloge en cours n&apos;a pas répondu&#xa0;; le passage des clics est inchangé</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 takes =on or =off and no other option</source>
        <translation>%1 prend =on ou =off et aucune autre option</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+24"/>
        <location line="+9"/>
        <source>Try &apos;%1 --help&apos; for more.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1 takes one file (or - for the standard input) and no other option</source>
        <translation>%1 prend un fichier (ou - pour l&apos;entrée standard) et aucune autre option</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 takes one file (or - for the standard output) and no other option but --text</source>
        <translation>%1 prend un fichier (ou - pour la sortie standard) et aucune autre option que --text</translation>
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
        <translation>%1 dans %2, à %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: never</source>
        <translation>%1&#xa0;: jamais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (silent)</source>
        <translation> (sans son)</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <location filename="../core/TickAdditions.cpp" line="+92"/>
        <source>+%n more</source>
        <translation>
            <numerusform>+%n autre</numerusform>
            <numerusform>+%n autres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Graveyard period: %1 left</source>
        <translation>Période du cimetière&#xa0;: encore %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brannoch Node hour: %1 left</source>
        <translation>Heure du Brannoch Node&#xa0;: encore %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Silent: no sound; choose one in the Alarms panel (Sound)</source>
        <translation>Muette&#xa0;: aucun son&#xa0;; choisissez-en un dans le panneau Alarmes (Son)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No alarm is switched on</source>
        <translation>Aucune alarme n&apos;est activée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system clock is not synchronised: alarms may come early or late</source>
        <translation>L&apos;horloge du système n&apos;est pas synchronisée&#xa0;: les alarmes peuvent sonner en avance ou en retard</translation>
    </message>
    <message>
        <location filename="../core/TickAdditions.cpp" line="+300"/>
        <source>Muted</source>
        <translation>En sourdine</translation>
    </message>
</context>
<context>
    <name>DayBand</name>
    <message>
        <location filename="../core/DayBand.cpp" line="+39"/>
        <source>in %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Graveyard period</source>
        <translation>Période du cimetière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node hour</source>
        <translation>Heure du Brannoch Node</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1
Game time %2
Local time %3
%4</source>
        <translation>%1
Heure du jeu %2
Heure locale %3
%4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>
Game time until %1
Local time until %2</source>
        <translation>
Heure du jeu jusqu&apos;à %1
Heure locale jusqu&apos;à %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Game time %1 to %2
Local time %3 to %4</source>
        <translation>
Heure du jeu de %1 à %2
Heure locale de %3 à %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
Now, %1 left</source>
        <translation>
En cours, encore %1</translation>
    </message>
    <message>
        <location filename="../panels/DayBandPanel.cpp" line="+447"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
</context>
<context>
    <name>DayBandPanel</name>
    <message>
        <location line="+6"/>
        <source>Day band</source>
        <translation>Bande du jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The next game day from now: the game hours, the graveyard period, the node hour and a mark for each alarm that is on</source>
        <translation>Le prochain jour du jeu à partir de maintenant&#xa0;: les heures du jeu, la période du cimetière, l&apos;heure du Brannoch Node et une marque pour chaque alarme activée</translation>
    </message>
</context>
<context>
    <name>MyAlarms</name>
    <message>
        <location filename="../panels/OwnAlarmsFind.cpp" line="+100"/>
        <source>Find by name or group (Ctrl+F)</source>
        <translation>Chercher par nom ou groupe (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the alarms whose name or group holds every word typed; Escape empties it</source>
        <translation>Affiche les alarmes dont le nom ou le groupe contient chacun des mots saisis&#xa0;; Échap vide le champ</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy alarms as one line of text to paste into a chat (Ctrl+C copies the selected ones)</source>
        <translation>Copier les alarmes en une ligne de texte à coller dans un chat (Ctrl+C copie la sélection)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add the alarms of a line or a list copied to the clipboard; nothing is removed (Ctrl+V)</source>
        <translation>Ajouter les alarmes d&apos;une ligne ou d&apos;une liste copiée dans le presse-papiers&#xa0;; rien n&apos;est supprimé (Ctrl+V)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The selected alarms</source>
        <translation>Les alarmes sélectionnées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 shown alarms</source>
        <translation>Les %1 alarmes affichées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole list</source>
        <translation>Toute la liste</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Group &quot;%1&quot;</source>
        <translation>Groupe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Nothing was copied: no alarm is shown.</source>
        <translation>Rien n&apos;a été copié&#xa0;: aucune alarme n&apos;est affichée.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Copied %n alarm(s) as a line of %1 characters: paste it into a chat, or into another clock&apos;s list with Paste (Ctrl+V).</source>
        <translation>
            <numerusform>%n alarme copiée en une ligne de %1 caractères&#xa0;: collez-la dans un chat, ou dans la liste d&apos;une autre horloge avec Coller (Ctrl+V).</numerusform>
            <numerusform>%n alarmes copiées en une ligne de %1 caractères&#xa0;: collez-la dans un chat, ou dans la liste d&apos;une autre horloge avec Coller (Ctrl+V).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Nothing was pasted: %1.</source>
        <translation>Rien n&apos;a été collé&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Pasted %n alarm(s)</source>
        <translation>
            <numerusform>%n alarme collée</numerusform>
            <numerusform>%n alarmes collées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source> %n sound is not on this computer: its alarm plays the default sound.</source>
        <translation>
            <numerusform> %n son n&apos;est pas sur cet ordinateur&#xa0;: son alarme joue le son par défaut.</numerusform>
            <numerusform> %n sons ne sont pas sur cet ordinateur&#xa0;: leurs alarmes jouent le son par défaut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source> %n sounds are not on this computer: those alarms play the default sound.</source>
        <translation>
            <numerusform> %n son n&apos;est pas sur cet ordinateur&#xa0;: son alarme joue le son par défaut.</numerusform>
            <numerusform> %n sons ne sont pas sur cet ordinateur&#xa0;: ces alarmes jouent le son par défaut.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The filter may hide some of them.</source>
        <translation> Le filtre peut en masquer certaines.</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanel.cpp" line="+35"/>
        <source>Alarm lists (*.json)|*.json|All files (*.*)|*.*</source>
        <translation>Listes d&apos;alarmes (*.json)|*.json|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (copy)</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Undo: %1 (Ctrl+Z)</source>
        <translation>Annuler&#xa0;: %1 (Ctrl+Z)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source> and %n group(s)</source>
        <translation>
            <numerusform> et %n groupe</numerusform>
            <numerusform> et %n groupes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n was there already</source>
        <translation>
            <numerusform>&#xa0;; %n y était déjà</numerusform>
            <numerusform>&#xa0;; %n y étaient déjà</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; %n were there already</source>
        <translation>
            <numerusform>&#xa0;; %n y était déjà</numerusform>
            <numerusform>&#xa0;; %n y étaient déjà</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, but not saved: %1</source>
        <translation>, mais rien n&apos;est enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The alarms could not be saved: %1</source>
        <translation>Les alarmes n&apos;ont pas pu être enregistrées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>%1 Not saved: %2.</source>
        <translation>%1 Non enregistré&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Undone: %1.</source>
        <translation>Annulé&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="+143"/>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The alarm was not added</source>
        <translation>L&apos;alarme n&apos;a pas été ajoutée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add &quot;%1&quot;</source>
        <translation>ajout de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Added &quot;%1&quot;; the filter hides it.</source>
        <translation>«&#xa0;%1&#xa0;» ajoutée&#xa0;; le filtre la masque.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was changed: the values do not suit every alarm chosen</source>
        <translation>Rien n&apos;a été modifié&#xa0;: les valeurs ne conviennent pas à toutes les alarmes choisies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit &quot;%1&quot;</source>
        <translation>modification de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Edit %n alarm(s)</source>
        <translation>
            <numerusform>modification de %n alarme</numerusform>
            <numerusform>modification de %n alarmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>Duplicate %n alarm(s)</source>
        <translation>
            <numerusform>duplication de %n alarme</numerusform>
            <numerusform>duplication de %n alarmes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete &quot;%1&quot;</source>
        <translation>suppression de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Delete %n alarm(s)</source>
        <translation>
            <numerusform>suppression de %n alarme</numerusform>
            <numerusform>suppression de %n alarmes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Deleted &quot;%1&quot;. Undo (Ctrl+Z) brings it back.</source>
        <translation>«&#xa0;%1&#xa0;» supprimée. Annuler (Ctrl+Z) la rétablit.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Deleted %n alarm(s). Undo (Ctrl+Z) brings them back.</source>
        <translation>
            <numerusform>%n alarme supprimée. Annuler (Ctrl+Z) la rétablit.</numerusform>
            <numerusform>%n alarmes supprimées. Annuler (Ctrl+Z) les rétablit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>Switch off %n alarm(s)</source>
        <translation>
            <numerusform>désactivation de %n alarme</numerusform>
            <numerusform>désactivation de %n alarmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Switch on %n alarm(s)</source>
        <translation>
            <numerusform>activation de %n alarme</numerusform>
            <numerusform>activation de %n alarmes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wave files (*.wav)|*.WAV|All files (*.*)|*.*</source>
        <translation>Fichiers Wave (*.wav)|*.WAV|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm sound</source>
        <translation>Son de l&apos;alarme</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import alarms</source>
        <translation>Importer des alarmes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing was imported: %1</source>
        <translation>Rien n&apos;a été importé&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Imported %n alarm(s)</source>
        <translation>
            <numerusform>%n alarme importée</numerusform>
            <numerusform>%n alarmes importées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Sound file missing: %1 (the desktop&apos;s alarm sound plays until it is put there).</source>
        <translation> Fichier son introuvable&#xa0;: %1 (le son d&apos;alarme du bureau est joué jusqu&apos;à ce qu&apos;il y soit placé).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Sound files missing: %1 (the desktop&apos;s alarm sound plays until they are put there).</source>
        <translation> Fichiers son introuvables&#xa0;: %1 (le son d&apos;alarme du bureau est joué jusqu&apos;à ce qu&apos;ils y soient placés).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Export alarms</source>
        <translation>Exporter les alarmes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not exported: %1</source>
        <translation>Rien n&apos;a été exporté&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Exported %n alarm(s) to %1</source>
        <translation>
            <numerusform>%n alarme exportée vers %1</numerusform>
            <numerusform>%n alarmes exportées vers %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="-59"/>
        <source>My alarms</source>
        <translation>Mes alarmes</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A new alarm, with the last one&apos;s sound, lead and group (Ctrl+N)</source>
        <translation>Une nouvelle alarme, avec le son, l&apos;avance et le groupe de la dernière (Ctrl+N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the selected alarms (Enter)</source>
        <translation>Modifier les alarmes sélectionnées (Entrée)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;uplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A copy of each selected alarm (Ctrl+D)</source>
        <translation>Une copie de chaque alarme sélectionnée (Ctrl+D)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected alarms (Delete); Undo brings them back</source>
        <translation>Supprimer les alarmes sélectionnées (Suppr)&#xa0;; Annuler les rétablit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;ndo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the alarms of a file; nothing is removed</source>
        <translation>Ajouter les alarmes d&apos;un fichier&#xa0;; rien n&apos;est supprimé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the whole list, a group or the selected alarms</source>
        <translation>Enregistrer toute la liste, un groupe ou les alarmes sélectionnées</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Groups:</source>
        <translation>&amp;Groupes&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A group&apos;s alarms go off only while it is checked (Space switches it)</source>
        <translation>Les alarmes d&apos;un groupe ne sonnent que s&apos;il est coché (Espace le coche ou le décoche)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The %1 shown alarms...</source>
        <translation>Les %1 alarmes affichées...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole list...</source>
        <translation>Toute la liste...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The selected alarms...</source>
        <translation>Les alarmes sélectionnées...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Group &quot;%1&quot;...</source>
        <translation>Groupe «&#xa0;%1&#xa0;»...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Switch group &quot;%1&quot; on</source>
        <translation>activation du groupe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch group &quot;%1&quot; off</source>
        <translation>désactivation du groupe «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Switch on</source>
        <translation>activation de l&apos;alarme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Switch off</source>
        <translation>désactivation de l&apos;alarme</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsTable.cpp" line="+122"/>
        <source>Its group &quot;%1&quot; is off: it stays silent until the group is on</source>
        <translation>Son groupe «&#xa0;%1&#xa0;» est désactivé&#xa0;: elle reste muette tant que le groupe n&apos;est pas activé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Switched off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound file missing: %1; the desktop&apos;s alarm sound plays instead</source>
        <translation>Fichier son introuvable&#xa0;: %1&#xa0;; le son d&apos;alarme du bureau est joué à la place</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the desktop&apos;s alert</source>
        <translation>l&apos;alerte du bureau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Says its name; when speech fails, sound: %1</source>
        <translation>Dit son nom&#xa0;; si la voix échoue, son&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound: %1</source>
        <translation>Son&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>hourly</source>
        <translation>heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>daily</source>
        <translation>jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, once</source>
        <translation>, 1 fois</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (off)</source>
        <translation>%1 (désactivé)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>group off</source>
        <translation>groupe désactivé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>off</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>On</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <translation>Répétition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message numerus="yes">
        <location filename="../core/TickAdditions.cpp" line="-371"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>at %1, in %2</source>
        <translation>à %1, dans %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game time %1</source>
        <translation>Heure du jeu %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
Its sound file %1 is missing: the desktop&apos;s alarm sound played instead.</source>
        <translation>
Son fichier son %1 est introuvable&#xa0;: le son d&apos;alarme du bureau a été joué à la place.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> in %1</source>
        <translation> dans %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (sound file %1 missing)</source>
        <translation> (fichier son %1 introuvable)</translation>
    </message>
    <message>
        <location filename="../notifications/DesktopNotifications.cpp" line="+73"/>
        <source>no session bus: %1</source>
        <translation>pas de bus de session&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Desktop notifications are not shown:</source>
        <translation>Les notifications du bureau ne sont pas affichées&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../ui/Unit2.cpp" line="+118"/>
        <source>See-through: the clock and its strip at this opacity, 20 to 100 %</source>
        <translation>Transparence&#xa0;: l&apos;horloge et sa bande à cette opacité, de 20 à 100&#xa0;%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>See-through: No effect here: the desktop has no compositor</source>
        <translation>Transparence&#xa0;: sans effet ici&#xa0;: le bureau n&apos;a pas de compositeur</translation>
    </message>
    <message>
        <location filename="../ui/Unit2Form.cpp" line="+26"/>
        <source>Time adjustment</source>
        <translation>Décalage horaire</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Color</source>
        <translation>Coul.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Swap Day/Night</source>
        <translation>Inverser jour/nuit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>AM/PM display</source>
        <translation>Affichage AM/PM</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The clock&apos;s background colour. Every window the clock opens takes it, with text that reads on it; only the fields and buttons of Options and Alarms keep the desktop&apos;s colours.</source>
        <translation>La couleur de fond de l&apos;horloge. Chaque fenêtre ouverte par l&apos;horloge la reprend, avec un texte lisible dessus&#xa0;; seuls les champs et les boutons des panneaux Options et Alarmes gardent les couleurs du bureau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The clock&apos;s text colour. Every window the clock opens takes it where it reads on the background, else black or white.</source>
        <translation>La couleur du texte de l&apos;horloge. Chaque fenêtre ouverte par l&apos;horloge la reprend là où elle se lit sur le fond, sinon du noir ou du blanc.</translation>
    </message>
</context>
<context>
    <name>OwnAlarms</name>
    <message>
        <location filename="../core/OwnAlarms.cpp" line="+96"/>
        <source>the name is not valid UTF-8 text</source>
        <translation>le nom n&apos;est pas un texte UTF-8 valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name must have 1 to %1 characters</source>
        <translation>le nom doit compter de 1 à %1 caractères</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the time is not a game time from 0:00 to 23:59</source>
        <translation>l&apos;heure n&apos;est pas une heure du jeu de 0:00 à 23:59</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the lead must be 0 to %1 seconds for an hourly alarm</source>
        <translation>l&apos;avance doit être de 0 à %1 secondes pour une alarme horaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the lead must be 0 to %1 seconds for a daily alarm</source>
        <translation>l&apos;avance doit être de 0 à %1 secondes pour une alarme quotidienne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the group&apos;s name must be text of at most %1 characters</source>
        <translation>le nom du groupe doit être un texte d&apos;au plus %1 caractères</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the group&apos;s name is blank</source>
        <translation>le nom du groupe est vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sound&apos;s path is not valid UTF-8 text</source>
        <translation>le chemin du son n&apos;est pas un texte UTF-8 valide</translation>
    </message>
</context>
<context>
    <name>OwnAlarmsPanel</name>
    <message>
        <location filename="../panels/OwnAlarmsFind.cpp" line="-151"/>
        <source>Find alarms</source>
        <translation>Chercher des alarmes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty the search</source>
        <translation>Vider la recherche</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How many alarms the search finds</source>
        <translation>Nombre d&apos;alarmes trouvées par la recherche</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="-153"/>
        <source>My alarms</source>
        <translation>Mes alarmes</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The alarms</source>
        <translation>Les alarmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space switches the selected alarms on or off, Enter edits them, Delete deletes them</source>
        <translation>Espace active ou désactive les alarmes sélectionnées, Entrée les modifie, Suppr les supprime</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>What the last action did</source>
        <translation>Résultat de la dernière action</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <location filename="../preferences/ClockPreferences.cpp" line="+84"/>
        <source>%1: [%2] %3=%4 is not %5; using %6</source>
        <translation>%1&#xa0;: [%2] %3=%4 n&apos;est pas %5&#xa0;; valeur utilisée&#xa0;: %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ignored %1 (larger than 1 MiB): the clock uses its default preferences and leaves the file as it is</source>
        <translation>%1 ignoré (plus de 1 Mio)&#xa0;: l&apos;horloge utilise ses préférences par défaut et laisse le fichier tel quel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ignored %1 (%2)</source>
        <translation>%1 ignoré (%2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a whole number from 0 to %1</source>
        <translation>un nombre entier de 0 à %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 (no reminder)</source>
        <translation>0 (pas de rappel)</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+12"/>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>low, normal or critical</source>
        <translation>low, normal ou critical</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>1, 1.25, 1.5, 2 or 3</source>
        <translation>1, 1.25, 1.5, 2 ou 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the desktop&apos;s scale</source>
        <translation>l&apos;échelle du bureau</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Could not write %1 (%2): the changed preferences are lost and the file is left as it was.</source>
        <translation>Impossible d&apos;écrire %1 (%2)&#xa0;: les préférences modifiées sont perdues et le fichier reste tel quel.</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <location filename="../panels/RemindersPanel.cpp" line="-2"/>
        <source>Desktop&apos;s voice</source>
        <translation>Voix du bureau</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Desktop sound</source>
        <translation>Son du bureau</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Hide speech</source>
        <translation>Masquer la voix</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../panels/RemindersPanelForm.cpp" line="+104"/>
        <source>Speech...</source>
        <translation>Voix...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No speech: the sound plays</source>
        <translation>Pas de voix&#xa0;: le son est joué</translation>
    </message>
    <message>
        <location filename="../panels/RemindersPanelForm.cpp" line="-81"/>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Seconds ahead</source>
        <translation>Secondes avant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hourly bell</source>
        <translation>Carillon horaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graveyard</source>
        <translation>Cimetière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node</source>
        <translation>Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Alarm</source>
        <translation>Alarme perso</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Seconds ahead of the alarm: 0 (no reminder) to %1</source>
        <translation>Secondes avant l&apos;alarme&#xa0;: de 0 (pas de rappel) à %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Say Hourly bell</source>
        <translation>Carillon horaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Graveyard</source>
        <translation>Cimetière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Brannoch Node</source>
        <translation>Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Custom Alarm</source>
        <translation>Alarme perso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Said aloud instead of its sound, which plays when speech fails</source>
        <translation>Dit à voix haute au lieu du son, qui est joué si la voix échoue</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The voice</source>
        <translation>La voix</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speaking rate: -%1 (slowest) to %1 (fastest), 0 = the voice&apos;s own</source>
        <translation>Débit de parole&#xa0;: de -%1 (le plus lent) à %1 (le plus rapide), 0 = celui de la voix</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vol.</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Volume: 0 to %1 %</source>
        <translation>Volume&#xa0;: de 0 à %1&#xa0;%</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Say it</source>
        <translation>Tester</translation>
    </message>
</context>
<context>
    <name>RemindersPanel</name>
    <message>
        <location line="-114"/>
        <source>Hourly bell reminder, seconds ahead</source>
        <translation>Rappel du carillon horaire, secondes avant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graveyard reminder, seconds ahead</source>
        <translation>Rappel du cimetière, secondes avant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brannoch Node reminder, seconds ahead</source>
        <translation>Rappel du Brannoch Node, secondes avant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom Alarm reminder, seconds ahead</source>
        <translation>Rappel de l&apos;alarme perso, secondes avant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reminder sound</source>
        <translation>Son des rappels</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Desktop sound for reminders</source>
        <translation>Son du bureau pour les rappels</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Speaking rate</source>
        <translation>Débit de parole</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Speech volume</source>
        <translation>Volume de la voix</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <location filename="../core/SpokenWarnings.cpp" line="+9"/>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 in %2</source>
        <translation>%1 dans %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 now</source>
        <translation>%1 maintenant</translation>
    </message>
    <message>
        <location filename="../speech/Speech.cpp" line="+39"/>
        <source>the speech service does not answer</source>
        <translation>le service de synthèse vocale ne répond pas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the speech did not start within 2 seconds</source>
        <translation>la voix n&apos;a pas démarré dans les 2 secondes</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>%1 is no speech module</source>
        <translation>%1 n&apos;est pas un module de voix</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the speech module is not installed</source>
        <translation>le module de voix n&apos;est pas installé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the speech module is not installed (%1)</source>
        <translation>le module de voix n&apos;est pas installé (%1)</translation>
    </message>
    <message>
        <location filename="../speech/TextToSpeechEngine.cpp" line="+55"/>
        <source>no text-to-speech engine is installed</source>
        <translation>aucun moteur de synthèse vocale n&apos;est installé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no text-to-speech engine works (%1)</source>
        <translation>aucun moteur de synthèse vocale ne fonctionne (%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the speech did not end</source>
        <translation>la voix ne s&apos;est pas terminée</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>it reports an error</source>
        <translation>le moteur signale une erreur</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>the voice %1 failed: %2</source>
        <translation>la voix %1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the speech engine ended without saying it</source>
        <translation>le moteur de synthèse vocale s&apos;est arrêté sans rien dire</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/Unit1Form.cpp" line="+8"/>
        <source>The clock: the Menu key or Shift+F10 opens its menu</source>
        <translation>L&apos;horloge&#xa0;: la touche Menu ou Maj+F10 ouvre son menu</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../ui/Unit2Form.cpp" line="-102"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Time adjustment, hours</source>
        <translation>Décalage horaire, heures</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time adjustment, minutes</source>
        <translation>Décalage horaire, minutes</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Window colour</source>
        <translation>Couleur de la fenêtre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>See-through</source>
        <translation>Transparence</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <location filename="../ui/Unit3Form.cpp" line="-118"/>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Custom alarm, hour</source>
        <translation>Alarme perso, heure</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Custom alarm, minute</source>
        <translation>Alarme perso, minute</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Whether the custom alarm&apos;s hour is before or after noon: press to switch</source>
        <translation>Heure de l&apos;alarme perso avant ou après midi&#xa0;: appuyer pour changer</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Hourly bell sound</source>
        <translation>Son du carillon horaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graveyard sound</source>
        <translation>Son du cimetière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node sound</source>
        <translation>Son du Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom alarm sound</source>
        <translation>Son de l&apos;alarme perso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the hourly bell sound</source>
        <translation>Jouer le son du carillon horaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the graveyard sound</source>
        <translation>Jouer le son du cimetière</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the Brannoch Node sound</source>
        <translation>Jouer le son du Brannoch Node</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the custom alarm sound</source>
        <translation>Jouer le son de l&apos;alarme perso</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <location filename="../ui/Unit4Form.cpp" line="+24"/>
        <source>Alarm pictures</source>
        <translation>Images des alarmes</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Graveyard period</source>
        <translation>Période du cimetière</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brannoch Node hour</source>
        <translation>Heure du Brannoch Node</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An alarm has gone off</source>
        <translation>Une alarme a sonné</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A click takes the mark away</source>
        <translation>Un clic retire la marque</translation>
    </message>
</context>
</TS>
