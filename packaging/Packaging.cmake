# What `cmake --install` puts in place beside the program (src/app installs it into bin), and
# the Debian package that `cpack -G DEB` makes of it. tools/package.sh builds that package with
# Debian's build flags; tools/check-package.sh checks it as a Debian packager would.
include(GNUInstallDirs)

# One name for the desktop entry, the AppStream metadata, the icon and the window's desktop
# file name (src/ui/ProgramWindows.cpp), so that a desktop ties them together.
set(ZORV_APP_ID io.github.zorvcontest.swl)

set(ZORV_PACKAGE_MAINTAINER "ZORV Contest for SWL developers <zorvcontest-swl@googlegroups.com>"
    CACHE STRING "Maintainer named in the Debian package; a distributor sets their own")

# Directories made by the install get the same modes whatever the umask of whoever builds.
set(ZORV_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${ZORV_DIRECTORY_PERMISSIONS})

if(ZORV_BUILD_GUI)
    set(zorv_packaging_dir ${CMAKE_CURRENT_LIST_DIR})
    set(zorv_docdir ${CMAKE_INSTALL_DATADIR}/doc/zorvcontest-swl)

    install(FILES ${zorv_packaging_dir}/${ZORV_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${zorv_packaging_dir}/${ZORV_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # The Cabrillo log's file type (*.cbr, or "START-OF-LOG:" at its start), which the desktop
    # entry opens.
    install(FILES ${zorv_packaging_dir}/${ZORV_APP_ID}.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
    # The emblem cut free of its background in every size menus ask for (see make-icon.sh).
    install(DIRECTORY ${zorv_packaging_dir}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
    install(FILES ${zorv_packaging_dir}/copyright DESTINATION ${zorv_docdir})

    # The manual page and the changelog go in compressed, as Debian wants them; -n keeps the
    # file's name and time out of the gzip header, so the same text gives the same bytes.
    # Make, unlike Ninja, makes no folder for a command's output.
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
    set(zorv_compressed)
    foreach(text ZORVContest_SWL.1 changelog)
        set(compressed ${PROJECT_BINARY_DIR}/packaging/${text}.gz)
        add_custom_command(
            OUTPUT ${compressed}
            COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" sh ${zorv_packaging_dir}/${text}
                    ${compressed}
            DEPENDS ${zorv_packaging_dir}/${text}
            COMMENT "Compressing ${text}"
            VERBATIM)
        list(APPEND zorv_compressed ${compressed})
    endforeach()
    add_custom_target(zorv_compressed_docs ALL DEPENDS ${zorv_compressed})
    install(FILES ${PROJECT_BINARY_DIR}/packaging/ZORVContest_SWL.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${zorv_docdir})

    # A stripped install (cpack, `cmake --install --strip`) also drops the compiler's .comment
    # and .note sections, which no one reads at run time; plain strip keeps them.
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(
                COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/ZORVContest_SWL\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endif()

set(CPACK_PACKAGE_NAME zorvcontest-swl)
set(CPACK_PACKAGE_VENDOR "ZORV Contest for SWL")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZORV_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cabrillo contest log for short-wave listeners")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A short-wave listener who took part in the ZORV Contest types the reports\n"
    "he heard into this program (band, mode, date and time, both calls, report\n"
    "and number), and it writes the contest log as a Cabrillo file. Its windows\n"
    "speak Polish or English. The log can also be exported as an ADIF file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${ZORV_DIRECTORY_PERMISSIONS})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZORV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries the program links (the Qt libraries, with the platform and image plugins
# that come in their packages) are found by dpkg-shlibdeps; what it cannot see is named here:
# Qt's own Polish texts for the standard buttons, and the fonts the windows ask for by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation")
# The country list and the call database for the call data panel; the program works without.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS hamradio-files)

include(CPack)
