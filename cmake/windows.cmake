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

# A static libtiff's CMake target names neither of the codecs' libraries that the
# dependency cache built it with; Qt's TIFF plug-in brings the target along.
function(resizer_complete_static_image_libraries)
  if(TARGET TIFF::TIFF)
    find_package(ZLIB REQUIRED)
    set_property(TARGET TIFF::TIFF APPEND PROPERTY INTERFACE_LINK_LIBRARIES ZLIB::ZLIB JPEG::JPEG)
  endif()
endfunction()
