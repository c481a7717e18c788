# SPDX-License-Identifier: MIT
# The Debian package (cpack -G DEB in the build folder) and what it carries besides the
# programs: their manual pages, the software centre's entry, the copyright and the changelog.
# scripts/check-package.sh builds and checks it.

set(VANTOREL_HOMEPAGE "https://vantorel.example.org/")
set(VANTOREL_MAINTAINER "The Vantorel developers <maintainers@vantorel.example.org>")
set(vantorel_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(vantorel_metainfo ${vantorel_packaging}/org.example.Vantorel.metainfo.xml)
set(vantorel_docdir ${CMAKE_INSTALL_DATADIR}/doc/vantorel)

# The release notes name their own versions; the newest must be project(VERSION).
file(STRINGS ${vantorel_packaging}/changelog vantorel_changelog_head LIMIT_COUNT 1)
if(NOT vantorel_changelog_head MATCHES "^vantorel \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog: the first entry is not version ${PROJECT_VERSION}")
endif()
file(READ ${vantorel_metainfo} vantorel_metainfo_text)
if(NOT vantorel_metainfo_text MATCHES "<release version=\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "${vantorel_metainfo}: no release ${PROJECT_VERSION}")
endif()

# Manual pages, made from each program's --help at build time so that they stay true. The
# instrumented builds are never packaged and skip them.
find_program(VANTOREL_HELP2MAN help2man)
find_program(VANTOREL_GZIP gzip REQUIRED)
if(VANTOREL_SANITIZE OR VANTOREL_BUILD_FUZZ)
    set(vantorel_man_pages OFF)
elseif(NOT VANTOREL_HELP2MAN)
    message(STATUS "help2man not found: no manual pages (scripts/install-deps.sh installs it)")
    set(vantorel_man_pages OFF)
else()
    set(vantorel_man_pages ON)
endif()
set(vantorel_built_docs)
foreach(program vantorel vantorel-calc)
    if(NOT vantorel_man_pages OR NOT TARGET ${program})
        continue()
    endif()
    set(page ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
    add_custom_command(
        OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${VANTOREL_HELP2MAN} -DGZIP=${VANTOREL_GZIP}
                -DPROGRAM=$<TARGET_FILE:${program}> -DINCLUDE=${vantorel_packaging}/${program}.h2m
                -DOUTPUT=${page} -P ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
        DEPENDS ${program} ${vantorel_packaging}/${program}.h2m
                ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
        COMMENT "Manual page ${program}(1)"
        VERBATIM)
    list(APPEND vantorel_built_docs ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# A package whose version has no Debian revision is a native one: its changelog is changelog.gz.
set(vantorel_changelog ${PROJECT_BINARY_DIR}/doc/changelog.gz)
add_custom_command(
    OUTPUT ${vantorel_changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/doc
    COMMAND ${VANTOREL_GZIP} -9nc ${vantorel_packaging}/changelog > ${vantorel_changelog}
    DEPENDS ${vantorel_packaging}/changelog
    COMMENT "Compressed changelog")
list(APPEND vantorel_built_docs ${vantorel_changelog})
add_custom_target(vantorel_docs ALL DEPENDS ${vantorel_built_docs})

install(FILES ${vantorel_packaging}/copyright ${vantorel_changelog} DESTINATION ${vantorel_docdir})
if(TARGET vantorel)
    install(FILES ${vantorel_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vantorel developers")
set(CPACK_PACKAGE_CONTACT ${VANTOREL_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${VANTOREL_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "damage calculator for the first two monster-battling generations")
set(CPACK_PACKAGE_DESCRIPTION
    "Vantorel computes the damage one monster's move does to another in the first
two generations of the handheld monster-battling games, step by step in
integers, under one of two rule sets. The default, Classic rules are
Vantorel's own arithmetic, which departs from the games' in a few steps (it
rounds where the games take the floor, doubles the damage of a generation-1
critical hit where the games double the level, and lets Reflect count against
critical hits); the Cartridge rules follow the cartridges' own arithmetic in
each of those steps, so that the numbers are the games'.

Pick an attacker, a defender and one or two moves, enter levels and stats or
fill in the maximum stats, and set the battle conditions; Vantorel shows the
minimum, average and maximum damage under both generations' rules, without
and with a critical hit, each also as a share of the defender's HP.

The package holds the desktop program, vantorel, and vantorel-calc, which
runs the same calculations for scripts: one from options, or many at once as
JSON Lines.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VANTOREL_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
