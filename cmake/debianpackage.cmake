# `cpack -G DEB` in the build folder makes pexura_<version>_amd64.deb: what
# `cmake --install` installs, under /usr, with dependencies from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pexura)
set(CPACK_PACKAGE_VENDOR "Tarvello Software")
set(CPACK_PACKAGE_CONTACT "Tarvello Software <pexura@tarvello.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batch JPEG photo resizer")
# CPack puts the summary first and indents each line of this below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "resizer makes smaller (or larger) JPEG copies of photos for mail,
the web or print: list the photos, set the new size, how a photo that does
not fit is cut, the output folder, quality and name, and run the batch. The
originals are never changed; metadata is kept. resizer-cli does the same
without a window.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (standard buttons, the command-line parser's) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_STRIP_FILES ON)
# The desktop entries name the programs by their installed paths: the staging
# folder goes into DESTDIR, never into the prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
include(CPack)
