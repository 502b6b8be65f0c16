# One static library per code folder, built from every .cpp in the folder
# (sub-folders listed in SUBDIRS are added too). Headers are included by
# their path from the project root: #include "utils/IdfStrUtils.h".
function(vornix_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SUBDIRS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub ${ARG_SUBDIRS})
    file(GLOB subsources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp)
    list(APPEND sources ${subsources})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One GoogleTest executable per tests/ sub-folder, registered with CTest as a
# whole (the Qt and OpenCASCADE start-up is paid once per folder, not per test).
function(vornix_test_folder folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    VORNIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VORNIX_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_test(NAME ${folder} COMMAND ${target} --gtest_brief=1)
  set(env QT_QPA_PLATFORM=offscreen VORNIX_SOURCE_DIR=${PROJECT_SOURCE_DIR} VORNIX_BINARY_DIR=${PROJECT_BINARY_DIR}
    ${VORNIX_SANITIZER_TEST_ENV})
  # A sanitizer build runs several times slower (its leak check unwinds every
  # allocation's stack).
  set(timeout 600)
  if(VORNIX_SANITIZE)
    set(timeout 1800)
  endif()
  set_tests_properties(${folder} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${timeout})
endfunction()
