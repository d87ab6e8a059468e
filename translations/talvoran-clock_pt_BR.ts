<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlarmEditor</name>
    <message>
        <location filename="../panels/OwnAlarmEditor.cpp" line="+39"/>
        <source>(no group)</source>
        <translation>(sem grupo)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Game &amp;time</source>
        <translation>&amp;Hora do jogo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every game day</source>
        <translation>Todo dia do jogo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every game hour</source>
        <translation>Toda hora do jogo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Repeat</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Once: switch off after it has gone off</source>
        <translation>Uma vez: desligar depois de tocar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Choose...</source>
        <translation>&amp;Escolher...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Desktop alert</source>
        <translation>Alerta do &amp;sistema</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spea&amp;k its name</source>
        <translation>&amp;Falar o nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Say the alarm&apos;s name instead of playing the sound, and the name and the time left at its reminder; the sound plays when speech fails</source>
        <translation>Fala o nome do alarme em vez de tocar o som, e no aviso o nome e o tempo restante; o som toca quando a fala falha</translation>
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
        <translation>&amp;Ligado</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Group</source>
        <translation>&amp;Grupo</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>New alarm</source>
        <translation>Novo alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit alarm</source>
        <translation>Editar alarme</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no group</source>
        <translation>sem grupo</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Edit %1 alarms</source>
        <translation>Editar %1 alarmes</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+11"/>
        <source>unchanged</source>
        <translation>sem alteração</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The game time &quot;%1&quot; is not a time of day such as 6:30 PM</source>
        <translation>A hora do jogo “%1” não é uma hora do dia como 6:30 PM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The game time &quot;%1&quot; is not a time of day such as 18:30</source>
        <translation>A hora do jogo “%1” não é uma hora do dia como 18:30</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>unchanged (they differ)</source>
        <translation>sem alteração (são diferentes)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Desktop alert</source>
        <translation>Alerta do sistema</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Real seconds ahead of the alarm: 0 (no reminder) to %1</source>
        <translation>Segundos reais antes do alarme: de 0 (sem aviso) a %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The minute of every game hour, such as :30</source>
        <translation>O minuto de cada hora do jogo, como :30</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A game time of day, such as 6:30 PM</source>
        <translation>Uma hora do dia no jogo, como 6:30 PM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A game time of day, such as 18:30</source>
        <translation>Uma hora do dia no jogo, como 18:30</translation>
    </message>
</context>
<context>
    <name>Alarms</name>
    <message>
        <location filename="../core/Countdown.cpp" line="+11"/>
        <location filename="../ui/Unit3Form.cpp" line="+91"/>
        <source>Hourly bell</source>
        <translation>Sino das horas</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../ui/Unit3Form.cpp" line="-59"/>
        <source>Graveyard</source>
        <translation>Cemitério</translation>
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
        <translation>Personalizado</translation>
    </message>
    <message>
        <location filename="../panels/RemindersPanel.cpp" line="+24"/>
        <location filename="../ui/Unit3.cpp" line="+191"/>
        <source>Wave files (*.wav)|*.WAV|All files (*.*)|*.*</source>
        <translation>Arquivos Wave (*.wav)|*.WAV|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../ui/Unit3.cpp" line="-153"/>
        <location filename="../ui/Unit3Form.cpp" line="+92"/>
        <source>No sound: this alarm stays silent</source>
        <translation>Sem som: este alarme fica mudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
Wine prefix: %2</source>
        <translation>%1
