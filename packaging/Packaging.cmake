# What `cmake --install` puts on a Linux desktop, and the Debian package CPack makes of it:
#   cmake --build build --target package
include(GNUInstallDirs)

set(KORVALEN_PACKAGING_DIR "${CMAKE_SOURCE_DIR}/packaging")
set(KORVALEN_METAINFO "${CMAKE_BINARY_DIR}/packaging/org.korvalen.Player.metainfo.xml")
set(KORVALEN_MANPAGE "${CMAKE_BINARY_DIR}/packaging/korvalen-player.1")
configure_file("${KORVALEN_PACKAGING_DIR}/org.korvalen.Player.metainfo.xml" "${KORVALEN_METAINFO}"
    @ONLY)
configure_file("${KORVALEN_PACKAGING_DIR}/korvalen-player.1" "${KORVALEN_MANPAGE}" @ONLY)

# The hicolor theme's icons, scaled from the 512 px image at build time.
set(KORVALEN_ICON_SIZES 16 24 32 48 64 128 256 512)
set(KORVALEN_ICON_SOURCE "${CMAKE_SOURCE_DIR}/resources/icons/app_icon.png")
add_executable(korvalen-scale-icon "${CMAKE_SOURCE_DIR}/resources/generator/scale_icon.cpp")
target_link_libraries(korvalen-scale-icon PRIVATE Qt6::Gui korvalen_options)
set(KORVALEN_ICONS "")
foreach(size IN LISTS KORVALEN_ICON_SIZES)
    set(icon "${CMAKE_BINARY_DIR}/icons/${size}x${size}/korvalen-player.png")
    add_custom_command(OUTPUT "${icon}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/icons/${size}x${size}"
        COMMAND korvalen-scale-icon "${KORVALEN_ICON_SOURCE}" ${size} "${icon}"
        DEPENDS korvalen-scale-icon "${KORVALEN_ICON_SOURCE}"
        COMMENT "Scaling the icon to ${size} px")
    list(APPEND KORVALEN_ICONS "${icon}")
    install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
add_custom_target(korvalen-icons ALL DEPENDS ${KORVALEN_ICONS})

install(TARGETS korvalen-player RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${KORVALEN_PACKAGING_DIR}/korvalen-player.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${KORVALEN_METAINFO}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${KORVALEN_MANPAGE}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

include("${KORVALEN_PACKAGING_DIR}/Guard.cmake")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvalen-player)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "The Korvalen Player team <support@korvalen.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "video player that skips or mutes the parts a parent has marked")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://korvalen.example/")
# Debian 12's Qt 6 and LibVLC 3, named one by one: the xcb platform plug-in (qt6-qpa-plugins)
# and VLC's demuxers, decoders and video outputs are plug-ins no library links against, and
# libvlc-bin's trigger writes the plug-in cache that spares every start a scan. FFmpeg and
# Chromaprint hear a video's sound to fit a list made on another copy.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 12), libx11-6, libxcb1, libxcb-shm0, libxcb-xv0, libswscale6,"
    " libavformat59, libavcodec59, libavutil57,"
    " libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4),"
    " libqt6network6 (>= 6.4), libqt6dbus6 (>= 6.4), qt6-qpa-plugins (>= 6.4),"
    " libssl3 (>= 3.0), libvlc5 (>= 3.0), libvlccore9 (>= 3.0), libvlc-bin (>= 3.0),"
    " vlc-plugin-base (>= 3.0), vlc-plugin-video-output (>= 3.0), adduser, libpulse0,"
    " libavformat59, libavcodec59, libswresample4, libavutil57, libchromaprint1")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-color-emoji, dbus-user-session, dbus, pkexec")
include(CPack)
