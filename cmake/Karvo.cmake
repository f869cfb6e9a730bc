# Shared compile settings for every target of the project.

find_program(KARVO_CCACHE ccache)
if(KARVO_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${KARVO_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()

find_program(KARVO_MOLD mold)
if(KARVO_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(KARVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

function(karvo_setup_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  if(KARVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER)
endfunction()

# A library or program of the project: settings plus the shared precompiled header.
function(karvo_target target)
  karvo_setup_target(${target})
  if(NOT target STREQUAL karvo_pch)
    target_precompile_headers(${target} REUSE_FROM karvo_pch)
    target_link_libraries(${target} PRIVATE karvo_pch)
  endif()
endfunction()

# A GoogleTest program registered with CTest; tests needing the database get the fixture's label.
function(karvo_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  karvo_target(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KARVO_SOURCE_DIR=${PROJECT_SOURCE_DIR};KARVO_BUILD_DIR=${PROJECT_BINARY_DIR}"
    LABELS "${T_LABELS}" TIMEOUT 900)
endfunction()
