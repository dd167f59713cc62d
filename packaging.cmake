# The Debian package: `cpack -G DEB` in the build folder. The libraries the programs link are
# found by dpkg-shlibdeps; what they load at run time or only draw with is listed by hand.
set(CPACK_PACKAGE_NAME verbulon)
set(CPACK_PACKAGE_VENDOR "Brindova")
set(CPACK_PACKAGE_CONTACT "${VERBULON_SUPPORT_EMAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Aide aux jeux de lettres en français / French word-game aid")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Verbulon trouve des mots français pour les jeux de lettres : anagrammes avec jokers, mots de n "
       "lettres d'un tirage, N+1, pivots, rallonges, vérification d'un mot et recherche par critères.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VERBULON_WEBSITE}")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_VENDOR} <${VERBULON_SUPPORT_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window opens through Qt's X11 platform plugin when the player chooses none: libqt6gui6 holds
# it, and dpkg-shlibdeps already lists that library. The window draws with the metric-compatible
# stand-ins of its fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# Qt's own French texts for the standard dialogs and buttons, and the About window's handwriting face.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-comic-neue")
# Qt's Wayland platform, for a player who asks for it (QT_QPA_PLATFORM=wayland) or has no X server.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")

include(CPack)