Prefixo do Wine: %2</translation>
    </message>
    <message>
        <location filename="../ui/Unit3Form.cpp" line="-61"/>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play this sound now</source>
        <translation>Tocar este som agora</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>silent</source>
        <translation>mudo</translation>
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
        <translation>&amp;Transparente (sem efeito: a área de trabalho não tem compositor)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With click-through on, the clock and its menu take no clicks, and this desktop has no tray to reach the clock from.</source>
        <translation>Com “Deixar passar cliques” ligado, o relógio e o seu menu não recebem cliques, e esta área de trabalho não tem bandeja de onde alcançar o relógio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Only the command talvoran-clock --click-through=off turns it off again. Turn click-through on?</source>
        <translation>Só o comando talvoran-clock --click-through=off o desliga de novo. Ligar “Deixar passar cliques”?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Turn on</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <location filename="../ui/Unit1.cpp" line="+178"/>
        <source>the running clock cannot read these alarms: %1</source>
        <translation>o relógio em execução não consegue ler estes alarmes: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the clock is still starting</source>
        <translation>o relógio ainda está iniciando</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>The clock was hidden when it ended last; it shows, since this desktop has no tray to show it again from.</source>
        <translation>O relógio estava oculto quando foi fechado da última vez; ele aparece, já que esta área de trabalho não tem bandeja de onde mostrá-lo de novo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The clock was hidden when it ended last; it shows, since its tray icon is turned off ([Tray] Icon=false).</source>
        <translation>O relógio estava oculto quando foi fechado da última vez; ele aparece, já que o seu ícone na bandeja está desligado ([Tray] Icon=false).</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Preferences not saved</source>
        <translation>Preferências não salvas</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+164"/>
        <source>Alarms not saved</source>
        <translation>Alarmes não salvos</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Could not save the alarms to %1: %2. The changes since the last save are lost.</source>
        <translation>Não foi possível salvar os alarmes em %1: %2. As alterações desde o último salvamento foram perdidas.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Could not keep the reminders given in %1 (%2)</source>
        <translation>Não foi possível registrar em %1 os avisos já dados (%2)</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Could not save the alarms to %1: %2.</source>
        <translation>Não foi possível salvar os alarmes em %1: %2.</translation>
    </message>
    <message>
        <location filename="../ui/Unit1Form.cpp" line="+23"/>
        <source>Talvoran Time</source>
        <translation>Hora de Talvoran</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>&amp;Alarms</source>
        <translation>&amp;Alarmes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Reminders</source>
        <translation>A&amp;visos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>M&amp;y alarms</source>
        <translation>&amp;Meus alarmes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Day</source>
        <translation>&amp;Dia</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Notifications</source>
        <translation>&amp;Notificações</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Mute</source>
        <translation>&amp;Silenciar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Click-through</source>
        <translation>Deixar passar &amp;cliques</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Locked</source>
        <translation>&amp;Bloqueado</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <location filename="../ui/ClockTrayIcon.cpp" line="+134"/>
        <source>&amp;Show clock</source>
        <translation>&amp;Exibir relógio</translation>
    </message>
    <message>
        <location filename="../ui/FirstStartSearch.cpp" line="+31"/>
        <source>Skipped the Wine prefix %1 (%2): %3</source>
        <translation>Prefixo do Wine %1 ignorado (%2): %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The game&apos;s sounds are in none of the Wine prefixes searched (the launchers&apos; folders of Lutris, Heroic, Bottles and Steam included): %1. The alarms stay silent until a sound is chosen in the Alarms panel; QT_LOGGING_RULES=&quot;talvoran.sounds.debug=true&quot; gives the details</source>
        <translation>Os sons do jogo não estão em nenhum dos prefixos do Wine pesquisados (incluindo as pastas dos launchers Lutris, Heroic, Bottles e Steam): %1. Os alarmes ficam mudos até que um som seja escolhido no painel Alarmes; QT_LOGGING_RULES=&quot;talvoran.sounds.debug=true&quot; mostra os detalhes</translation>
    </message>
    <message>
        <location filename="../vcl/X11Window.cpp" line="+36"/>
        <source>no X display is set (DISPLAY is empty): the clock needs a graphical desktop</source>
        <translation>nenhum display X está definido (DISPLAY está vazio): o relógio precisa de uma área de trabalho gráfica</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the X display name &quot;%1&quot; (DISPLAY) is not one of the form :0 or host:0</source>
        <translation>o nome do display X “%1” (DISPLAY) não está no formato :0 ou host:0</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the X display %1 has no such screen</source>
        <translation>o display X %1 não tem essa tela</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>no X server runs on display %1 (DISPLAY)</source>
        <translation>nenhum servidor X está em execução no display %1 (DISPLAY)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the X server on display %1 refused the connection: this user may not use it (check XAUTHORITY, or xhost on the desktop)</source>
        <translation>o servidor X no display %1 recusou a conexão: este usuário não tem permissão para usá-lo (verifique XAUTHORITY, ou xhost na área de trabalho)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot connect to the X display %1 (DISPLAY): the server does not answer or refused the connection</source>
        <translation>não é possível conectar ao display X %1 (DISPLAY): o servidor não responde ou recusou a conexão</translation>
    </message>
    <message>
        <location line="+588"/>
        <source>this desktop does not keep windows above others; the clock may be covered.</source>
        <translation>esta área de trabalho não mantém janelas acima das outras; o relógio pode ficar encoberto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>this desktop does not tell which window has the focus; the clock cannot follow a full-screen game and may be covered by it.</source>
        <translation>esta área de trabalho não informa qual janela tem o foco; o relógio não consegue acompanhar um jogo em tela cheia e pode ficar encoberto por ele.</translation>
    </message>
    <message>
        <location filename="../app/SingleInstance.cpp" line="+287"/>
        <source>the list is larger than an alarms file may be</source>
        <translation>a lista é maior do que um arquivo de alarmes pode ser</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the alarms sent could not be read</source>
        <translation>não foi possível ler os alarmes enviados</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The runtime folder %1 is not this user&apos;s alone: it is not used to find a running clock</source>
        <translation>A pasta de execução %1 não é só deste usuário: ela não é usada para encontrar um relógio em execução</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The folder %1 is not this user&apos;s alone: no running clock is looked for</source>
        <translation>A pasta %1 não é só deste usuário: nenhum relógio em execução é procurado</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cannot listen for later starts: %1</source>
        <translation>Não é possível atender às próximas inicializações: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the socket&apos;s path is too long</source>
        <translation>o caminho do socket é longo demais</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>the alarms sent could not be read: %1</source>
        <translation>não foi possível ler os alarmes enviados: %1</translation>
    </message>
