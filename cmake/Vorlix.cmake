# Build conventions shared by every module.

set(VORLIX_GAME_DIR ${CMAKE_BINARY_DIR}/game)
file(MAKE_DIRECTORY ${VORLIX_GAME_DIR})

# Every target includes from the source root: #include "platform/plat/vk.h".
add_library(vorlix_options INTERFACE)
target_include_directories(vorlix_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(vorlix_options INTERFACE -Wall -Wextra
  $<$<BOOL:${VORLIX_WERROR}>:-Werror>)
if(VORLIX_SANITIZE)
  target_compile_options(vorlix_options INTERFACE -fsanitize=address,undefined
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(vorlix_options INTERFACE -fsanitize=address,undefined)
endif()

# vorlix_library(<target> <file stem> SOURCES...): a shared object with hidden
# visibility, bound symbols and no undefined references, written as
# game/<file stem>.so (the game asks for "<STEM>.DLL"; the platform maps the name).
function(vorlix_library target stem)
  add_library(${target} SHARED ${ARGN})
  set_target_properties(${target} PROPERTIES
    PREFIX "" SUFFIX ".so" OUTPUT_NAME ${stem}
    LIBRARY_OUTPUT_DIRECTORY ${VORLIX_GAME_DIR}
    CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PRIVATE vorlix_options)
  # Static libraries linked in (platform helpers, binders) stay private to each object.
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic -Wl,--exclude-libs,ALL)
  if(NOT VORLIX_SANITIZE)
    # The sanitizer runtime comes from the host program, so references to it stay open.
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()

# vorlix_program(<target> SOURCES...): a program written into game/.
function(vorlix_program target)
  add_executable(${target} ${ARGN})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VORLIX_GAME_DIR})
  target_link_libraries(${target} PRIVATE vorlix_options)
endfunction()

# vorlix_test(<target> SOURCES... [DISPLAY] [LIBS libs...]): a GoogleTest program registered
# with CTest. DISPLAY marks tests that open a real display: the system's window and OpenGL
# libraries they load are unloaded again before a leak inside them could be named, so leak
# checking is off for them (every other sanitizer check stays on).
# SERIAL marks tests that time screens by the real clock: they run alone, since under the
# load of a parallel run the game drops frames and a picture lands on the wrong screen.
function(vorlix_test target)
  cmake_parse_arguments(T "DISPLAY;SERIAL" "" "LIBS" ${ARGN})
  add_executable(${target} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE vorlix_options GTest::gtest_main ${T_LIBS})
  if(T_DISPLAY)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/display_leak_check_off.cpp)
  endif()
  set(serial FALSE)
  if(T_SERIAL)
    set(serial TRUE)
  endif()
  gtest_discover_tests(${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "VORLIX_GAME_DIR=${VORLIX_GAME_DIR}" RUN_SERIAL ${serial}
    DISCOVERY_TIMEOUT 60)
endfunction()
