# Helpers shared by the folders' CMakeLists.

# Adds the sources of <dir>/src (C and C++) to an existing target.
function(mv_add_sources target)
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.c
       ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h ${CMAKE_CURRENT_SOURCE_DIR}/src/*.ui
       ${CMAKE_CURRENT_SOURCE_DIR}/src/*.qrc)
  target_sources(${target} PRIVATE ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
endfunction()

# A library target needs at least one source file.
function(mv_ensure_sources target)
  get_target_property(srcs ${target} SOURCES)
  if(NOT srcs)
    set(stub ${CMAKE_BINARY_DIR}/stubs/${target}_stub.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    target_sources(${target} PRIVATE ${stub})
  endif()
endfunction()

# Compile settings shared by a folder's test programs and its shared test code.
function(mv_test_target_settings target)
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  # Test code itself needs no heavy optimisation; the code under test is in
  # the libraries. This halves the tests' compile time.
  target_compile_options(${target} PRIVATE -O1)
  target_compile_definitions(${target} PRIVATE
    MV_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    MV_SHARED_DIR="${CMAKE_SOURCE_DIR}/../shared"
    MV_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Folders whose tests define QObject classes set MV_TESTS_AUTOMOC.
  if(MV_TESTS_AUTOMOC)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# Every tests/test_*.cpp of the calling folder becomes one test executable
# (an area), linked against the given libraries; files in tests/common/ are
# shared by all executables of that folder.
function(mv_add_tests prefix)
  if(NOT MORVANE_BUILD_TESTS)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/test_*.cpp)
  file(GLOB common CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/common/*.cpp)
  # The folder's shared test code is compiled once, not once per test program.
  set(common_target)
  if(common)
    set(common_target ${prefix}_tests_common)
    add_library(${common_target} OBJECT ${common})
    mv_test_target_settings(${common_target} ${ARGN})
  endif()
  foreach(t IN LISTS tests)
    get_filename_component(n ${t} NAME_WE)
    set(exe ${prefix}_${n})
    add_executable(${exe} ${t})
    mv_test_target_settings(${exe} ${ARGN})
    if(common_target)
      target_link_libraries(${exe} PRIVATE ${common_target})
    endif()
    set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${exe}
      TEST_PREFIX "${exe}."
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 900)
    # its PROPERTIES would split the list of variables into properties of their own: the
    # environment comes from a script that ctest reads after the discovered tests
    set(env_script ${CMAKE_CURRENT_BINARY_DIR}/${exe}_environment.cmake)
    file(WRITE ${env_script}
      "if(${exe}_TESTS)\n"
      "  set_tests_properties(\${${exe}_TESTS} PROPERTIES ENVIRONMENT \"QT_QPA_PLATFORM=offscreen;TZ=UTC;LC_ALL=C\")\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_script})
  endforeach()
endfunction()

# One folder of libMorvane: an object library whose objects go into libMorvane
# and straight into the folder's own test executables, so each folder's tests
# build on their own. The base library is linked privately: libMorvane carries
# the one exported copy of it.
function(mv_morvane_module name)
  add_library(${name} OBJECT)
  mv_add_sources(${name})
  mv_ensure_sources(${name})
  target_include_directories(${name} PUBLIC $<TARGET_PROPERTY:zep_base,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(${name} PUBLIC PkgConfig::TINYXML)
  target_link_libraries(Morvane PUBLIC ${name})
endfunction()
