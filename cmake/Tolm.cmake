# Helper functions shared by every target of the suite.
#
# The build writes the installed tree under ${TOLM_TREE}:
#   Tolm/            program folder: Tolm, TolmTDP
#   Tolm/Dll/        catalogue and form modules
#   System/          reference files
#   SysDll/          outside modules
set(TOLM_TREE ${CMAKE_BINARY_DIR}/tree)
set(TOLM_PROGRAM_DIR ${TOLM_TREE}/Tolm)
set(TOLM_DLL_DIR ${TOLM_PROGRAM_DIR}/Dll)
set(TOLM_SYSTEM_DIR ${TOLM_TREE}/System)
set(TOLM_SYSDLL_DIR ${TOLM_TREE}/SysDll)
set(TOLM_TESTMOD_DIR ${CMAKE_BINARY_DIR}/testmodules)
# The folders a fresh installation holds, so the first start of the built launcher has only
# its data folder to set up.
file(MAKE_DIRECTORY ${TOLM_DLL_DIR} ${TOLM_SYSTEM_DIR} ${TOLM_SYSTEM_DIR}/ARus ${TOLM_SYSDLL_DIR}
  ${TOLM_PROGRAM_DIR}/Update ${TOLM_PROGRAM_DIR}/UpdLog ${TOLM_PROGRAM_DIR}/Shabl
  ${TOLM_PROGRAM_DIR}/Log ${TOLM_TESTMOD_DIR})

# CI builds with TOLM_WERROR on, so a warning fails the build.
option(TOLM_WERROR "Treat compiler warnings as errors" OFF)

# Options every target of ours compiles with.
function(tolm_options target)
  target_compile_options(${target} PRIVATE
    -finput-charset=UTF-8 -fexec-charset=CP1251
    -Wall -Wextra)
  if(TOLM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY)
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    POSITION_INDEPENDENT_CODE ON)
endfunction()

# A static library of the framework or platform layer.
#   tolm_add_library(NAME SOURCES ... LIBS ...)
function(tolm_add_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  tolm_options(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(A_LIBS)
    target_link_libraries(${name} PUBLIC ${A_LIBS})
  endif()
  _tolm_lib_pch(${name})
endfunction()

# The catalogue and form libraries and modules, all windows on Qt, share one precompiled
# header of the Qt and standard headers they include.
function(_tolm_lib_pch name)
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${CMAKE_SOURCE_DIR}/(forms|catalogues)/")
    _tolm_uses_widgets(widgets ${name})
    if(widgets)
      target_precompile_headers(${name} REUSE_FROM tolm_lib_pch)
      # Through a precompiled header g++ 12 no longer treats the inlined std::string copies
      # as system-header code and reports its known false out-of-bounds copies on them; the
      # sanitizer run checks these bounds for real.
      target_compile_options(${name} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
        -Wno-stringop-overread)
    endif()
  endif()
endfunction()

# Whether a target links Qt Widgets, itself or through the libraries it links (the header
# is compiled with Qt's defines and cannot serve a target without them).
function(_tolm_uses_widgets out target)
  set(todo ${target})
  set(seen "")
  while(todo)
    list(POP_FRONT todo t)
    if(t STREQUAL "Qt6::Widgets")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(iface ${t} INTERFACE_LINK_LIBRARIES)
    if(iface)
      list(APPEND links ${iface})
    endif()
    list(APPEND todo ${links})
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# The folders of a component that are there (its tests, its benchmarks), each with its own
# CMakeLists.txt; a checkout without them still builds.
#   tolm_add_parts(tests bench)
function(tolm_add_parts)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# A program of the suite, written into the program folder.
function(tolm_add_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  tolm_options(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOLM_PROGRAM_DIR})
  set_property(GLOBAL APPEND PROPERTY TOLM_SUITE_TARGETS ${name})
endfunction()

# Internal: a loadable module named exactly NAME.so in DIR.
function(_tolm_module name dir)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${A_SOURCES})
  tolm_options(${name})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${dir})
  # The whole-road tests load whatever module the tree builds.
  set_property(GLOBAL APPEND PROPERTY TOLM_MODULE_TARGETS ${name})
