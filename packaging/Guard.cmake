# The family guard as `cmake --install` and the Debian package put it: the service in libexec,
# the administrator's tool, the bus policy and activation file, the systemd unit, the polkit
# action, its system user, and the package scripts that make the user and its state folder.
set(KORVALEN_GUARD_DIR "${KORVALEN_PACKAGING_DIR}/guard")
set(KORVALEN_GUARD_OUT "${CMAKE_BINARY_DIR}/packaging/guard")
set(KORVALEN_GUARD_FILES org.korvalen.Guard1.service korvalen-guard.service
    org.korvalen.guard.policy)

install(TARGETS korvalen-guard RUNTIME DESTINATION "${CMAKE_INSTALL_LIBEXECDIR}")
install(TARGETS korvalen-protect RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The files name the programs by their full path, known only when installing (the package
# installs under /usr whatever the build's prefix).
install(CODE "
    set(KORVALEN_GUARD_PATH \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/korvalen-guard\")
    set(KORVALEN_PROTECT_PATH \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/korvalen-protect\")
    foreach(file ${KORVALEN_GUARD_FILES})
        configure_file(\"${KORVALEN_GUARD_DIR}/\${file}.in\" \"${KORVALEN_GUARD_OUT}/\${file}\" @ONLY)
    endforeach()
")
install(FILES "${KORVALEN_GUARD_DIR}/org.korvalen.Guard1.conf"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/dbus-1/system.d")
install(FILES "${KORVALEN_GUARD_OUT}/org.korvalen.Guard1.service"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/dbus-1/system-services")
install(FILES "${KORVALEN_GUARD_OUT}/korvalen-guard.service" DESTINATION "lib/systemd/system")
install(FILES "${KORVALEN_GUARD_OUT}/org.korvalen.guard.policy"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/polkit-1/actions")
install(FILES "${KORVALEN_GUARD_DIR}/korvalen-guard.sysusers"
    DESTINATION "lib/sysusers.d" RENAME korvalen-guard.conf)

configure_file("${KORVALEN_GUARD_DIR}/korvalen-protect.8" "${KORVALEN_GUARD_OUT}/korvalen-protect.8"
    @ONLY)
install(FILES "${KORVALEN_GUARD_OUT}/korvalen-protect.8" DESTINATION "${CMAKE_INSTALL_MANDIR}/man8")

set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${KORVALEN_GUARD_DIR}/postinst;${KORVALEN_GUARD_DIR}/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
