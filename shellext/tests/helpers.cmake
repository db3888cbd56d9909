# Helpers of the menu, launch and hand-off tests.

# A console program that the launch tests register as the tools and start.
add_executable(stubtool tests/stubtool.cpp)
target_link_libraries(stubtool PRIVATE shell32)
foreach(test test_toollaunch test_commandids test_handoff)
  if(TARGET ${test})
    add_dependencies(${test} stubtool)
  endif()
endforeach()

# The hand-off test runs with UTF-8 as its ANSI code page, the code page that resizer
# reads its list with on Linux, and compares with the fixture that resizer's test reads.
if(TARGET test_handoff)
  target_sources(test_handoff PRIVATE tests/utf8codepage.rc)
  get_filename_component(handoff_fixture
    ${CMAKE_CURRENT_SOURCE_DIR}/../tests/data/handoff/selection.lst ABSOLUTE)
  target_compile_definitions(test_handoff PRIVATE HANDOFF_FIXTURE="Z:${handoff_fixture}")
endif()
