# Installation helpers shared by the two programs. Each program is one install component (its name), so
# that CPack makes one Debian package of each.

# Directories the install creates are rwxr-xr-x whatever the umask is.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

# The software-centre metadata shows screenshots by web address: the address under which the lab's web
# server publishes this repository's files (quellor/res/screenshot.png, mutavi/res/screenshot.png).
set(LAB_WEB_ROOT "https://lab.invalid/lab-programs" CACHE STRING
    "Web address of the published repository files, for the screenshots of the software-centre metadata")
# Who makes the programs and where they are: the packages' Homepage, copyright Source and the software
# centre's <url> and <developer>.
set(LAB_HOMEPAGE "${LAB_WEB_ROOT}" CACHE STRING "Web page of the programs")
set(LAB_VENDOR "Teaching laboratory of electrical engineering")
# The lab's own packages have no public maintainer; LAB_PACKAGE_CONTACT names whoever builds them.
set(LAB_PACKAGE_CONTACT "Lab administrator <lab-admin@lab.invalid>" CACHE STRING "Maintainer of the Debian packages")
set(LAB_DEVELOPER_ID "invalid.lab")
# This release, for the packages' changelogs and the software centre's release notes.
set(LAB_RELEASE_DATE "2026-12-20")
set(LAB_RELEASE_TIME "Sun, 20 Dec 2026 12:00:00 +0000")
set(LAB_RELEASE_EPOCH 1797768000) # the same moment in seconds since 1970, the manual pages' date
set(LAB_RELEASE_NOTE "First package for the lab's machines: menu entries, icons at every size, the file types of \
studies (.qlr) and journals (.mtv), software-centre metadata, manual pages in English and Russian, the README, \
the guides and an example file.")

