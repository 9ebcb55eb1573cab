# cmake -DHELP2MAN=... -DPROGRAM=... -DLANGUAGE=en|ru -DINCLUDE=... -DEPOCH=SECONDS -DOUTPUT=....1.gz -P LabManualPage.cmake
# One manual page of a built program, written by help2man from the program's own --help and --version in
# LANGUAGE (--lang), with the sections of INCLUDE; gzip -9n as Debian wants it (no name, no time stamp).
# help2man finds the synopsis and the options by Qt's English headings ("Usage:", "Options:",
# "Arguments:") and names its sections in English: a Russian help has Qt's Russian headings put back
# into English on the way in, and the page's sections get the Russian names of Debian's Russian manual
# pages on the way out.
set(headings "")
if(LANGUAGE STREQUAL "ru")
  set(headings " | sed -e s/^Использование:/Usage:/ -e s/^Параметры:/Options:/ -e s/^Аргументы:/Arguments:/")
endif()
# The program is run by its name (found on PATH), so that its usage line names it so; the page's date is
# the release's (SOURCE_DATE_EPOCH), so that a build of the same sources gives the same page.
set(page ${OUTPUT}.tmp)
get_filename_component(folder ${PROGRAM} DIRECTORY)
get_filename_component(name ${PROGRAM} NAME)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "PATH=${folder}:$ENV{PATH}" SOURCE_DATE_EPOCH=${EPOCH}
          ${HELP2MAN} --no-info --section=1 --locale=C.UTF-8 "--include=${INCLUDE}"
          "--help-option=--lang=${LANGUAGE} --help${headings}" --version-option=--version --output=${page} ${name}
  COMMAND_ERROR_IS_FATAL ANY)
if(LANGUAGE STREQUAL "ru")
  file(READ ${page} text)
  string(REPLACE "\" \"User Commands\"\n" "\" \"Команды пользователя\"\n" text "${text}")
  string(REPLACE "\n.SS \"Arguments:\"\n" "\n.SS \"Аргументы:\"\n" text "${text}")
  foreach(heading "NAME;ИМЯ" "SYNOPSIS;ОБЗОР" "DESCRIPTION;ОПИСАНИЕ" "OPTIONS;ПАРАМЕТРЫ" "EXIT STATUS;КОД ВОЗВРАТА"
                  "FILES;ФАЙЛЫ" "SEE ALSO;СМОТРИТЕ ТАКЖЕ")
    list(GET heading 0 english)
    list(GET heading 1 russian)
    string(REPLACE "\n.SH ${english}\n" "\n.SH ${russian}\n" text "${text}")
    string(REPLACE "\n.SH \"${english}\"\n" "\n.SH ${russian}\n" text "${text}")
  endforeach()
  file(WRITE ${page} "${text}")
endif()
execute_process(COMMAND gzip -9n -c ${page} OUTPUT_FILE ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${page})
