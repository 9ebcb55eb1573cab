# Debian packages by CPack: one package per program (the install components quellor and mutavi), since
# the two programs share no code or data at run time and a lab may want only one of them.
#   cpack -G DEB --config BUILD/CPackConfig.cmake -B OUTDIR
# The menu, MIME and icon caches are refreshed by the file triggers of desktop-file-utils,
# shared-mime-info and hicolor-icon-theme on /usr/share/applications, /usr/share/mime/packages and
# /usr/share/icons/hicolor, so the packages carry no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lab-programs)
set(CPACK_PACKAGE_VENDOR "${LAB_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${LAB_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LAB_HOMEPAGE}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_COMPONENTS_ALL quellor mutavi)
set(CPACK_DEB_COMPONENT_INSTALL ON)
# The install scripts run with DESTDIR set to the staging folder and the real prefix, so that files
# naming the installed program (menu entries, the D-Bus service) name /usr/bin and not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries found by dpkg-shlibdeps: Qt's platform plugins (the window on X11 or Wayland), the
# fonts the pictures are drawn with, and Qt's own texts in Russian (qtbase_ru: the file dialogs, the
# buttons of message boxes), which a Russian session needs even where Recommends are not installed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_QUELLOR_PACKAGE_NAME quellor)
set(CPACK_DEBIAN_MUTAVI_PACKAGE_NAME mutavi)
set(CPACK_DEBIAN_MUTAVI_PACKAGE_RECOMMENDS "default-dbus-session-bus | dbus-session-bus")

set(CPACK_COMPONENT_QUELLOR_DESCRIPTION
    "electrostatic field of a three-wire line above the ground
A teaching-lab program for a course in electrical engineering: the
electrostatic field of a three-wire line above a conducting ground plane,
computed by the method of mirror images. The student sets the wires, reads
the tables of potential and capacitance coefficients, probes the potential,
marks points and draws graded equipotentials, field lines and field-strength
vectors. Studies are saved as .qlr files; the command line computes reports
and renders the views without a window.")
set(CPACK_COMPONENT_MUTAVI_DESCRIPTION
    "mutual inductance of two coaxial coils: the laboratory bench
A teaching-lab program for a course in electrical engineering: after an
admission quiz the student moves a coil along the rod of a simulated bench
with three meters and records the readings in a measurement journal, shown
as a table and as a plot of the mutual inductance against the distance
beside the course's model and Maxwell's exact curve. The journals are saved
as .mtv files and exported as CSV or PDF; an automation object serves the
bench on the D-Bus session bus.")

include(CPack)
