# Shared build rules of the project.

option(TELVANO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TELVANO_TSAN "Build with ThreadSanitizer" OFF)
option(TELVANO_SHARED_ROOMS "Link the program's rooms as shared libraries (the test build)" OFF)

# One folder is the start-up folder of a development run: the program, every
# library, every plug-in and the runtime files.
set(TELVANO_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${TELVANO_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${TELVANO_BIN_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
# Libraries next to each other find each other; nothing else is searched.
set(CMAKE_BUILD_RPATH "$ORIGIN")
set(CMAKE_INSTALL_RPATH "$ORIGIN")
set(CMAKE_SKIP_BUILD_RPATH OFF)
set(CMAKE_BUILD_WITH_INSTALL_RPATH OFF)

# Headers are included by their path from the top of the tree ("kitbase/…").
include_directories(${CMAKE_SOURCE_DIR})
add_compile_options(-Wall -Wextra)
if(TELVANO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# libFuzzer targets (Clang only): every library is instrumented for coverage.
option(TELVANO_FUZZ "Build the libFuzzer targets" OFF)
if(TELVANO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TELVANO_FUZZ needs Clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  # Optimised as fuzzing is done (the sanitizers check as at -O0, the
  # assertions of the Debug build stay): several times the inputs a second.
  add_compile_options(-O1)
  # The undefined-behaviour checks make every small helper (a line of a
  # profile reading, an element of a table) cost more than the optimiser's
  # limit for inlining, so each stays a call of its own, with its coverage
  # counter, its stack-depth bookkeeping and its own checks of the object
  # it is called on; an untraced function that calls one is traced there.
  # A higher limit puts them back where they are called, as without the
  # checks; every check is the same (1.1 to 1.4 times the inputs a second;
  # a higher limit gained nothing more).
  add_compile_options("SHELL:-mllvm -inline-threshold=600")
endif()
# The LLVM linker where it is installed: several times quicker than the
# default one on the large objects of a sanitizer build.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" TELVANO_HAVE_LLD)
if(TELVANO_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
if(TELVANO_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Unity.cmake)

find_package(GTest REQUIRED)
include(GoogleTest)

macro(telvano_add_folders)
  foreach(pattern ${ARGN})
    file(GLOB _dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
    list(SORT _dirs)
    foreach(_d ${_dirs})
      if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_d} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/CMakeLists.txt)
        add_subdirectory(${_d})
      endif()
    endforeach()
  endforeach()
endmacro()

# A module loaded at run time (plug-in, adapter, exporter, driver stand-in):
# named exactly after its deliverable, without the "lib" prefix.
function(telvano_module name)
  add_library(${name} MODULE ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so")
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
endfunction()

# How CTest runs a test program: "test" runs each of its tests in a process
# of its own (a failing test is named by CTest, and one test can be picked
# with -R); "program" runs all its tests in one process, which saves a
# process start under the sanitizers per test and halves a whole test run.
# Programs whose tests cannot share a process (each builds the program's
# window afresh) say ISOLATED and run test by test either way.
set(TELVANO_TEST_PROCESS test CACHE STRING "One process per test (test) or per test program (program)")
set_property(CACHE TELVANO_TEST_PROCESS PROPERTY STRINGS test program)

# Every test has a time-out of its own, so that a test that hangs ends as a
# failure CTest names instead of holding the whole run. Under the
# sanitizers on a machine loaded two to three times over, the slowest test
# and the slowest program run as one process each took eight minutes: both
# bounds lie well above that, so only a hang reaches them, and well within
# the half hour a CI run is given.
set(TELVANO_TEST_TIMEOUT 900)
set(TELVANO_PROGRAM_TIMEOUT 1200)

# Gives every test of the current folder that has no time-out yet the
# default one: for the folders that register tests with add_test.
function(telvano_bound_tests)
  get_directory_property(tests TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${TELVANO_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()

# A GoogleTest executable registered with CTest. Each of its tests is
# registered by its own name, as the program lists it: never with the
# printed value of a parameter, which for a structure or a pointer holds
# the bytes of addresses and changes from build to build (every
# parameterized test names its cases, tests/casenames/CaseName.h).
#
# LONG marks a program that takes far longer than most: CTest starts it
# first, also on a fresh clone that has no times of an earlier run, so it
# does not run on alone at the end.
# SHARDS n runs a long program as n processes side by side, each a share
# of its tests (and as LONG).
function(telvano_test name)
  cmake_parse_arguments(T "ISOLATED;LONG" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set_property(GLOBAL APPEND PROPERTY TELVANO_TEST_PROGRAMS ${name})
  if(TELVANO_TEST_PROCESS STREQUAL "program" AND NOT T_ISOLATED AND T_SHARDS)
    # A long program runs as several processes, each a share of its tests,
    # so that they run side by side.
    math(EXPR last "${T_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${name}_${shard} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
      set_tests_properties(${name}_${shard} PROPERTIES TIMEOUT ${TELVANO_PROGRAM_TIMEOUT} COST 1000
        ENVIRONMENT "TELVANO_BIN_DIR=${TELVANO_BIN_DIR};GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  elseif(TELVANO_TEST_PROCESS STREQUAL "program" AND NOT T_ISOLATED)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "TELVANO_BIN_DIR=${TELVANO_BIN_DIR}"
      TIMEOUT ${TELVANO_PROGRAM_TIMEOUT})
    if(T_LONG)
      set_tests_properties(${name} PROPERTIES COST 1000)
    endif()
  else()
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests NO_PRETTY_VALUES NO_PRETTY_TYPES
      PROPERTIES ENVIRONMENT "TELVANO_BIN_DIR=${TELVANO_BIN_DIR}" TIMEOUT ${TELVANO_TEST_TIMEOUT}
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# The paths of every GoogleTest program of the build, one a line: written
# at the end of the top folder, once every program is known
# (tests/scripts/CMakeLists.txt).
set(TELVANO_TEST_PROGRAMS_FILE ${CMAKE_BINARY_DIR}/tests/test_programs.txt)
function(telvano_list_test_programs)
  get_property(programs GLOBAL PROPERTY TELVANO_TEST_PROGRAMS)
  list(TRANSFORM programs REPLACE "^(.+)$" "$<TARGET_FILE:\\1>")
  list(JOIN programs "\n" content)
  file(GENERATE OUTPUT ${TELVANO_TEST_PROGRAMS_FILE} CONTENT "${content}\n")
endfunction()

# The shared libraries the build puts into the start-up folder, a line each:
# the library's file name and the list of the symbols it keeps for the
# plug-ins built against it, exported-symbols.txt in the folder of its
# sources (docs/kitbase-symbols.md). Written at the end of the top folder,
# once every library is known; the targets given, which write the lists,
# then build every library and module of the start-up folder first.
set(TELVANO_SYMBOL_LISTS_FILE ${CMAKE_BINARY_DIR}/tests/symbol_lists.txt)
function(telvano_targets_under folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    telvano_targets_under(${subfolder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()
function(telvano_list_symbol_lists)
  telvano_targets_under(${CMAKE_SOURCE_DIR} targets)
  set(content "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(SHARED|MODULE)_LIBRARY$")
      continue()
    endif()
    get_target_property(folder ${target} LIBRARY_OUTPUT_DIRECTORY)
    if(NOT "${folder}" STREQUAL "${TELVANO_BIN_DIR}")
      continue()
    endif()
    foreach(writer IN LISTS ARGN)
      add_dependencies(${writer} ${target})
    endforeach()
    if(type STREQUAL "SHARED_LIBRARY")
      get_target_property(sources ${target} SOURCE_DIR)
      string(APPEND content "$<TARGET_FILE_NAME:${target}> ${sources}/exported-symbols.txt\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${TELVANO_SYMBOL_LISTS_FILE} CONTENT "${content}")
endfunction()

# A fuzzing library (one that defines FuzzFeed and FuzzSeeds, see
# tests/fuzz/FuzzEntry.h) made into a smoke run that every build tests (a
# fixed number of mutations) and, with TELVANO_FUZZ, a libFuzzer target
# whose test runs TELVANO_FUZZ_SECONDS from a corpus the smoke program writes.
set(TELVANO_FUZZ_SECONDS 20 CACHE STRING "How long each libFuzzer target runs in its test")
function(telvano_fuzz_target)
  cmake_parse_arguments(F "" "SMOKE;FUZZER;ITERATIONS" "LIBS" ${ARGN})
  if(NOT F_ITERATIONS)
    set(F_ITERATIONS 3000)
  endif()
  add_executable(${F_SMOKE} ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_smoke.cpp)
  target_link_libraries(${F_SMOKE} PRIVATE ${F_LIBS} fuzz_check)
  set_target_properties(${F_SMOKE} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${F_SMOKE} COMMAND ${F_SMOKE} --iterations ${F_ITERATIONS})
  # The inputs of earlier findings, each fed again in every test run.
  set(findings ${CMAKE_SOURCE_DIR}/tests/fuzz/findings/${F_FUZZER})
  if(IS_DIRECTORY ${findings})
    add_test(NAME ${F_SMOKE}_findings COMMAND ${F_SMOKE} ${findings})
  else()
    set(findings)
  endif()
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
  add_dependencies(fuzzers ${F_SMOKE})
  if(TELVANO_FUZZ)
    add_executable(${F_FUZZER} ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_target.cpp)
    target_link_libraries(${F_FUZZER} PRIVATE ${F_LIBS} fuzz_check)
    target_link_options(${F_FUZZER} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${F_FUZZER} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_dependencies(fuzzers ${F_FUZZER})
    set(corpus ${CMAKE_BINARY_DIR}/tests/${F_FUZZER}_corpus)
    add_test(NAME ${F_FUZZER}_seeds
      COMMAND sh -c "mkdir -p '${corpus}' && \"$0\" --write-seeds '${corpus}'" $<TARGET_FILE:${F_SMOKE}>)
    set_tests_properties(${F_FUZZER}_seeds PROPERTIES FIXTURES_SETUP ${F_FUZZER}_corpus LABELS fuzz)
    add_test(NAME ${F_FUZZER}
      COMMAND ${F_FUZZER} -max_total_time=${TELVANO_FUZZ_SECONDS} -timeout=10 ${corpus} ${findings})
    math(EXPR fuzz_timeout "${TELVANO_FUZZ_SECONDS} + ${TELVANO_TEST_TIMEOUT}")
    set_tests_properties(${F_FUZZER} PROPERTIES FIXTURES_REQUIRED ${F_FUZZER}_corpus LABELS fuzz
      TIMEOUT ${fuzz_timeout})
  endif()
  telvano_bound_tests()
endfunction()

# A room of the program (see app/CMakeLists.txt): the static library of the
# folder's sources, named by TELVANO_ROOM, linking the room below it; a room
# of headers only is an interface library. With TELVANO_SHARED_ROOMS each room
# is a shared library instead, so that the test programs share one copy of
# the program's code rather than each linking its own.
function(telvano_room)
  cmake_parse_arguments(R "" "" "EXCLUDE" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(_x ${R_EXCLUDE})
    list(REMOVE_ITEM _sources ${CMAKE_CURRENT_SOURCE_DIR}/${_x})
  endforeach()
  if(_sources AND TELVANO_SHARED_ROOMS)
    # Kept out of bin/, whose shared libraries the program offers to its
    # plug-in scan.
    add_library(${TELVANO_ROOM} SHARED ${_sources})
    set_target_properties(${TELVANO_ROOM} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/rooms)
    target_compile_definitions(${TELVANO_ROOM} PRIVATE TELVANO_PROGRAM_ROOM)
  elseif(_sources)
    add_library(${TELVANO_ROOM} STATIC ${_sources})
  endif()
  if(_sources)
    target_link_libraries(${TELVANO_ROOM} PUBLIC ${TELVANO_ROOM_BELOW} Kitbase platform)
  else()
    add_library(${TELVANO_ROOM} INTERFACE)
    target_link_libraries(${TELVANO_ROOM} INTERFACE ${TELVANO_ROOM_BELOW} Kitbase platform)
  endif()
endfunction()
