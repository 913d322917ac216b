# One static library per source folder, one test program per test folder.
# Sources are globbed so that a new file needs no edit here.

set(CURBSIDE_WARNINGS -Wall -Wextra -Wpedantic)
if(CURBSIDE_FUZZ)
  # Coverage for libFuzzer in every library; the harnesses link the fuzzer's main themselves.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(CURBSIDE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# curbside_module(NAME DIR DEPS...): a static library of every .cpp under src/DIR.
function(curbside_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${name} PRIVATE ${CURBSIDE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# curbside_tests(NAME DIR DEPS...): one GoogleTest program of every .cpp under tests/DIR.
function(curbside_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_options(${name} PRIVATE ${CURBSIDE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE CURBSIDE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ENVIRONMENT "CURBSIDE_TEST=1")
endfunction()
