# One folder, one target. A native folder of host/ or terrain/ needs only a CMakeLists.txt of two lines:
#
#   orvex_folder(host_database WORLD host DEPENDS host_core host_geometry)
#   orvex_folder_tests(host_database)
#
# orvex_folder makes the folder's *.cpp an object library (an interface library when the folder has headers only)
# with the given link edges, and enters it into its world's shared library (libhost.so or libterrain.so), so that
# each world keeps one copy of its state (such as the global tolerance). Which folder may include which is the
# layer table's business (tools/layers/layers.txt); the link edges follow it.
include_guard(GLOBAL)
include(GoogleTest)

function(orvex_folder target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "WORLD" "DEPENDS;LIBRARIES")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} OBJECT ${sources})
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} ${ARG_LIBRARIES})
    if(ARG_WORLD)
      set_property(GLOBAL APPEND PROPERTY ORVEX_PARTS_${ARG_WORLD} ${target})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPENDS} ${ARG_LIBRARIES})
  endif()
endfunction()

# The shared library of a world from the object libraries its folders entered.
function(orvex_world_library world)
  get_property(parts GLOBAL PROPERTY ORVEX_PARTS_${world})
  add_library(${world} SHARED)
  target_link_libraries(${world} PRIVATE ${parts})
  target_include_directories(${world} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# The folder's tests/*.cpp as one test program <target>_tests, linked against the world's shared library
# (LINK, by default the world of the target's name: host_* -> host, terrain_* -> terrain), with further
# LIBRARIES (a peer the tests compare with), DEFINITIONS and a test name PREFIX.
function(orvex_folder_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PREFIX" "LINK;DEFINITIONS;LIBRARIES")
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT tests OR ORVEX_FUZZ)
    return()
  endif()
  if(NOT ARG_LINK)
    string(REGEX REPLACE "_.*" "" ARG_LINK ${target})
  endif()
  add_executable(${target}_tests ${tests})
  target_link_libraries(${target}_tests PRIVATE ${ARG_LINK} ${ARG_LIBRARIES} GTest::gtest_main)
  target_compile_definitions(${target}_tests PRIVATE ${ARG_DEFINITIONS})
  # A prefix lets `ctest -R` pick out a folder whose test names do not say it.
  gtest_discover_tests(${target}_tests TEST_PREFIX "${ARG_PREFIX}" DISCOVERY_TIMEOUT 60)
endfunction()
