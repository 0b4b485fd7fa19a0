# The Debian package "zuk" (cmake --workflow --preset package, or cpack -G DEB in a build folder
# configured for /usr). Its files go under the install prefix the build was configured with, so
# that the paths written into the desktop entry are those the package installs; cpack_checks
# refuses any other prefix.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zuk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_ZUK_CONFIGURED_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cpack_checks.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT ${ZUK_CONTACT_MAIL})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The zuk developers <${ZUK_CONTACT_MAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(ZUK_WEB_ADDRESS)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZUK_WEB_ADDRESS})
endif()

# The libraries come from the binaries; what they load at run time does not show there: libmpv
# (opened by zuk once its window is up), Qt's window-system plugins (X11's is required,
# Wayland's recommended: without it a Wayland session runs zuk through XWayland) and its SVG icon
# plugin (the program's icon), and the fonts for the
# Japanese captions and the system's table of file types that bindra reads (/etc/mime.types) are
# only recommended, as are Qt's own texts in Japanese (without them dialog buttons are in
# English).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian names libmpv's package after the library's major version, which its pkg-config
# version gives.
string(REGEX MATCH "^[0-9]+" mpv_major "${MPV_VERSION}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libmpv${mpv_major}, qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, fonts-noto-cjk | fonts-ipafont-gothic | fonts-vlgothic, media-types, \
qt6-translations-l10n")

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "media player with a Japanese user interface")
# The summary is the Description's first line; this text follows it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "zuk plays audio and video files through libmpv. It keeps a playlist of up to
32,767 entries in its own .zul list files and reads .m3u lists, repeats files
and lists, plays in random order, changes speed, volume and balance, skips and
repeats sections from a small remote window, and shows the title, artist,
album and comment it reads from WAV and MP3 files.
.
The companion tool bindra makes zuk the handler of the media file types the
user picks.")

include(CPack)
