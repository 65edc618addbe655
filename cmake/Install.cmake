# The client finds its files beside its executable, so the bundle is installed whole and linked from bin/.
include(GNUInstallDirs)
set(bundle_destination lib/brisko)

install(DIRECTORY ${BRISKO_BUNDLE_DIR}/ DESTINATION ${bundle_destination} USE_SOURCE_PERMISSIONS)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
file(CREATE_LINK ../${bundle_destination}/brisko ${CMAKE_BINARY_DIR}/install/brisko SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install/brisko DESTINATION bin)

install(FILES ${CMAKE_CURRENT_LIST_DIR}/brisko.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BRISKO_BUNDLE_DIR}/embedded/appIcon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME brisko.png)
