# add_app_test(<name> SOURCES <files...> LIBS <targets...> [TIMEOUT <s>] [COST <n>] [LABELS <labels...>]
#              [NO_ASAN])
# Builds a Qt Test executable and registers it with CTest. Each run gets a fresh temporary
# HOME and XDG folders (see run-test.sh), and GUI tests run on the offscreen platform.
# COST: the test's usual seconds, so the long ones start first when tests run in parallel.
# NO_ASAN: the test exercises no memory of ours beyond what other tests cover (it drives
# Qt's tools, or repeats writers in child processes); the AddressSanitizer pass leaves it out.
# Every other test is a dependency of asan_tests, which is all that pass builds.
add_custom_target(asan_tests)
set(APP_TEST_RUNNER ${CMAKE_CURRENT_LIST_DIR}/run-test.sh)
# Leaks are errors; the suppressions cover third-party libraries only (see the file).
set(APP_TEST_ASAN_ENV "ASAN_OPTIONS=detect_leaks=1;\
LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../tests/LeakSuppressions.txt print_suppressions=0;\
UBSAN_OPTIONS=print_stacktrace=1 halt_on_error=1")

function(add_app_test name)
  cmake_parse_arguments(T "NO_ASAN" "TIMEOUT;COST" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # A test is mostly one file; merged with its helpers it would only lose its own warnings.
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${APP_TEST_RUNNER} $<TARGET_FILE:${name}>)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TSAN_OPTIONS=halt_on_error=1 second_deadlock_stack=1;${APP_TEST_ASAN_ENV}")
  if(T_NO_ASAN)
    list(APPEND T_LABELS noasan)
  else()
    add_dependencies(asan_tests ${name})
  endif()
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
  if(T_COST)
    set_tests_properties(${name} PROPERTIES COST ${T_COST})
  endif()
endfunction()
