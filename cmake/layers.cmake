# The layers of src/ and their tests.

# Makes the folder src/NAME the library quillory_NAME.
#   ABOVE  the layers that it may include from
#   USES   the system libraries that it calls
# A layer sees only its own headers and those of the layers above, so an include against the order does not compile.
function(quillory_layer name)
  cmake_parse_arguments(LAYER "" "" "ABOVE;USES" ${ARGN})
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  set(view ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${folder} ${view}/${name} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(TRANSFORM LAYER_ABOVE PREPEND quillory_)
  add_library(quillory_${name} STATIC ${sources})
  target_include_directories(quillory_${name} PUBLIC ${view})
  target_link_libraries(quillory_${name} PUBLIC ${LAYER_ABOVE} fmt::fmt PRIVATE ${LAYER_USES})
endfunction()

# Makes the folder tests/NAME the program NAME_tests, linked with the given libraries.
function(quillory_tests name)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
