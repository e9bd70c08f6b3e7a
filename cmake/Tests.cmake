# SPDX-FileCopyrightText: 2026 Lexora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the sanitizers do on a finding, for every test and fuzz target.
set(LEXORA_SANITIZER_OPTIONS
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;ASAN_OPTIONS=detect_leaks=1")

# lexora_add_test(NAME name SOURCES ... LIBS ... [RUNS_DBTOOL])
# One Qt Test executable, registered with CTest, run headless and away from the user's real files.
# A test that runs the database tool says so: it then waits for the tool to be built, and
# tests/support/DbTool.h runs it.
function(lexora_add_test)
  cmake_parse_arguments(T "RUNS_DBTOOL" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test testsupport ${T_LIBS})
  target_compile_definitions(${T_NAME} PRIVATE LEXORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(T_RUNS_DBTOOL)
    target_link_libraries(${T_NAME} PRIVATE tooltesting)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${LEXORA_SANITIZER_OPTIONS}"
    TIMEOUT 300)
endfunction()
