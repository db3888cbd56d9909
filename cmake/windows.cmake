# The Windows build: cross-compiled with shellext/cmake/mingw-w64-x86_64.cmake
# against the static libraries of scripts/build-windows-deps.sh, named by
# CMAKE_PREFIX_PATH. The toolchain searches only its root paths, so the prefix
# becomes one of them.
foreach(prefix ${CMAKE_PREFIX_PATH})
  list(APPEND CMAKE_FIND_ROOT_PATH ${prefix})
endforeach()

if(CMAKE_CROSSCOMPILING)
  # The build machine's pkg-config would hand out its own Linux libraries.
  set(PKG_CONFIG_EXECUTABLE ${TOOLCHAIN_PREFIX}-pkg-config CACHE FILEPATH "pkg-config of the target")
  # Qt's code generators (moc, uic, rcc) are the build machine's own.
  set(QT_HOST_PATH /usr CACHE PATH "Qt of the build machine")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake
    CACHE PATH "CMake files of the build machine's Qt")
endif()

# Programs and tests carry their C and C++ runtimes: nothing but Windows' own
# DLLs beside them.
add_link_options(-static)
# A release carries no symbols: they would double resizer.exe's size.
add_link_options($<$<CONFIG:Release>:-s>)

# Each program's size and imports, printed by the build and checked: only
# Windows' own DLLs.
# A program's icon, manifest and version block: its .rc names it and includes
# app/windows/programinfo.rc, which finds the icon and the manifest beside it.
function(resizer_program_resources target rc)
  target_sources(${target} PRIVATE ${rc})
  target_include_directories(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:RC>:${CMAKE_SOURCE_DIR}/app;${CMAKE_SOURCE_DIR}/app/windows>)
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS
    ${CMAKE_SOURCE_DIR}/app/windows/programinfo.rc ${CMAKE_SOURCE_DIR}/app/windows/program.manifest)
endfunction()

function(resizer_print_imports target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DPROGRAM=$<TARGET_FILE:${target}>
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/printimports.cmake
    VERBATIM)
endfunction()

# Qt 6.4 built without Direct2D leaves its DirectWrite font database out of Gui, yet
# the windows platform plug-in still names it, for the explicit
# "-platform windows:fontengine=directwrite" only. That choice ends the program
# instead of failing the link; the default GDI and the FreeType databases are whole.
function(resizer_patch_directwrite_database)
  get_target_property(features Qt6::Gui QT_ENABLED_PRIVATE_FEATURES)
  if("directwrite3" IN_LIST features AND NOT "direct2d" IN_LIST features)
    add_link_options(LINKER:--defsym,_ZN31QWindowsDirectWriteFontDatabaseC1Ev=abort)
  endif()
endfunction()
