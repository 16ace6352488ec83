# What an install carries besides the program and its modules, laid out as Debian
# expects it: the copyright file in the machine-readable format, made from LICENSE;
# the changelog and the manual page compressed with gzip -9n (no name, no time, so
# that the same sources give the same bytes); the AppStream metadata and the icon at
# each size software centres use. Included by CMakeLists.txt on every system but
# Windows, whose installer is cmake/windows/teeward.nsi.
set(TEEWARD_DEBIAN_FILES ${CMAKE_BINARY_DIR}/debian)
set(TEEWARD_APPSTREAM_ID invalid.teeward.teeward)  # see share/invalid.teeward.teeward.metainfo.xml

# usr/share/doc/teeward/copyright: the licence's holder and text under the format's
# fields, its paragraphs as continuation lines (a blank line written " .").
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE teeward_license)
if(NOT teeward_license MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE is not the MIT licence with one copyright line, as cmake/debian.cmake reads it")
endif()
set(teeward_copyright_holder "${CMAKE_MATCH_1}")
set(teeward_license_text "${CMAKE_MATCH_2}")
string(REGEX REPLACE "\n\n+" "\n.\n" teeward_license_text "${teeward_license_text}")
string(REPLACE "\n" "\n " teeward_license_text "${teeward_license_text}")
file(WRITE ${TEEWARD_DEBIAN_FILES}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: teeward\n"
  "Upstream-Contact: ${TEEWARD_MAINTAINER}\n"
  "\n"
  "Files: *\n"
  "Copyright: ${teeward_copyright_holder}\n"
  "License: MIT\n"
  " ${teeward_license_text}\n")

# The compressed copies, made at build time beside the copyright file.
function(teeward_gzip source compressed)
  get_filename_component(name ${compressed} NAME_WLE)
  add_custom_command(OUTPUT ${TEEWARD_DEBIAN_FILES}/${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TEEWARD_DEBIAN_FILES}/${name}
    COMMAND gzip -9nf ${TEEWARD_DEBIAN_FILES}/${name}
    DEPENDS ${source} VERBATIM)
endfunction()
teeward_gzip(${PROJECT_SOURCE_DIR}/share/debian/changelog changelog.gz)
teeward_gzip(${PROJECT_SOURCE_DIR}/docs/teeward.1 teeward.1.gz)
add_custom_target(teeward_debian_files ALL
  DEPENDS ${TEEWARD_DEBIAN_FILES}/changelog.gz ${TEEWARD_DEBIAN_FILES}/teeward.1.gz)

install(FILES ${TEEWARD_DEBIAN_FILES}/copyright ${TEEWARD_DEBIAN_FILES}/changelog.gz DESTINATION share/doc/teeward)
install(FILES ${TEEWARD_DEBIAN_FILES}/teeward.1.gz DESTINATION share/man/man1)
install(FILES share/teeward.desktop DESTINATION share/applications)
install(FILES share/${TEEWARD_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES share/teeward.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES share/teeward.png DESTINATION share/icons/hicolor/64x64/apps)
foreach(size 48 128 256)
  install(FILES share/icons/teeward-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME teeward.png)
endforeach()