# lab_install_configured(COMPONENT TEMPLATE DESTINATION NAME): installs TEMPLATE as DESTINATION/NAME with
# @CMAKE_INSTALL_FULL_BINDIR@ replaced by the installed program folder. The prefix is known only at install
# time (cmake --install --prefix), so the file is written then, straight into the install tree (DESTDIR
# honoured) and nowhere in the build tree.
function(lab_install_configured component template destination name)
  install(CODE "
    set(CMAKE_INSTALL_FULL_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    set(lab_installed \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/${name}\")
    message(STATUS \"Installing: \${lab_installed}\")
    file(READ \"${template}\" lab_template)
    file(CONFIGURE OUTPUT \"\${lab_installed}\" CONTENT \"\${lab_template}\" @ONLY)
    file(CHMOD \"\${lab_installed}\" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${lab_installed}\")
  " COMPONENT ${component})
endfunction()

# lab_install_desktop(COMPONENT RES_FOLDER): the menu entry RES_FOLDER/COMPONENT.desktop.in, the MIME type
# RES_FOLDER/COMPONENT-mime.xml, the hicolor icon tree RES_FOLDER/icons/ (drawn by the generators in tools/),
# the manual pages in English and Russian (lab_manual_pages) and, for the Debian package only, the copyright and
# changelog. A plain install into a live prefix then refreshes the MIME and menu caches of that prefix; a
# staged install (DESTDIR, as CPack does) leaves that to the package manager's triggers.
function(lab_install_desktop component res)
  lab_install_configured(${component} ${res}/${component}.desktop.in ${CMAKE_INSTALL_DATADIR}/applications
                         ${component}.desktop)
  install(FILES ${res}/${component}-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME ${component}.xml COMPONENT ${component})
  install(DIRECTORY ${res}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor COMPONENT ${component})
  configure_file(${res}/${component}.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/${component}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${component}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          RENAME local.lab.${component}.metainfo.xml COMPONENT ${component})
  lab_manual_pages(${component} ${res})
  lab_package_documents(${component} ${res})
  install(CODE "
    if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
      find_program(LAB_UPDATE_MIME update-mime-database)
      find_program(LAB_UPDATE_DESKTOP update-desktop-database)
      if(LAB_UPDATE_MIME)
        execute_process(COMMAND \${LAB_UPDATE_MIME} \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/mime\")
      endif()
      if(LAB_UPDATE_DESKTOP)
        execute_process(COMMAND \${LAB_UPDATE_DESKTOP} \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
      endif()
    endif()
  " COMPONENT ${component})
endfunction()

# lab_gzip(SOURCE NAME VARIABLE): SOURCE compressed as Debian wants it (gzip -9n: no name, no time stamp)
# into the build tree at configure time; VARIABLE names the result.
function(lab_gzip source name variable)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  execute_process(COMMAND gzip -9n -c ${source} OUTPUT_FILE ${output} COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} ${output} PARENT_SCOPE)
endfunction()

# lab_manual_pages(PROGRAM RES_FOLDER): PROGRAM.1 in English and ru/PROGRAM.1 in Russian, written at build
# time by help2man from the built program's own --help and --version and the sections of
# RES_FOLDER/PROGRAM.h2m and RES_FOLDER/PROGRAM.ru.h2m, so that they say what the program does; installed
# compressed into man1 and ru/man1.
find_program(LAB_HELP2MAN help2man REQUIRED)
function(lab_manual_pages program res)
  set(pages)
  foreach(language en ru)
    set(include ${res}/${program}.h2m)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${program}.1.gz)
    set(folder ${CMAKE_INSTALL_MANDIR}/man1)
    if(language STREQUAL "ru")
      set(include ${res}/${program}.ru.h2m)
      set(page ${CMAKE_CURRENT_BINARY_DIR}/man/ru/${program}.1.gz)
      set(folder ${CMAKE_INSTALL_MANDIR}/ru/man1)
    endif()
    add_custom_command(
      OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man/ru
      COMMAND ${CMAKE_COMMAND} -DHELP2MAN=${LAB_HELP2MAN} -DPROGRAM=$<TARGET_FILE:${program}> -DLANGUAGE=${language}
              -DINCLUDE=${include} -DEPOCH=${LAB_RELEASE_EPOCH} -DOUTPUT=${page} -P ${PROJECT_SOURCE_DIR}/packaging/LabManualPage.cmake
      DEPENDS ${program} ${include} ${PROJECT_SOURCE_DIR}/packaging/LabManualPage.cmake
      COMMENT "Manual page of ${program} (${language}) from its --help" VERBATIM)
    install(FILES ${page} DESTINATION ${folder} COMPONENT ${program})
    list(APPEND pages ${page})
  endforeach()
  add_custom_target(${program}_manual ALL DEPENDS ${pages})
endfunction()

# lab_package_documents(PACKAGE RES_FOLDER): for the Debian package only, /usr/share/doc/PACKAGE/ with the
# changelog and DEP-5 copyright of that package, the README, the guides in Russian and English and the
# example file RES_FOLDER/example.* (a study or a journal).
function(lab_package_documents package res)
  set(LAB_PACKAGE ${package})
  # The release note as a changelog entry: lines of at most 80 columns, continued under "  * ".
  string(REPLACE " " ";" words "${LAB_RELEASE_NOTE}")
  set(LAB_CHANGELOG_NOTE "")
  set(line "  *")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(length GREATER 76)
      string(APPEND LAB_CHANGELOG_NOTE "${line}\n")
      set(line "   ")
    endif()
    string(APPEND line " ${word}")
  endforeach()
  string(APPEND LAB_CHANGELOG_NOTE "${line}")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
  lab_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian changelog.Debian.gz changelog)
  lab_gzip(${PROJECT_SOURCE_DIR}/README.md README.md.gz readme)
  file(GLOB example ${res}/example.*)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${changelog} ${readme} ${res}/guide_ru.html ${res}/guide_en.html
                ${example}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${package} EXCLUDE_FROM_ALL)
endfunction()
