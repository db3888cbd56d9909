# resizer-cli.exe is static: were any of Qt Widgets linked in, its class names
# would be in it, as they are in resizer.exe, which shows that the check sees them.
#   cmake -DCLI=resizer-cli.exe -DWINDOW=resizer.exe -P nowidgets.cmake
file(STRINGS ${WINDOW} window_hits REGEX "QWidget" LIMIT_COUNT 1)
if(NOT window_hits)
  message(FATAL_ERROR "no QWidget in ${WINDOW}: the check cannot see class names")
endif()
file(STRINGS ${CLI} cli_hits REGEX "QWidget" LIMIT_COUNT 3)
if(cli_hits)
  message(FATAL_ERROR "${CLI} holds Qt Widgets code: ${cli_hits}")
endif()
