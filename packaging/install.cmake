# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where (GNUInstallDirs), and the Debian package CPack makes of
# it (`cpack -G DEB` in the build folder). The programs find their assets installed beside
# them, in ../share/kelvaro (platform/files.h).
set(KELVARO_APP_ID app.kelvaro.Kelvaro)
set(kelvaro_share ${CMAKE_INSTALL_DATADIR}/kelvaro)

foreach(program kelvaro kelvaro-driver kelvaro-devserver)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(FILES ${KELVARO_ASSETS_DIR}/salat.db DESTINATION ${kelvaro_share})
install(FILES ${KELVARO_QM_FILES} DESTINATION ${kelvaro_share}/translations)
install(FILES ${KELVARO_ASSETS_DIR}/fonts/KelvaroThaana-Regular.ttf ${KELVARO_ASSETS_DIR}/fonts/OFL.txt
  DESTINATION ${kelvaro_share}/fonts)
if(TARGET kelvaro-devserver)
  install(FILES ${CMAKE_SOURCE_DIR}/tools/devserver/sample-data.json
    ${CMAKE_SOURCE_DIR}/tools/devserver/dev-config.json
    DESTINATION ${kelvaro_share}/devserver)
endif()
if(TARGET kelvaro)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KELVARO_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/${KELVARO_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${KELVARO_APP_ID}.metainfo.xml
    ${CMAKE_BINARY_DIR}/packaging/${KELVARO_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${KELVARO_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VENDOR Kelvaro)
set(CPACK_PACKAGE_CONTACT "Kelvaro developers <dev@kelvaro.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "trip and expense log for port service vehicles, priced by the minute")
set(CPACK_PACKAGE_DESCRIPTION
  "Kelvaro keeps a lorry or pickup driver's log of trips and expenses, priced by the minute\n\
with day and night rates, with history, CSV, receipts, bill photos, timed trips, the port's\n\
vehicle queue, prayer times and the weather.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY kelvaro)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kelvaro.app/)
# The linked libraries' packages come from dpkg-shlibdeps. What it cannot see is named here:
# the QML modules and fonts the window loads at run time, and the libraries opened on first use
# (KELVARO_DEFER_LIBRARIES), which no program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(kelvaro_runtime_packages fonts-dejavu-core fonts-material-design-icons-iconfont)
if(TARGET kelvaro)
  list(APPEND kelvaro_runtime_packages qml6-module-qtquick qml6-module-qtquick-controls
    qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-window
    qml6-module-qtqml-workerscript qml6-module-qtquick-dialogs qml6-module-qtcore
    qml6-module-qtmultimedia qml6-module-qt-labs-folderlistmodel)
endif()
if(KELVARO_DEFER_LIBRARIES)
  list(APPEND kelvaro_runtime_packages libcurl4 libzip4 libssl3 libpangocairo-1.0-0
    libcairo2)
endif()
list(JOIN kelvaro_runtime_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_GENERATOR DEB)
include(CPack)

if(BUILD_TESTING)
  add_test(NAME Install.TreeAndDebianPackage
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR})
endif()
