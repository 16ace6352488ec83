# The tests of the Windows build, run under Wine (tests/windows/wine-run): the unit
# tests and every scenario, as on Linux, with the Windows platform layer's own
# tests in place of the POSIX ones. Left out here by name: what needs Linux itself
# (CUPS, tmux, the desktop's visit, the install and the Debian package).

# GoogleTest built for Windows from Debian's sources (package googletest).
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_CURRENT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The unit tests of the POSIX platform layer, which tests/windows/ replaces.
set(TEEWARD_POSIX_UNIT_TESTS host_file_system_test.cpp host_files_test.cpp printer_test.cpp set_lock_test.cpp)
file(GLOB TEEWARD_UNIT_SOURCES CONFIGURE_DEPENDS unit/*.cpp)
foreach(posix_only ${TEEWARD_POSIX_UNIT_TESTS})
  list(REMOVE_ITEM TEEWARD_UNIT_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/unit/${posix_only})
endforeach()
file(GLOB TEEWARD_WINDOWS_UNIT_SOURCES CONFIGURE_DEPENDS windows/*_test.cpp)
add_executable(teeward_unit_tests ${TEEWARD_UNIT_SOURCES} ${TEEWARD_WINDOWS_UNIT_SOURCES})
target_link_libraries(teeward_unit_tests PRIVATE teeward_core gtest gtest_main)
target_include_directories(teeward_unit_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})  # support/
target_compile_definitions(teeward_unit_tests PRIVATE TEEWARD_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
# Discovered under Wine before the tests run. Left out: a wide character beyond
# U+FFFF, which Windows's 16-bit wchar_t cannot hold as one.
include(GoogleTest)
gtest_discover_tests(teeward_unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
  TEST_FILTER "-Latin1.ACharacterBeyondU00FFHasNoByteAndTheFirstIsNamed")

# teeward.exe under Wine as the scripts that run the program see it. A drive root
# of Windows is the real drive, which the scenarios' files are not on: unless a test
# names another, the current directory stands for it, as it does on Linux.
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/teeward-under-wine CONTENT
"#!/bin/sh
export TEEWARD_ROOT=\"\${TEEWARD_ROOT:-$PWD}\"
exec ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:teeward> \"$@\"
" FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(TEEWARD_UNDER_WINE ${CMAKE_CURRENT_BINARY_DIR}/teeward-under-wine)

# Every scenario, as on Linux, but those whose print spooler is a stand-in lp on
# the PATH, which the Windows spooler never runs (its refusals are tested in
# windows_printer_test.cpp).
set(TEEWARD_LP_SCENARIOS report-printer-not-ready)
file(GLOB TEEWARD_SCENARIOS CONFIGURE_DEPENDS LIST_DIRECTORIES true scenarios/*)
foreach(dir ${TEEWARD_SCENARIOS})
  get_filename_component(name ${dir} NAME)
  if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/script AND NOT name IN_LIST TEEWARD_LP_SCENARIOS)
    add_test(NAME scenario.${name}
      COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run-scenario ${TEEWARD_UNDER_WINE} ${dir}
              ${CMAKE_CURRENT_BINARY_DIR}/scenario-work/${name})
  endif()
endforeach()

# Real faults on a small tmpfs, as on Linux (root only; skipped elsewhere), but for
# the write-protected disk: Wine's server keeps a locked file open for writing, so
# the disk cannot be remounted read-only while the program runs.
file(GLOB TEEWARD_FAULT_TESTS CONFIGURE_DEPENDS fault/*.py)
foreach(script ${TEEWARD_FAULT_TESTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME fault.${name}
    COMMAND python3 ${script} ${TEEWARD_UNDER_WINE} ${CMAKE_CURRENT_BINARY_DIR}/fault-work/${name} --no-read-only)
  set_tests_properties(fault.${name} PROPERTIES SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
endforeach()

# A replacement on a full disk leaves no file behind, however often it is tried: the
# unit test on a tmpfs filled to its last byte (root only; skipped elsewhere).
set(TEEWARD_FULL_DISK ${CMAKE_CURRENT_BINARY_DIR}/full-disk)
add_test(NAME windows.full_disk_mount COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/full-disk mount ${TEEWARD_FULL_DISK})
add_test(NAME windows.full_disk_unmount
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/full-disk unmount ${TEEWARD_FULL_DISK})
add_test(NAME windows.full_disk
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:teeward_unit_tests> --gtest_filter=WindowsFullDisk.*)
set_tests_properties(windows.full_disk_mount PROPERTIES FIXTURES_SETUP full_disk)
set_tests_properties(windows.full_disk_unmount PROPERTIES FIXTURES_CLEANUP full_disk)
set_tests_properties(windows.full_disk PROPERTIES FIXTURES_REQUIRED full_disk RUN_SERIAL TRUE
  ENVIRONMENT "TEEWARD_FULL_DISK=${TEEWARD_FULL_DISK}" SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")

# Saves ended at random moments. Wine ends a process that TerminateProcess names
# with SIGKILL to its threads, which is what the harness sends.
add_test(NAME crash.save_crash
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/crash/save_crash.py ${TEEWARD_UNDER_WINE}
          ${CMAKE_CURRENT_BINARY_DIR}/crash-work/save_crash 100)
set_tests_properties(crash.save_crash PROPERTIES TIMEOUT 900)
# Backups ended the same way, and the backups over many days.
add_test(NAME crash.backup_crash
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/crash/backup_crash.py ${TEEWARD_UNDER_WINE}
          ${CMAKE_CURRENT_BINARY_DIR}/crash-work/backup_crash 60)
add_test(NAME backup.days
  COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/backup/backup_days.py ${TEEWARD_UNDER_WINE}
          ${CMAKE_CURRENT_BINARY_DIR}/backup-work/days)
set_tests_properties(crash.backup_crash backup.days PROPERTIES TIMEOUT 900)

# The program needs no DLL beside it.
find_program(TEEWARD_OBJDUMP ${TEEWARD_MINGW}-objdump REQUIRED)
add_test(NAME windows.imports COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/check-imports ${TEEWARD_OBJDUMP} $<TARGET_FILE:teeward>)
# It carries its icon, version information and manifest.
add_test(NAME windows.resources COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/check-resources ${CMAKE_RC_COMPILER}
         $<TARGET_FILE:teeward> ${PROJECT_VERSION})

# The Windows dialog service: the whole visit in real windows, driven through the
# program's own controls (visit_driver.exe), against the scripted visit.
add_executable(teeward_visit_driver windows/visit_driver.cpp)
add_test(NAME windows.visit
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/run-visit ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:teeward>
          $<TARGET_FILE:teeward_visit_driver> ${CMAKE_CURRENT_BINARY_DIR}/windows-visit-work)
add_test(NAME windows.keys
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/run-keys ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:teeward>
          $<TARGET_FILE:teeward_visit_driver> ${CMAKE_CURRENT_BINARY_DIR}/windows-keys-work)
# Alone: run beside them, another program under Wine now and then ended at once
# without a word (twice in six runs of every test); with these alone, never.
set_tests_properties(windows.visit windows.keys PROPERTIES RUN_SERIAL TRUE)

# The installer, installed for the user, started and uninstalled under Wine.
add_test(NAME windows.installer
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/check-installer ${CMAKE_CROSSCOMPILING_EMULATOR} ${TEEWARD_INSTALLER}
          ${CMAKE_CURRENT_BINARY_DIR}/windows-installer-work)
