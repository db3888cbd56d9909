# Every program of a test runs under Wine in a prefix of the build's own, so
# tests never touch the user's Wine registry.
find_program(WINE_EXECUTABLE wine REQUIRED)
find_program(WINEBOOT_EXECUTABLE wineboot REQUIRED)
find_program(WINESERVER_EXECUTABLE wineserver REQUIRED)

# Makes the prefix at `prefix` in the build (target `target`), and sets in the
# caller: wine_env, the command prefix that runs a program in it; wine_test_env,
# the same as a test's ENVIRONMENT; and CMAKE_CROSSCOMPILING_EMULATOR. The build
# waits for the prefix's first server to end: a new prefix's first start is slow
# and prints, and must not happen inside test discovery or a test; its desktop
# has no display either, so tests that show windows need it gone.
function(add_wine_prefix target prefix)
  set(variables WINEPREFIX=${prefix} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=")
  set(env env ${variables})
  add_custom_command(
    OUTPUT ${prefix}/system.reg
    COMMAND ${env} ${WINEBOOT_EXECUTABLE} -i
    COMMAND ${env} ${WINESERVER_EXECUTABLE} -w
    COMMENT "Making the Wine prefix ${prefix}")
  add_custom_target(${target} ALL DEPENDS ${prefix}/system.reg)
  list(JOIN variables ";" test_env)
  set(wine_env ${env} PARENT_SCOPE)
  set(wine_test_env "${test_env}" PARENT_SCOPE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${env} ${WINE_EXECUTABLE} PARENT_SCOPE)
endfunction()
