# Debian's hardening flags, as its own packages are built with them (dpkg-buildflags with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all): _FORTIFY_SOURCE=2 (the checked _chk variants of the string
# and memory functions), -fstack-protector-strong, -fstack-clash-protection, -fcf-protection, format
# warnings as errors, position-independent executables, and -z relro -z now (full RELRO: the GOT
# read-only after the immediate binding at start). The optimisation and debug flags stay the build
# type's. The sanitizer build goes without them (_FORTIFY_SOURCE and ASan check the same calls twice).
option(LAB_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(NOT LAB_HARDENING OR LAB_SANITIZE)
  return()
endif()
find_program(LAB_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

# lab_hardening_flags(NAME VARIABLE): that flag variable of dpkg-buildflags, without -g and -O2 and
# without the source path map (a path of each checkout, which would keep the compiler cache from being
# shared between checkouts).
function(lab_hardening_flags name variable)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all "DEB_${name}_MAINT_STRIP=-g -O2"
            ${LAB_DPKG_BUILDFLAGS} --get ${name}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-ffile-prefix-map=")
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()

lab_hardening_flags(CPPFLAGS lab_cppflags)
lab_hardening_flags(CXXFLAGS lab_cxxflags)
lab_hardening_flags(LDFLAGS lab_ldflags)
add_compile_options(${lab_cppflags} ${lab_cxxflags})
add_link_options(${lab_ldflags})
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
