# The Windows build: the Windows platform layer in place of the POSIX one, behind the
# same headers, and the native dialog service linked into the program. The terminal
# and desktop services, the PDF writer on cairo, and the loading of modules are
# Linux's.
set(TEEWARD_TERMINAL OFF)
set(TEEWARD_DESKTOP OFF)
set(TEEWARD_QT OFF)
set(TEEWARD_PDF OFF)

# The POSIX implementations that src/platform/windows/ replaces, and those that
# Windows does without (the dialog service is linked in; no SIGPIPE to guard against).
foreach(posix_only
    platform/host_file_system.cpp platform/host_path.cpp platform/error_log_host.cpp
    platform/local_date.cpp platform/standard_streams.cpp platform/file_printer.cpp
    platform/spooler_printer.cpp platform/shared_module.cpp platform/sigpipe_guard.cpp
    platform/set_lock_file.cpp
    dialogs/service_module.cpp)
  list(REMOVE_ITEM TEEWARD_CORE_SOURCES ${PROJECT_SOURCE_DIR}/src/${posix_only})
endforeach()
# The manifest goes with the core, which the program links whole.
enable_language(RC)
file(GLOB TEEWARD_WINDOWS_SOURCES CONFIGURE_DEPENDS src/platform/windows/*.cpp src/dialogs/windows/*.cpp
  src/dialogs/windows/*.rc)
list(APPEND TEEWARD_CORE_SOURCES ${TEEWARD_WINDOWS_SOURCES})

# The resources: the icon drawn from share/teeward.svg (librsvg's rsvg-convert), and
# the version information of the project's version.
find_program(TEEWARD_RSVG_CONVERT rsvg-convert REQUIRED)
set(TEEWARD_ICON ${CMAKE_BINARY_DIR}/teeward.ico)
add_custom_command(OUTPUT ${TEEWARD_ICON}
  COMMAND ${PROJECT_SOURCE_DIR}/cmake/windows/make-icon ${TEEWARD_RSVG_CONVERT} ${PROJECT_SOURCE_DIR}/share/teeward.svg
          ${TEEWARD_ICON}
  DEPENDS ${PROJECT_SOURCE_DIR}/share/teeward.svg ${PROJECT_SOURCE_DIR}/cmake/windows/make-icon VERBATIM)
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/dialogs/windows/teeward.rc PROPERTIES
  OBJECT_DEPENDS ${TEEWARD_ICON}
  INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}
  COMPILE_DEFINITIONS "TEEWARD_VERSION_MAJOR=${PROJECT_VERSION_MAJOR};TEEWARD_VERSION_MINOR=${PROJECT_VERSION_MINOR}")

# The print spooler, the common controls and the shell's known folders; Unicode
# names for the API's T forms, and no min and max macros.
link_libraries(winspool comctl32 shell32 ole32 uuid)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

# The installer (Debian's nsis): make windows-installer, and built with the tests
# that install it under Wine.
find_program(TEEWARD_MAKENSIS makensis REQUIRED)
set(TEEWARD_INSTALLER ${CMAKE_BINARY_DIR}/teeward-${PROJECT_VERSION}-setup.exe)
add_custom_target(windows-installer ALL
  COMMAND ${TEEWARD_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DPROGRAM=$<TARGET_FILE:teeward> -DICON=${TEEWARD_ICON}
          -DOUTFILE=${TEEWARD_INSTALLER} ${PROJECT_SOURCE_DIR}/cmake/windows/teeward.nsi
  DEPENDS ${TEEWARD_ICON} BYPRODUCTS ${TEEWARD_INSTALLER} VERBATIM)
add_dependencies(windows-installer teeward)
