# Debian's hardening flags, as dpkg-buildflags gives them with every hardening feature on:
# fortified string and memory functions, the strong stack protector, format checks, and
# read-only relocations bound at start (relro, bindnow). Its -ffile-prefix-map writes the source
# folder as "." into the programs, so no build path is left in them. -g and -O2 are left out:
# the build type chooses the optimisation, and the packaged programs are stripped.
# Included for the release build on Linux, the build the .deb is made of; the sanitizer and
# fuzzing builds and the Windows build keep their own flags.
find_program(GRILO_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT GRILO_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
  return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            "DEB_CXXFLAGS_MAINT_STRIP=-g -O2" ${GRILO_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  if(kind STREQUAL LDFLAGS)
    add_link_options(${flags})
  else()
    add_compile_options(${flags})
  endif()
endforeach()
