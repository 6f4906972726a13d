# SPDX-License-Identifier: MIT
# The Debian package of the install (scripts/package.sh): velkora_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velkora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Velkora developers <velkora@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mass and energy values of one atomic nucleus")
set(CPACK_PACKAGE_DESCRIPTION
    "Velkora is a small desktop tool for nuclear physicists. Type a proton number Z
and a mass number A, press Find, and it shows the element symbol, the mass
excess, the binding energy per nucleon, the total binding energy, the
beta-decay energy and the atomic mass of that nuclide. Values that the table
marks as estimates are shown in red; each value can be copied to the clipboard,
and shows its uncertainty when the pointer rests on it. A chart of nuclides,
coloured by decay mode, half-life or any of the values, picks a nuclide with a
click and exports the view as PNG or SVG. The command
velkora-lookup prints the same values with their uncertainties for nuclides
named like Fe-56, as text, CSV or JSON; the Python module velkora gives them
to scripts and notebooks.

The package ships the mass file of the 2020 Atomic Mass Evaluation (AME2020).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/velkora/velkora)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The estimate note is Japanese text: without this font it shows as boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
# The Python module velkora is of use only with the Python it is built for; pandas for its
# tables as frames.
if(VELKORA_PYTHON_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${VELKORA_PYTHON_DEPENDS}")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS python3-pandas)
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
