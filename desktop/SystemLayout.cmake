# The system layout (see CMakeLists.txt): what a distribution's package holds.
# The icon's sizes other than 48 pixels are drawn from the scalable icon at
# build time.
include(GNUInstallDirs)

set(program_name talvoran-clock)
# The clock's name in AppStream metadata and software centres.
set(appstream_id io.github.talvoran_clock.talvoran_clock)
# AppStream 1.0 (Debian 13) wants the developer as an element with an id and
# reports the older developer_name as deprecated; the AppStream of Debian 12
# (0.16) knows only developer_name. The package carries the form of the
# release it is built on, whose AppStream reads it.
set(appstream_developer_name "Talvoran Clock maintainers")
find_program(APPSTREAMCLI appstreamcli)
set(appstream_version 1.0)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE appstream_version_text ERROR_QUIET)
  if(appstream_version_text MATCHES "([0-9]+\\.[0-9]+(\\.[0-9]+)?)")
    set(appstream_version ${CMAKE_MATCH_1})
  endif()
endif()
if(appstream_version VERSION_LESS 1.0)
  set(appstream_developer "  <developer_name>${appstream_developer_name}</developer_name>")
else()
  set(appstream_developer "  <developer id=\"io.github.talvoran_clock\">\n    <name>${appstream_developer_name}</name>\n  </developer>")
endif()
set(TALVORAN_HOMEPAGE "https://talvoran-clock.github.io/" CACHE STRING "The project's home page, named in the AppStream metadata")
set(icon_theme "${CMAKE_INSTALL_DATADIR}/icons/hicolor")

install(PROGRAMS $<TARGET_FILE:TalvoranClock> DESTINATION "${CMAKE_INSTALL_BINDIR}" RENAME ${program_name})

# The program is found on PATH; Qt names its window class after the executable.
# It chooses X11 on a Wayland desktop itself, so the entry runs it directly.
set(EXEC_WRAPPER "")
set(TRY_EXEC ${program_name})
set(EXEC_PROGRAM ${program_name})
set(WM_CLASS ${program_name})
configure_file(talvoran-clock.desktop.in talvoran-clock.desktop @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/talvoran-clock.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")

# The release's date: the day the package's changelog gives (dpkg-buildpackage
# passes it as SOURCE_DATE_EPOCH, which CMake's timestamp honours), else today.
string(TIMESTAMP release_date "%Y-%m-%d" UTC)
configure_file(talvoran-clock.metainfo.xml.in ${appstream_id}.metainfo.xml @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${appstream_id}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

configure_file(talvoran-clock.1.in talvoran-clock.1 @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/talvoran-clock.1" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
# The translated pages, talvoran-clock.<language>.1.in: each is filled in as
# the English one is and installed where man looks for that language.
file(GLOB translated_pages RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CONFIGURE_DEPENDS
     "${CMAKE_CURRENT_SOURCE_DIR}/talvoran-clock.*.1.in")
foreach(page IN LISTS translated_pages)
  string(REGEX REPLACE "^talvoran-clock\\.(.+)\\.1\\.in$" "\\1" page_language "${page}")
  configure_file(${page} man/${page_language}/talvoran-clock.1 @ONLY)
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/man/${page_language}/talvoran-clock.1"
          DESTINATION "${CMAKE_INSTALL_MANDIR}/${page_language}/man1")
endforeach()

install(FILES talvoran-clock.svg DESTINATION "${icon_theme}/scalable/apps")
install(FILES talvoran-clock-48.png DESTINATION "${icon_theme}/48x48/apps" RENAME talvoran-clock.png)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(rendered_icons)
foreach(size 16 22 24 32 64 128 256)
  set(icon "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/talvoran-clock.png")
  add_custom_command(OUTPUT "${icon}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}"
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output "${icon}"
            "${CMAKE_CURRENT_SOURCE_DIR}/talvoran-clock.svg"
    DEPENDS talvoran-clock.svg
    COMMENT "Drawing the ${size} pixel icon")
  list(APPEND rendered_icons "${icon}")
  install(FILES "${icon}" DESTINATION "${icon_theme}/${size}x${size}/apps")
endforeach()
add_custom_target(icons ALL DEPENDS ${rendered_icons})
