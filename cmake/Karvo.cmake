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

# Every object of the fuzz build carries the fuzzer's coverage and both sanitizers; only the fuzz programs
# link the fuzzer itself (tests/fuzz).
if(KARVO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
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

# The private database server shared by every database test of one CTest run: started (and the template
# refreshed) before the first, stopped after the last.
function(karvo_database_fixture)
  get_property(done GLOBAL PROPERTY KARVO_DB_FIXTURE)
  if(done)
    return()
  endif()
  set_property(GLOBAL PROPERTY KARVO_DB_FIXTURE ON)
  set(dir ${PROJECT_BINARY_DIR}/testdb)
  add_test(NAME karvo_db_setup COMMAND ${PROJECT_SOURCE_DIR}/tools/test-db setup ${dir})
  add_test(NAME karvo_db_cleanup COMMAND ${PROJECT_SOURCE_DIR}/tools/test-db cleanup ${dir})
  set_tests_properties(karvo_db_setup PROPERTIES FIXTURES_SETUP karvo_db TIMEOUT 600)
  set_tests_properties(karvo_db_cleanup PROPERTIES FIXTURES_CLEANUP karvo_db TIMEOUT 120)
endfunction()

# A GoogleTest program registered with CTest. DATABASE: it needs the private server (the fixture above);
# it links the test support library and finds the server's socket folder in KARVO_TEST_PGHOST.
function(karvo_test name)
  cmake_parse_arguments(T "DATABASE" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  karvo_target(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set(env "QT_QPA_PLATFORM=offscreen;KARVO_SOURCE_DIR=${PROJECT_SOURCE_DIR};KARVO_BUILD_DIR=${PROJECT_BINARY_DIR}")
  if(KARVO_SANITIZE)
    list(APPEND env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
  endif()
  if(T_DATABASE)
    karvo_database_fixture()
    target_link_libraries(${name} PRIVATE karvo_test_support)
    list(APPEND env "KARVO_TEST_PGHOST=${PROJECT_BINARY_DIR}/testdb/socket")
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED karvo_db)
    list(APPEND T_LABELS database)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" LABELS "${T_LABELS}" TIMEOUT 900)
endfunction()

# An area of the module: every source below the folder, one target. Static areas are linked into the
# module; a shared area is also installed with its headers for hosts that use it directly.
function(karvo_area target kind)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_library(${target} ${kind} ${sources})
  karvo_target(${target})
  target_link_libraries(${target} PUBLIC karvo_platform ${A_LIBS})
  set_property(GLOBAL APPEND PROPERTY KARVO_AREAS ${target})
  if(kind STREQUAL SHARED)
    install(TARGETS ${target} LIBRARY DESTINATION lib)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/ DESTINATION include/karvo/${folder} FILES_MATCHING PATTERN "*.h")
  endif()
endfunction()

# A benchmark program: it prints one "name value limit" line per measure. `./run bench` runs them all
# and fails when a value is over its limit. DATABASE: it works on a copy of the test template.
function(karvo_bench name)
  cmake_parse_arguments(B "DATABASE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  karvo_target(${name})
  target_link_libraries(${name} PRIVATE ${B_LIBS})
  if(B_DATABASE)
    target_link_libraries(${name} PRIVATE karvo_test_support)
  endif()
  set_property(GLOBAL APPEND PROPERTY KARVO_BENCHES ${name})
endfunction()

# The list of benchmark programs that `./run bench` reads; call once every benchmark is declared.
function(karvo_bench_list)
  get_property(benches GLOBAL PROPERTY KARVO_BENCHES)
  set(files "")
  foreach(b IN LISTS benches)
    string(APPEND files "$<TARGET_FILE:${b}>\n")
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/benchmarks.txt CONTENT "${files}")
endfunction()