</context>
<context>
    <name>ClockFace</name>
    <message>
        <location filename="../ui/ClockFaceAccessible.cpp" line="+90"/>
        <source>Game time %1</source>
        <translation>Hora do jogo %1</translation>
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
        <translation>Mostra a hora do dia no mundo de Talvoran numa pequena janela de relógio e
toca os seus alarmes. Sem opções, o relógio é iniciado.

  --status          mostra a hora do jogo e quando vem cada alarme, e sai
  --status --json   o mesmo como um objeto JSON, para barras de status e scripts
  --import-alarms ARQUIVO  adiciona os alarmes de ARQUIVO aos seus alarmes (um
                    relógio em execução os recebe na hora); nada é apagado
  --import-alarms - o mesmo pela entrada padrão: o JSON de uma lista exportada
                    ou uma linha de alarmes copiada de um chat
  --export-alarms ARQUIVO  grava os seus alarmes em ARQUIVO, para compartilhar
  --export-alarms - grava-os na saída padrão
  --export-alarms --text [ARQUIVO|-]  grava-os como uma linha de texto para
                    colar num chat (na saída padrão, sem ARQUIVO)
  --click-through=off   o relógio volta a receber cliques (=on: eles passam
                    para a janela de baixo); um relógio em execução muda na
                    hora, senão o relógio inicia assim da próxima vez
  --help            mostra esta ajuda e sai
  --version         mostra a versão e sai

As configurações são lidas de TalvoranClock.cfg como o relógio as lê, e os seus
alarmes de TalvoranClock-alarms.json, ao lado dele; só --import-alarms e
--click-through (TalvoranClock.ini, quando nenhum relógio está em execução)
alteram um arquivo do relógio. Um arquivo chamado &quot;-&quot; é acessado como ./-.
</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Game time %1</source>
        <translation>Hora do jogo %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in %1, at %2</source>
        <translation>em %1, às %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+12"/>
        <location line="+297"/>
        <source>on</source>
        <translation>ligado</translation>
    </message>
    <message>
        <location line="-309"/>
        <location line="+7"/>
        <location line="+302"/>
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message>
        <location line="-307"/>
        <source>; in force for %1</source>
        <translation>; em vigor por mais %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>off (group %1 is off)</source>
        <translation>desligado (grupo %1 desligado)</translation>
    </message>
    <message>
        <location line="+145"/>
        <source>it holds more than an alarms file may</source>
        <translation>contém mais do que um arquivo de alarmes pode conter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it could not be read</source>
        <translation>a leitura falhou</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>standard input</source>
        <translation>a entrada padrão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not imported: %2</source>
        <translation>não foi possível importar %1: %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>nothing is imported: could not write %1 (%2); the file is left as it was</source>
        <translation>nada foi importado: não foi possível gravar %1 (%2); o arquivo ficou como estava</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the running clock stopped before it answered; its list shows whether the alarms were added</source>
        <translation>o relógio em execução parou antes de responder; a lista dele mostra se os alarmes foram adicionados</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the running clock did not answer; nothing is imported</source>
        <translation>o relógio em execução não respondeu; nada foi importado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 cannot be read: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>nothing is exported: standard output could not be written</source>
        <translation>nada foi exportado: não foi possível gravar na saída padrão</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>nothing is exported: could not write %1 (%2)</source>
        <translation>nada foi exportado: não foi possível gravar %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%n alarm(s) exported to %1</source>
        <translation>
            <numerusform>%n alarme exportado para %1</numerusform>
            <numerusform>%n alarmes exportados para %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No clock is running: click-through is %1 when it starts</source>
        <translation>Nenhum relógio em execução: “Deixar passar cliques” estará %1 quando ele iniciar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the running clock kept click-through on</source>
        <translation>o relógio em execução manteve “Deixar passar cliques” ligado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the running clock kept click-through off</source>
        <translation>o relógio em execução manteve “Deixar passar cliques” desligado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Click-through is %1 in the running clock</source>
        <translation>“Deixar passar cliques” está %1 no relógio em execução</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the running clock did not answer; click-through is unchanged</source>
        <translation>o relógio em execução não respondeu; “Deixar passar cliques” não mudou</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>%1 takes =on or =off and no other option</source>
        <translation>%1 aceita =on ou =off e nenhuma outra opção</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+24"/>
        <location line="+9"/>
        <source>Try &apos;%1 --help&apos; for more.</source>
        <translation>Use &apos;%1 --help&apos; para saber mais.</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>%1 takes one file (or - for the standard input) and no other option</source>
        <translation>%1 aceita um arquivo (ou - para a entrada padrão) e nenhuma outra opção</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 takes one file (or - for the standard output) and no other option but --text</source>
        <translation>%1 aceita um arquivo (ou - para a saída padrão) e nenhuma outra opção além de --text</translation>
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
        <translation>%1 em %2, às %3</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: never</source>
        <translation>%1: nunca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (silent)</source>
        <translation> (mudo)</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <location filename="../core/TickAdditions.cpp" line="+92"/>
        <source>+%n more</source>
        <translation>
            <numerusform>+%n outro</numerusform>
            <numerusform>+%n outros</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Graveyard period: %1 left</source>
        <translation>Período do cemitério: termina em %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brannoch Node hour: %1 left</source>
        <translation>Hora do Brannoch Node: termina em %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Silent: no sound; choose one in the Alarms panel (Sound)</source>
        <translation>Mudo: sem som; escolha um no painel Alarmes (Som)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No alarm is switched on</source>
        <translation>Nenhum alarme está ligado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system clock is not synchronised: alarms may come early or late</source>
        <translation>O relógio do sistema não está sincronizado: os alarmes podem vir adiantados ou atrasados</translation>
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
        <translation>em %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>now</source>
        <translation>agora</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Graveyard period</source>
        <translation>Período do cemitério</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node hour</source>
        <translation>Hora do Brannoch Node</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1
