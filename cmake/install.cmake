# Installing Parlevo: the executable and everything it loads beside it live in one program folder,
# <prefix>/lib/parlevo; `parlevo` on the PATH is a link to the executable there, which finds that folder
# through the link.
include(GNUInstallDirs)

set(PARLEVO_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/parlevo)
install(TARGETS parlevo parlevo_audio parlevo_password_line RUNTIME DESTINATION ${PARLEVO_INSTALL_DIR} LIBRARY DESTINATION ${PARLEVO_INSTALL_DIR})
install(DIRECTORY ${PARLEVO_PROGRAM_DIR}/images ${PARLEVO_PROGRAM_DIR}/sounds ${PARLEVO_PROGRAM_DIR}/defaults
        DESTINATION ${PARLEVO_INSTALL_DIR})

# A relative link, so the package may be unpacked under any prefix.
file(RELATIVE_PATH parlevo_link_target /${CMAKE_INSTALL_BINDIR} /${PARLEVO_INSTALL_DIR}/parlevo)
file(CREATE_LINK ${parlevo_link_target} ${CMAKE_BINARY_DIR}/parlevo-link SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/parlevo-link DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME parlevo)

# The administrator's tool for a classroom's shared folder, pointed at the installed delivered files.
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/scripts/setup-classroom-folder\" setup)
  string(REPLACE \"# INSTALLED_DEFAULTS=\" \"installed_defaults=\${CMAKE_INSTALL_PREFIX}/${PARLEVO_INSTALL_DIR}/defaults\" setup \"\${setup}\")
  file(WRITE \"${CMAKE_BINARY_DIR}/setup-classroom-folder\" \"\${setup}\")
")
install(PROGRAMS ${CMAKE_BINARY_DIR}/setup-classroom-folder DESTINATION ${CMAKE_INSTALL_SBINDIR}
        RENAME parlevo-setup-classroom-folder)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.parlevo.Parlevo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/org.parlevo.Parlevo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PARLEVO_PROGRAM_DIR}/images/parlevo-icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME org.parlevo.Parlevo.png)

set(CPACK_PACKAGE_NAME parlevo)
set(CPACK_PACKAGE_VENDOR "Parlevo")
set(CPACK_PACKAGE_CONTACT "Parlevo developers <dev@parlevo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "French vocabulary lists, study activities and word games for the classroom")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, timgm6mb-soundfont, espeak-ng-data, fonts-liberation, fonts-dejavu-core, fonts-comic-neue")
include(CPack)
