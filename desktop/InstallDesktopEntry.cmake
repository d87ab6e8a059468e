# Runs at install time, when the prefix is known (`cmake --install --prefix`
# may change it): writes the menu entry with the installed program's path and
# installs it. Set before it runs: TALVORAN_DESKTOP_TEMPLATE,
# TALVORAN_DESKTOP_WORK (a scratch folder), TALVORAN_DESKTOP_DESTINATION,
# TALVORAN_PROGRAM_NAME, and the template's WM_CLASS and EXEC_WRAPPER.

set(program "${CMAKE_INSTALL_PREFIX}/${TALVORAN_PROGRAM_NAME}")
if(program MATCHES "[\n\r\t]")
  message(FATAL_ERROR "The install prefix holds a control character: ${CMAKE_INSTALL_PREFIX}")
endif()

# One argument of the Exec line: in double quotes, with " ` $ and \ escaped by
# a backslash, and % doubled (a lone % starts a field code).
set(argument "${program}")
string(REPLACE "\\" "\\\\" argument "${argument}")
string(REPLACE "\"" "\\\"" argument "${argument}")
string(REPLACE "`" "\\`" argument "${argument}")
string(REPLACE "$" "\\$" argument "${argument}")
string(REPLACE "%" "%%" argument "${argument}")
set(argument "\"${argument}\"")

# Both keys are string values, in which a backslash is written doubled.
string(REPLACE "\\" "\\\\" EXEC_PROGRAM "${argument}")
string(REPLACE "\\" "\\\\" TRY_EXEC "${program}")

set(entry "${TALVORAN_DESKTOP_WORK}/talvoran-clock.desktop")
configure_file("${TALVORAN_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${TALVORAN_DESKTOP_DESTINATION}" TYPE FILE FILES "${entry}")