Game time %2
Local time %3
%4</source>
        <translation>%1
Hora do jogo %2
Hora local %3
%4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>
Game time until %1
Local time until %2</source>
        <translation>
Hora do jogo até %1
Hora local até %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
Game time %1 to %2
Local time %3 to %4</source>
        <translation>
Hora do jogo de %1 a %2
Hora local de %3 a %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>
Now, %1 left</source>
        <translation>
Agora, termina em %1</translation>
    </message>
    <message>
        <location filename="../panels/DayBandPanel.cpp" line="+447"/>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
</context>
<context>
    <name>DayBandPanel</name>
    <message>
        <location line="+6"/>
        <source>Day band</source>
        <translation>Faixa do dia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The next game day from now: the game hours, the graveyard period, the node hour and a mark for each alarm that is on</source>
        <translation>O próximo dia do jogo a partir de agora: as horas do jogo, o período do cemitério, a hora do Node e uma marca para cada alarme ligado</translation>
    </message>
</context>
<context>
    <name>MyAlarms</name>
    <message>
        <location filename="../panels/OwnAlarmsFind.cpp" line="+100"/>
        <source>Find by name or group (Ctrl+F)</source>
        <translation>Buscar por nome ou grupo (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows the alarms whose name or group holds every word typed; Escape empties it</source>
        <translation>Mostra os alarmes cujo nome ou grupo contém cada palavra digitada; Esc limpa a busca</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy alarms as one line of text to paste into a chat (Ctrl+C copies the selected ones)</source>
        <translation>Copia alarmes como uma linha de texto para colar num chat (Ctrl+C copia os selecionados)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add the alarms of a line or a list copied to the clipboard; nothing is removed (Ctrl+V)</source>
        <translation>Adiciona os alarmes de uma linha ou lista copiada para a área de transferência; nada é removido (Ctrl+V)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The selected alarms</source>
        <translation>Os alarmes selecionados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The %1 shown alarms</source>
        <translation>Os %1 alarmes exibidos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole list</source>
        <translation>A lista inteira</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Group &quot;%1&quot;</source>
        <translation>Grupo “%1”</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Nothing was copied: no alarm is shown.</source>
        <translation>Nada foi copiado: nenhum alarme está sendo exibido.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Copied %n alarm(s) as a line of %1 characters: paste it into a chat, or into another clock&apos;s list with Paste (Ctrl+V).</source>
        <translation>
            <numerusform>%n alarme copiado como uma linha de %1 caracteres: cole-a num chat ou na lista de outro relógio com Colar (Ctrl+V).</numerusform>
            <numerusform>%n alarmes copiados como uma linha de %1 caracteres: cole-a num chat ou na lista de outro relógio com Colar (Ctrl+V).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Nothing was pasted: %1.</source>
        <translation>Nada foi colado: %1.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Pasted %n alarm(s)</source>
        <translation>
            <numerusform>%n alarme colado</numerusform>
            <numerusform>%n alarmes colados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source> %n sound is not on this computer: its alarm plays the default sound.</source>
        <translation>
            <numerusform> %n som não está neste computador: o seu alarme toca o som padrão.</numerusform>
            <numerusform> %n sons não estão neste computador: os seus alarmes tocam o som padrão.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source> %n sounds are not on this computer: those alarms play the default sound.</source>
        <translation>
            <numerusform> %n som não está neste computador: o seu alarme toca o som padrão.</numerusform>
            <numerusform> %n sons não estão neste computador: os seus alarmes tocam o som padrão.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> The filter may hide some of them.</source>
        <translation> O filtro pode esconder alguns deles.</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanel.cpp" line="+35"/>
        <source>Alarm lists (*.json)|*.json|All files (*.*)|*.*</source>
        <translation>Listas de alarmes (*.json)|*.json|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> (copy)</source>
        <translation> (cópia)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Undo: %1 (Ctrl+Z)</source>
        <translation>Desfazer: %1 (Ctrl+Z)</translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source> and %n group(s)</source>
        <translation>
            <numerusform> e %n grupo</numerusform>
            <numerusform> e %n grupos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>; %n was there already</source>
        <translation>
            <numerusform>; %n já existia</numerusform>
            <numerusform>; %n já existiam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; %n were there already</source>
        <translation>
            <numerusform>; %n já existia</numerusform>
            <numerusform>; %n já existiam</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, but not saved: %1</source>
        <translation>, mas não foi possível salvar: %1</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>The alarms could not be saved: %1</source>
        <translation>Não foi possível salvar os alarmes: %1</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>%1 Not saved: %2.</source>
        <translation>%1 Não salvo: %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Undone: %1.</source>
        <translation>Desfeito: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="+143"/>
        <source>Nothing to undo</source>
        <translation>Nada para desfazer</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>The alarm was not added</source>
        <translation>O alarme não foi adicionado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add &quot;%1&quot;</source>
        <translation>Adicionar “%1”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Added &quot;%1&quot;; the filter hides it.</source>
        <translation>“%1” adicionado; o filtro o esconde.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nothing was changed: the values do not suit every alarm chosen</source>
        <translation>Nada foi alterado: os valores não servem para todos os alarmes escolhidos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit &quot;%1&quot;</source>
        <translation>Editar “%1”</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Edit %n alarm(s)</source>
        <translation>
            <numerusform>Editar %n alarme</numerusform>
            <numerusform>Editar %n alarmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+31"/>
        <source>Duplicate %n alarm(s)</source>
        <translation>
            <numerusform>Duplicar %n alarme</numerusform>
            <numerusform>Duplicar %n alarmes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete &quot;%1&quot;</source>
        <translation>Excluir “%1”</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Delete %n alarm(s)</source>
        <translation>
            <numerusform>Excluir %n alarme</numerusform>
            <numerusform>Excluir %n alarmes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Deleted &quot;%1&quot;. Undo (Ctrl+Z) brings it back.</source>
        <translation>“%1” excluído. Desfazer (Ctrl+Z) o traz de volta.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Deleted %n alarm(s). Undo (Ctrl+Z) brings them back.</source>
        <translation>
            <numerusform>%n alarme excluído. Desfazer (Ctrl+Z) o traz de volta.</numerusform>
            <numerusform>%n alarmes excluídos. Desfazer (Ctrl+Z) os traz de volta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>Switch off %n alarm(s)</source>
        <translation>
            <numerusform>Desligar %n alarme</numerusform>
            <numerusform>Desligar %n alarmes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Switch on %n alarm(s)</source>
        <translation>
            <numerusform>Ligar %n alarme</numerusform>
            <numerusform>Ligar %n alarmes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wave files (*.wav)|*.WAV|All files (*.*)|*.*</source>
        <translation>Arquivos Wave (*.wav)|*.WAV|Todos os arquivos (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm sound</source>
        <translation>Som do alarme</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import alarms</source>
        <translation>Importar alarmes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Nothing was imported: %1</source>
        <translation>Nada foi importado: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Imported %n alarm(s)</source>
        <translation>
            <numerusform>%n alarme importado</numerusform>
            <numerusform>%n alarmes importados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source> Sound file missing: %1 (the desktop&apos;s alarm sound plays until it is put there).</source>
        <translation> Arquivo de som não encontrado: %1 (o som de alarme do sistema toca até que ele seja colocado lá).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Sound files missing: %1 (the desktop&apos;s alarm sound plays until they are put there).</source>
        <translation> Arquivos de som não encontrados: %1 (o som de alarme do sistema toca até que eles sejam colocados lá).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Export alarms</source>
        <translation>Exportar alarmes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not exported: %1</source>
        <translation>Não exportado: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Exported %n alarm(s) to %1</source>
        <translation>
            <numerusform>%n alarme exportado para %1</numerusform>
            <numerusform>%n alarmes exportados para %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="-59"/>
        <source>My alarms</source>
        <translation>Meus alarmes</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A new alarm, with the last one&apos;s sound, lead and group (Ctrl+N)</source>
        <translation>Um novo alarme, com o som, a antecedência e o grupo do último (Ctrl+N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the selected alarms (Enter)</source>
        <translation>Edita os alarmes selecionados (Enter)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D&amp;uplicate</source>
        <translation>&amp;Duplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A copy of each selected alarm (Ctrl+D)</source>
        <translation>Uma cópia de cada alarme selecionado (Ctrl+D)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>De&amp;lete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected alarms (Delete); Undo brings them back</source>
        <translation>Exclui os alarmes selecionados (Delete); Desfazer os traz de volta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;ndo</source>
        <translation>Desfa&amp;zer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the alarms of a file; nothing is removed</source>
        <translation>Adiciona os alarmes de um arquivo; nada é removido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xport</source>
        <translation>Ex&amp;portar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the whole list, a group or the selected alarms</source>
        <translation>Salva a lista inteira, um grupo ou os alarmes selecionados</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Groups:</source>
        <translation>&amp;Grupos:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A group&apos;s alarms go off only while it is checked (Space switches it)</source>
        <translation>Os alarmes de um grupo só tocam enquanto ele está marcado (Espaço alterna)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The %1 shown alarms...</source>
        <translation>Os %1 alarmes exibidos...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The whole list...</source>
        <translation>A lista inteira...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The selected alarms...</source>
        <translation>Os alarmes selecionados...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Group &quot;%1&quot;...</source>
        <translation>Grupo “%1”...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Switch group &quot;%1&quot; on</source>
        <translation>Ligar o grupo “%1”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switch group &quot;%1&quot; off</source>
        <translation>Desligar o grupo “%1”</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Switch on</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Switch off</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsTable.cpp" line="+122"/>
        <source>Its group &quot;%1&quot; is off: it stays silent until the group is on</source>
        <translation>O seu grupo “%1” está desligado: o alarme fica mudo até o grupo ser ligado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Switched off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound file missing: %1; the desktop&apos;s alarm sound plays instead</source>
        <translation>Arquivo de som não encontrado: %1; toca o som de alarme do sistema no lugar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the desktop&apos;s alert</source>
        <translation>o alerta do sistema</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Says its name; when speech fails, sound: %1</source>
        <translation>Fala o nome; quando a fala falha, som: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound: %1</source>
        <translation>Som: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>hourly</source>
        <translation>por hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>daily</source>
        <translation>diário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, once</source>
        <translation>, 1 vez</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (off)</source>
        <translation>%1 (desligado)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>group off</source>
        <translation>grupo desligado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>On</source>
        <translation>Lig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Game time</source>
        <translation>Hora do jogo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeat</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message numerus="yes">
        <location filename="../core/TickAdditions.cpp" line="-371"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>at %1, in %2</source>
        <translation>às %1, em %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game time %1</source>
        <translation>Hora do jogo %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
Its sound file %1 is missing: the desktop&apos;s alarm sound played instead.</source>
        <translation>
O arquivo de som %1 não existe: tocou o som de alarme do sistema no lugar.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> in %1</source>
        <translation> em %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (sound file %1 missing)</source>
        <translation> (arquivo de som %1 não encontrado)</translation>
    </message>
    <message>
        <location filename="../notifications/DesktopNotifications.cpp" line="+73"/>
        <source>no session bus: %1</source>
        <translation>sem barramento de sessão: %1</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Desktop notifications are not shown:</source>
        <translation>As notificações da área de trabalho não são exibidas:</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../ui/Unit2.cpp" line="+118"/>
        <source>See-through: the clock and its strip at this opacity, 20 to 100 %</source>
        <translation>Transparente: o relógio e a sua faixa com esta opacidade, de 20 a 100 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>See-through: No effect here: the desktop has no compositor</source>
        <translation>Transparente: sem efeito aqui: a área de trabalho não tem compositor</translation>
    </message>
    <message>
        <location filename="../ui/Unit2Form.cpp" line="+26"/>
        <source>Time adjustment</source>
        <translation>Ajuste de hora</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Swap Day/Night</source>
        <translation>Trocar dia/noite</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>AM/PM display</source>
        <translation>Exibir AM/PM</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The clock&apos;s background colour. Every window the clock opens takes it, with text that reads on it; only the fields and buttons of Options and Alarms keep the desktop&apos;s colours.</source>
        <translation>A cor de fundo do relógio. Todas as janelas que o relógio abre usam essa cor, com um texto legível sobre ela; só os campos e botões de Opções e Alarmes mantêm as cores da área de trabalho.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The clock&apos;s text colour. Every window the clock opens takes it where it reads on the background, else black or white.</source>
        <translation>A cor do texto do relógio. Todas as janelas que o relógio abre usam essa cor onde ela fica legível sobre o fundo; senão, preto ou branco.</translation>
    </message>
</context>
<context>
    <name>OwnAlarms</name>
    <message>
        <location filename="../core/OwnAlarms.cpp" line="+96"/>
        <source>the name is not valid UTF-8 text</source>
        <translation>o nome não é um texto UTF-8 válido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name must have 1 to %1 characters</source>
        <translation>o nome deve ter de 1 a %1 caracteres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the time is not a game time from 0:00 to 23:59</source>
        <translation>a hora não é uma hora do jogo de 0:00 a 23:59</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the lead must be 0 to %1 seconds for an hourly alarm</source>
        <translation>a antecedência deve ser de 0 a %1 segundos para um alarme de hora em hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the lead must be 0 to %1 seconds for a daily alarm</source>
        <translation>a antecedência deve ser de 0 a %1 segundos para um alarme diário</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the group&apos;s name must be text of at most %1 characters</source>
        <translation>o nome do grupo deve ser um texto de no máximo %1 caracteres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the group&apos;s name is blank</source>
        <translation>o nome do grupo está em branco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the sound&apos;s path is not valid UTF-8 text</source>
        <translation>o caminho do som não é um texto UTF-8 válido</translation>
    </message>
</context>
<context>
    <name>OwnAlarmsPanel</name>
    <message>
        <location filename="../panels/OwnAlarmsFind.cpp" line="-151"/>
        <source>Find alarms</source>
        <translation>Buscar alarmes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Empty the search</source>
        <translation>Limpar a busca</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How many alarms the search finds</source>
        <translation>Quantos alarmes a busca encontra</translation>
    </message>
    <message>
        <location filename="../panels/OwnAlarmsPanelForm.cpp" line="-153"/>
        <source>My alarms</source>
        <translation>Meus alarmes</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The alarms</source>
        <translation>Os alarmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Space switches the selected alarms on or off, Enter edits them, Delete deletes them</source>
        <translation>Espaço liga ou desliga os alarmes selecionados, Enter os edita, Delete os exclui</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>What the last action did</source>
        <translation>O que a última ação fez</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <location filename="../preferences/ClockPreferences.cpp" line="+84"/>
        <source>%1: [%2] %3=%4 is not %5; using %6</source>
        <translation>%1: [%2] %3=%4 não é %5; usando %6</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Ignored %1 (larger than 1 MiB): the clock uses its default preferences and leaves the file as it is</source>
        <translation>%1 ignorado (maior que 1 MiB): o relógio usa as preferências padrão e deixa o arquivo como está</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ignored %1 (%2)</source>
        <translation>%1 ignorado (%2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>a whole number from 0 to %1</source>
        <translation>um número inteiro de 0 a %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 (no reminder)</source>
        <translation>0 (sem aviso)</translation>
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
        <translation>um número inteiro de %1 a %2</translation>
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
        <translation>a escala da área de trabalho</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Could not write %1 (%2): the changed preferences are lost and the file is left as it was.</source>
        <translation>Não foi possível gravar %1 (%2): as preferências alteradas foram perdidas e o arquivo ficou como estava.</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <location filename="../panels/RemindersPanel.cpp" line="-2"/>
        <source>Desktop&apos;s voice</source>
        <translation>Voz do sistema</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Desktop sound</source>
        <translation>Som do sistema</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Hide speech</source>
        <translation>Ocultar fala</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../panels/RemindersPanelForm.cpp" line="+104"/>
        <source>Speech...</source>
        <translation>Fala...</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>No speech: the sound plays</source>
        <translation>Sem fala: o som toca</translation>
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
        <translation>Sino das horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graveyard</source>
        <translation>Cemitério</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node</source>
        <translation>Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom Alarm</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Seconds ahead of the alarm: 0 (no reminder) to %1</source>
        <translation>Segundos antes do alarme: de 0 (sem aviso) a %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Say Hourly bell</source>
        <translation>Ler Sino das horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Graveyard</source>
        <translation>Ler Cemitério</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Brannoch Node</source>
        <translation>Ler Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say Custom Alarm</source>
        <translation>Ler Personalizado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Say reminders</source>
        <translation>Ler avisos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Said aloud instead of its sound, which plays when speech fails</source>
        <translation>Lido em voz alta em vez do seu som, que toca quando a fala falha</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The voice</source>
        <translation>A voz</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Rate</source>
        <translation>Vel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speaking rate: -%1 (slowest) to %1 (fastest), 0 = the voice&apos;s own</source>
        <translation>Velocidade da fala: de -%1 (mais lenta) a %1 (mais rápida), 0 = a da própria voz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vol.</source>
        <translation>Vol.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Volume: 0 to %1 %</source>
        <translation>Volume: de 0 a %1 %</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Say it</source>
        <translation>Ouvir</translation>
    </message>
</context>
<context>
    <name>RemindersPanel</name>
    <message>
        <location line="-114"/>
        <source>Hourly bell reminder, seconds ahead</source>
        <translation>Aviso do Sino das horas, segundos antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Graveyard reminder, seconds ahead</source>
        <translation>Aviso do Cemitério, segundos antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brannoch Node reminder, seconds ahead</source>
        <translation>Aviso do Brannoch Node, segundos antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom Alarm reminder, seconds ahead</source>
        <translation>Aviso do alarme personalizado, segundos antes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reminder sound</source>
        <translation>Som do aviso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Desktop sound for reminders</source>
        <translation>Som do sistema para os avisos</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Speaking rate</source>
        <translation>Velocidade da fala</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Speech volume</source>
        <translation>Volume da fala</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <location filename="../core/SpokenWarnings.cpp" line="+9"/>
        <source>now</source>
        <translation>agora</translation>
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
        <translation>%1 em %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 now</source>
        <translation>%1 agora</translation>
    </message>
    <message>
        <location filename="../speech/Speech.cpp" line="+39"/>
        <source>the speech service does not answer</source>
        <translation>o serviço de fala não responde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the speech did not start within 2 seconds</source>
        <translation>a fala não começou em 2 segundos</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>%1 is no speech module</source>
        <translation>%1 não é um módulo de fala</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the speech module is not installed</source>
        <translation>o módulo de fala não está instalado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the speech module is not installed (%1)</source>
        <translation>o módulo de fala não está instalado (%1)</translation>
    </message>
    <message>
        <location filename="../speech/TextToSpeechEngine.cpp" line="+55"/>
        <source>no text-to-speech engine is installed</source>
        <translation>nenhum mecanismo de síntese de voz está instalado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no text-to-speech engine works (%1)</source>
        <translation>nenhum mecanismo de síntese de voz funciona (%1)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the speech did not end</source>
        <translation>a fala não terminou</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>it reports an error</source>
        <translation>reporta um erro</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>the voice %1 failed: %2</source>
        <translation>a voz %1 falhou: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the speech engine ended without saying it</source>
        <translation>o mecanismo de fala terminou sem falar o texto</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../ui/Unit1Form.cpp" line="+8"/>
        <source>The clock: the Menu key or Shift+F10 opens its menu</source>
        <translation>O relógio: a tecla Menu ou Shift+F10 abre o seu menu</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../ui/Unit2Form.cpp" line="-102"/>
        <source>Options</source>
        <translation>Opções</translation>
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
        <translation>Cor da janela</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>See-through</source>
        <translation>Transparência</translation>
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
        <translation>Alarme personalizado, hora</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Custom alarm, minute</source>
        <translation>Alarme personalizado, minuto</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Whether the custom alarm&apos;s hour is before or after noon: press to switch</source>
        <translation>Se a hora do alarme personalizado é antes ou depois do meio-dia: pressione para trocar</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Hourly bell sound</source>
        <translation>Som do Sino das horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Graveyard sound</source>
        <translation>Som do Cemitério</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brannoch Node sound</source>
        <translation>Som do Brannoch Node</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom alarm sound</source>
        <translation>Som do alarme personalizado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the hourly bell sound</source>
        <translation>Tocar o som do Sino das horas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the graveyard sound</source>
        <translation>Tocar o som do Cemitério</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the Brannoch Node sound</source>
        <translation>Tocar o som do Brannoch Node</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play the custom alarm sound</source>
        <translation>Tocar o som do alarme personalizado</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <location filename="../ui/Unit4Form.cpp" line="+24"/>
        <source>Alarm pictures</source>
        <translation>Imagens dos alarmes</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Graveyard period</source>
        <translation>Período do cemitério</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Brannoch Node hour</source>
        <translation>Hora do Brannoch Node</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An alarm has gone off</source>
        <translation>Um alarme tocou</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A click takes the mark away</source>
        <translation>Um clique remove a marca</translation>
    </message>
</context>
</TS>
