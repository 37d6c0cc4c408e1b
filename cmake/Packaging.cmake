# Debian package: `cpack -G DEB` in the build folder gives
# quivanto_<version>_<arch>.deb, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quivanto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quivanto developers")
set(CPACK_PACKAGE_CONTACT "Quivanto developers <quivanto@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of the long description, wrapped as dpkg shows them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Quivanto shows where the tones of a chord symbol (Dm7, Ab(9,#11), Abm/G7)"
  "or of a scale request (DscDorian) lie on the six strings of a fretboard,"
  "frets 0 to 22, each labelled with its interval above the root."
  "quivanto-print prints the same diagrams in a terminal. The scale library"
  "is a text file that users extend with scales of their own.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The window needs the IPA Gothic faces for its fixed-pitch Japanese texts;
# shared libraries come from dpkg-shlibdeps where it is installed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
# Songs in other scripts are set on pages in the Noto faces made for them.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-core, fonts-noto-cjk, fonts-wqy-microhei")
find_program(QUIVANTO_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUIVANTO_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libc6, libstdc++6, libgcc-s1")
  # Both programs and the picture plugin measure song lyrics with ICU.
  find_package(ICU QUIET COMPONENTS uc)
  if(ICU_FOUND)
    string(REGEX MATCH "^[0-9]+" quivanto_icu_major "${ICU_VERSION}")
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libicu${quivanto_icu_major}")
  endif()
  if(TARGET quivanto)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6core6, libqt6gui6, libqt6widgets6")
  endif()
  if(TARGET quivanto-picture)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6core6, libqt6gui6, libqt6svg6")
  endif()
  if(TARGET quivanto-audio)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6core6, libpulse0")
  endif()
endif()

# F5 in the window plays through a PulseAudio server (PipeWire's does too);
# without one the window says so and works on.
if(TARGET quivanto-audio)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
endif()
# Qt's own dialogs (the save dialog's buttons) in Japanese.
if(TARGET quivanto)
  if(CPACK_DEBIAN_PACKAGE_RECOMMENDS)
    string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", ")
  endif()
  string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
endif()

# The song type (share/mime/packages) and the entry that opens it
# (share/applications): shared-mime-info's and desktop-file-utils' triggers
# rebuild their databases when the package is installed, upgraded or removed.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

# `make package_source` would otherwise pack every build folder in the tree.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/" "/\\\\.cache/")

include(CPack)
