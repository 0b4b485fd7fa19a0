# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE). The Debian package must
# install under /usr, and the build fixes its install prefix when it is configured (the desktop
# entry's Exec line, zuk's idea of its installed folder): a build for another prefix, such as
# the default /usr/local, makes no package rather than one that breaks Debian's policy.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT (CPACK_ZUK_CONFIGURED_PREFIX STREQUAL "/usr"
                                           AND CPACK_PACKAGING_INSTALL_PREFIX STREQUAL "/usr"))
  message(FATAL_ERROR
          "The Debian package of zuk installs under /usr, but this build was configured for "
          "${CPACK_ZUK_CONFIGURED_PREFIX}. Make the package with `cmake --workflow --preset package` "
          "(in build/package), or configure this build with -DCMAKE_INSTALL_PREFIX=/usr.")
endif()
