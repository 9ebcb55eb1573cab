# Installation helpers shared by the two programs. Each program is one install component (its name), so
# that CPack makes one Debian package of each.

# Directories the install creates are rwxr-xr-x whatever the umask is.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

# The software-centre metadata shows screenshots by web address: the address under which the lab's web
# server publishes this repository's files (quellor/res/screenshot.png, mutavi/res/screenshot.png).
set(LAB_WEB_ROOT "https://lab.invalid/lab-programs" CACHE STRING
    "Web address of the published repository files, for the screenshots of the software-centre metadata")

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
# the manual page RES_FOLDER/COMPONENT.1 (compressed) and, for the Debian package only, the copyright and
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
  lab_gzip(${res}/${component}.1 ${component}.1.gz manual)
  install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
  lab_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog changelog.Debian.gz changelog)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${component} COMPONENT ${component} EXCLUDE_FROM_ALL)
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
