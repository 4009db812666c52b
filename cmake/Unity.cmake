# Each target's sources are compiled in batches, one compiler run for
# several files: most of what a source costs at -O0 with the sanitizers is
# the code its headers bring along (the test framework's above all), which a
# batch compiles once. This makes a whole build about three times cheaper.
option(TELVANO_UNITY "Compile each target's sources in batches" ON)
if(TELVANO_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 12)
  # A test's fixture lives in its file's unnamed namespace; included into a
  # batch, the compiler would take the file for a header and warn of it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
  endif()
endif()

# A source that registers dialog templates defines its table under a name
# every such source uses; it stays a compiler run of its own.
function(_telvano_unity_exclusions dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${t} SOURCES)
    get_target_property(source_dir ${t} SOURCE_DIR)
    foreach(s ${sources})
      if(NOT s MATCHES "\\.(cpp|cc|cxx)$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${s})
        set(s ${source_dir}/${s})
      endif()
      if(EXISTS ${s})
        file(STRINGS ${s} hits REGEX "TV_DIALOG_TEMPLATES\\(")
        if(hits)
          set_source_files_properties(${s} TARGET_DIRECTORY ${t} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d ${subdirs})
    _telvano_unity_exclusions(${d})
  endforeach()
endfunction()

# Called once every folder has joined the build.
function(telvano_unity_exclusions)
  if(TELVANO_UNITY)
    _telvano_unity_exclusions(${CMAKE_SOURCE_DIR})
  endif()
endfunction()
