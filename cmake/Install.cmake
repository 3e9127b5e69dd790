# `cmake --install` lays the game out as a desktop program: the program, the data that it reads as it plays, a desktop
# entry, AppStream metainfo, icons in the hicolor theme and a manual page, in the folders of GNUInstallDirs. The game's
# own data goes under DATADIR; what desktops share a folder for goes under DATAROOTDIR, whatever DATADIR is.
#
# The program finds its data from where it lies itself, along the path between the two folders that is compiled in
# here, so that a tree installed with relative folders can be moved as a whole. docs/install.md says what goes where.

include(GNUInstallDirs)

set(FENNIMARK_APP_ID org.fennimark.Fennimark)
set(FENNIMARK_SUMMARY "Merge, build, and bring a castle back to life")
set(FENNIMARK_RELEASE_DATE 2026-12-29)
set(FENNIMARK_PICTURES_URL "https://fennimark.org/pictures"
    CACHE STRING "Where the pictures of docs/pictures are published, for the screenshots of the metainfo")
set(FENNIMARK_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/fennimark")

file(RELATIVE_PATH data_from_programs "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/fennimark")
set_property(SOURCE src/engine/assets/build_folders.cpp PROPERTY COMPILE_DEFINITIONS
             ENGINE_INSTALLED_DATA_FOLDER="${data_from_programs}")

if(NOT TARGET fennimark)
  return()
endif()

set(dist "${PROJECT_SOURCE_DIR}/dist")
set(made "${PROJECT_BINARY_DIR}/dist")

install(TARGETS fennimark RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The drawings, scores and sound recipes in these three folders are the sources of the baked files, which the game
# reads in their place.
install(DIRECTORY assets/ DESTINATION "${FENNIMARK_INSTALL_DATADIR}/assets"
        REGEX "/assets/(art|Music|sounds)$" EXCLUDE)
install(DIRECTORY "${PROJECT_BINARY_DIR}/baked/" DESTINATION "${FENNIMARK_INSTALL_DATADIR}/baked")

configure_file("${dist}/fennimark.desktop.in" "${made}/${FENNIMARK_APP_ID}.desktop" @ONLY)
configure_file("${dist}/fennimark.metainfo.xml.in" "${made}/${FENNIMARK_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${made}/${FENNIMARK_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/applications")
install(FILES "${made}/${FENNIMARK_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/metainfo")

# The icon is the castle's medal from the castle screen, drawn at the theme's usual sizes and kept as a drawing too.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon "${PROJECT_SOURCE_DIR}/assets/art/ui/castle_hud/hud_castle_medal.svg")
set(icons "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor")
set(pictures "")
foreach(side IN ITEMS 16 32 48 64 128 256 512)
  set(picture "${made}/icons/${side}x${side}.png")
  add_custom_command(OUTPUT "${picture}"
    COMMAND "${RSVG_CONVERT}" --width ${side} --height ${side} --output "${picture}" "${icon}"
    DEPENDS "${icon}"
    COMMENT "Drawing the ${side}-pixel icon"
    VERBATIM)
  list(APPEND pictures "${picture}")
  install(FILES "${picture}" DESTINATION "${icons}/${side}x${side}/apps" RENAME "${FENNIMARK_APP_ID}.png")
endforeach()
install(FILES "${icon}" DESTINATION "${icons}/scalable/apps" RENAME "${FENNIMARK_APP_ID}.svg")
# The window shows the same icon at 128 pixels, for a game that a desktop does not match with its entry. It goes with
# the baked files, which the game finds both in a build and installed.
set(window_icon "${PROJECT_BINARY_DIR}/baked/window_icon.png")
add_custom_command(OUTPUT "${window_icon}"
  COMMAND "${RSVG_CONVERT}" --width 128 --height 128 --output "${window_icon}" "${icon}"
  DEPENDS "${icon}"
  COMMENT "Drawing the window's icon"
  VERBATIM)
add_custom_target(window_icon DEPENDS "${window_icon}")
add_dependencies(bake window_icon)

# The manual page is made from what --help prints, so that it names the flags that the program takes, and from the
# README's controls, so that the two say the same.
set(man_page "${made}/fennimark.6")
add_custom_command(OUTPUT "${man_page}"
  COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:fennimark>" "-DREADME=${PROJECT_SOURCE_DIR}/README.md"
          "-DTEMPLATE=${dist}/fennimark.6.in" "-DOUTPUT=${man_page}" "-DDATE=${FENNIMARK_RELEASE_DATE}"
          -P "${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake"
  DEPENDS fennimark "${PROJECT_SOURCE_DIR}/README.md" "${dist}/fennimark.6.in"
          "${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake"
  COMMENT "Writing the manual page"
  VERBATIM)
add_custom_target(desktop_files ALL DEPENDS ${pictures} "${man_page}")
install(FILES "${man_page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
