# corvandel_add_test(<name> SOURCES <files...> LIBS <libs...>)
# One GoogleTest executable per folder; every case runs headless in a temporary directory
# (the support kit's main changes into one), so files the program writes never land in the tree.
function(corvandel_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
               TIMEOUT 300)
endfunction()

# corvandel_library(<name> [LIBS <libs...>])
# One static library per folder, from every .cpp directly in the folder (not its subfolders).
# Headers are included from the project root: #include "geometry/C3DPoint.h".
function(corvandel_library name)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
                                      ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
endfunction()

# corvandel_test_folder(<name> LIBS <libs...>): every .cpp of the current test folder in one executable.
function(corvandel_test_folder name)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  corvandel_add_test(${name} SOURCES ${sources} LIBS ${T_LIBS})
endfunction()

# corvandel_family_sketches(<target>): every SVG of the folder's sketches/ compiled into the
# family's library under ":/sketches/<file name>", and every SVG of its catalogue/ (its kinds'
# catalogue pictures) under ":/catalogue/<file name>", so no window initialises resources by hand.
function(corvandel_family_sketches target)
  file(GLOB sketches CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/sketches/*.svg)
  if(sketches)
    qt_add_resources(${target} ${target}_sketches PREFIX /sketches BASE sketches FILES ${sketches})
  endif()
  file(GLOB pictures CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/catalogue/*.svg)
  if(pictures)
    qt_add_resources(${target} ${target}_catalogue PREFIX /catalogue BASE catalogue FILES ${pictures})
  endif()
endfunction()
