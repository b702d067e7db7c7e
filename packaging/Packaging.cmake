# What `cmake --install` puts in place beside the program (src/app installs it into bin), and
# the Debian package that `cpack -G DEB` makes of it.
include(GNUInstallDirs)

if(ZORV_BUILD_GUI)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/zorvcontest-swl.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    # The emblem cut free of its background (see make-icon.sh), as the menu icon.
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/zorvcontest-swl.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
endif()

set(ZORV_PACKAGE_MAINTAINER "ZORV Contest SWL maintainers <zorvcontest-swl@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME zorvcontest-swl)
set(CPACK_PACKAGE_VENDOR "ZORV Contest SWL")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cabrillo contest log for short-wave listeners")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A short-wave listener who took part in the ZORV Contest types the reports\n"
    "he heard into this program (band, mode, date and time, both calls, report\n"
    "and number), and it writes the contest log as a Cabrillo file. Its windows\n"
    "speak Polish or English. The log can also be exported as an ADIF file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZORV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the program links (the Qt libraries, with the platform and image plugins
# that come in their packages) are found by dpkg-shlibdeps; what it cannot see is named here:
# Qt's own Polish texts for the standard buttons, and the fonts the windows ask for by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation")

include(CPack)
