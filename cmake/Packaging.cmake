# What `cmake --install` puts where, as a distribution expects it, and the
# Debian package `cpack -G DEB` makes of it:
#   bin/tundrel                                 the game
#   bin/tundrel-pack                            the pack server
#   share/tundrel/                              its assets (found at <bin>/../share/tundrel)
#   share/applications/ID.desktop               the menu entry
#   share/metainfo/ID.metainfo.xml              the software centres' description
#   share/icons/hicolor/{scalable,NxN}/apps/    the icon, drawn once as SVG and
#                                               rendered to PNG by the build

set(TUNDREL_APP_ID org.tundrel.Tundrel)
set(TUNDREL_RELEASE_DATE 2026-12-24)  # of PROJECT_VERSION, for the metainfo's release list

install(TARGETS tundrel tundrel-pack RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tundrel)
install(FILES packaging/${TUNDREL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${TUNDREL_APP_ID}.metainfo.xml ${TUNDREL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TUNDREL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(icon ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${TUNDREL_APP_ID}.svg)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_pictures "")
foreach(size 16 24 32 48 64 128 256 512)
  set(picture ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${TUNDREL_APP_ID}.png)
  add_custom_command(
    OUTPUT ${picture}
    COMMAND ${CMAKE_COMMAND} -E make_directory icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${picture} ${icon}
    DEPENDS ${icon}
    COMMENT "Rendering the ${size} px icon")
  list(APPEND icon_pictures ${picture})
  install(FILES ${picture} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(tundrel_icons ALL DEPENDS ${icon_pictures})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tundrel)
set(CPACK_PACKAGE_VENDOR "The Tundrel developers")
set(CPACK_PACKAGE_CONTACT "The Tundrel developers <developers@tundrel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-touch arcade runner: a wolf slides over endless snowy hills")
set(CPACK_PACKAGE_DESCRIPTION
    "Hold to press the wolf onto the slope and gain speed on the way down, let go to fly off the next "
    "crest. Chain jumps to start fever mode and cross the territories before the time runs out.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from what the binary links (dpkg-shlibdeps); the font
# family is opened by path at run time, so no linker sees it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa")
# The reminders a player turns on are shown by notify-send from a systemd
# user timer; without them the game plays on and keeps its reminders to itself.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify-bin, systemd")
include(CPack)

