# What `cmake --install` puts under the prefix: the game, its content, and what a Linux desktop
# needs to list it (desktop entry, AppStream metainfo, a scalable icon in the hicolor theme).
# The game looks for its content at TESSALY_INSTALLED_CONTENT_DIR relative to its own folder.
include(GNUInstallDirs)

set(TESSALY_CONTENT_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/tessaly/content)
file(RELATIVE_PATH TESSALY_INSTALLED_CONTENT_DIR ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${TESSALY_CONTENT_INSTALL_DIR})
target_compile_definitions(tessaly PRIVATE
                           TESSALY_INSTALLED_CONTENT_DIR="${TESSALY_INSTALLED_CONTENT_DIR}")

install(TARGETS tessaly RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${TESSALY_CONTENT_INSTALL_DIR}
        PATTERN "*.py" EXCLUDE PATTERN "__pycache__" EXCLUDE)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/com.orlek.tessaly.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/com.orlek.tessaly.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/com.orlek.tessaly.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
