# Shared build settings and helpers for every Wendlemark target.
add_library(wm_options INTERFACE)
target_compile_options(wm_options INTERFACE -Wall -Wextra -Wpedantic)
# Prices, earnings and timers are single-precision formulas whose every rounding step counts;
# fused multiply-adds on targets that have them would change the results.
target_compile_options(wm_options INTERFACE -ffp-contract=off)
if(WENDLEMARK_WERROR)
  target_compile_options(wm_options INTERFACE -Werror)
endif()
if(WENDLEMARK_SANITIZE)
  target_compile_options(wm_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(wm_options INTERFACE -fsanitize=address,undefined)
endif()

# wm_library(NAME SOURCES... [LIBS ...]): a static library of game or engine code rooted at src/.
function(wm_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC wm_options ${ARG_LIBS})
endfunction()

# wm_test(NAME SOURCES... [LIBS ...]): a GoogleTest program registered with CTest.
include(GoogleTest)
function(wm_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE wm_options ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "WM_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# wm_bench(NAME SOURCES... [LIBS ...]): a Google Benchmark program.
function(wm_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE wm_options ${ARG_LIBS} benchmark::benchmark)
endfunction()

# Adds each listed subfolder that has a CMakeLists.txt, so modules can land one at a time.
function(wm_subdirs)
  foreach(sub ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
      add_subdirectory(${sub})
    endif()
  endforeach()
endfunction()