endfunction()

# A catalogue or form module of the suite, written into the Dll folder.
function(tolm_add_module name)
  _tolm_module(${name} ${TOLM_DLL_DIR} ${ARGN})
  _tolm_lib_pch(${name})
  set_property(GLOBAL APPEND PROPERTY TOLM_SUITE_TARGETS ${name})
endfunction()

# A stand-in of an outside module of the product family, written into SysDll.
function(tolm_add_outside name)
  _tolm_module(${name} ${TOLM_SYSDLL_DIR} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TOLM_SUITE_TARGETS ${name})
endfunction()

# A module built only for tests.
function(tolm_add_test_module name)
  _tolm_module(${name} ${TOLM_TESTMOD_DIR} ${ARGN})
endfunction()

# A GoogleTest binary; its tests run offscreen with the tree's folders known. UI: the program
# has one offscreen QApplication and the scripted user at the modal point.
#   tolm_add_test(NAME [UI] SOURCES ... LIBS ... DEPENDS ...)
function(tolm_add_test name)
  cmake_parse_arguments(A "UI" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  tolm_options(${name})
  # Test code is compiled unoptimised: a quarter of the time, and what it tests is optimised.
  target_compile_options(${name} PRIVATE -O0 -g -fPIC)
  # One precompiled header for all window tests and one for the others (testkit/).
  if(A_UI)
    target_precompile_headers(${name} REUSE_FROM tolm_uitest_pch)
  else()
    target_precompile_headers(${name} REUSE_FROM tolm_test_pch)
  endif()
  if(A_UI)
    target_link_libraries(${name} PRIVATE ${A_LIBS} tolm_testkit_ui tolm_testkit GTest::gtest)
    set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  else()
    target_link_libraries(${name} PRIVATE ${A_LIBS} tolm_testkit GTest::gtest GTest::gtest_main)
  endif()
  if(A_DEPENDS)
    add_dependencies(${name} ${A_DEPENDS})
  endif()
  # One variable a property: the discovered tests' properties split a list, and a second
  # variable in ENVIRONMENT never reached them.
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ENVIRONMENT_MODIFICATION "TOLM_TESTING=set:1"
    DISCOVERY_TIMEOUT 60)
endfunction()

# The carriers of the test programs' precompiled headers, compiled as the test programs are:
# one header for the window tests, one for the others (testkit/). Made before any test.
foreach(kind test uitest)
  add_library(tolm_${kind}_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/PchCarrier.cpp)
  tolm_options(tolm_${kind}_pch)
  # Test programs compile as position-independent code (Qt asks it of its users).
  set_target_properties(tolm_${kind}_pch PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(tolm_${kind}_pch PRIVATE -O0 -g -fPIC)
  target_include_directories(tolm_${kind}_pch PRIVATE ${CMAKE_SOURCE_DIR})
endforeach()
target_link_libraries(tolm_test_pch PRIVATE tolm_testkit GTest::gtest)
target_precompile_headers(tolm_test_pch PRIVATE ${CMAKE_SOURCE_DIR}/testkit/TestPch.h)
target_link_libraries(tolm_uitest_pch PRIVATE tolm_testkit_ui tolm_testkit GTest::gtest)
target_precompile_headers(tolm_uitest_pch PRIVATE ${CMAKE_SOURCE_DIR}/testkit/UiTestPch.h)
add_library(tolm_lib_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/PchCarrier.cpp)
tolm_options(tolm_lib_pch)
target_link_libraries(tolm_lib_pch PRIVATE Qt6::Widgets)
target_precompile_headers(tolm_lib_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/LibPch.h)
