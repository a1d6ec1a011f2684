# Run by CPack after it has made the .deb (CPACK_POST_BUILD_SCRIPTS): CPack writes no Built-Using
# field, so the package is unpacked, given one naming CaDiCaL's source package at the version
# installed here (its static library is linked into both programs), and packed again by
# dpkg-deb: every file owned by root, and no file's time later than SOURCE_DATE_EPOCH, to which
# dpkg-deb clamps them (the edited control file's among them).
execute_process(
  COMMAND dpkg-query -W "-f=\${source:Package} (= \${source:Version})" libcadical-dev
  OUTPUT_VARIABLE builtUsing RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0)
  message(WARNING "libcadical-dev is not installed as a Debian package: no Built-Using field")
  return()
endif()
foreach(deb ${CPACK_PACKAGE_FILES})
  set(tree "${deb}.tree")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND dpkg-deb --raw-extract "${deb}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
  file(READ "${tree}/DEBIAN/control" control)
  # CPack ends the fields with an empty line, which would start a second paragraph.
  string(STRIP "${control}" control)
  file(WRITE "${tree}/DEBIAN/control" "${control}\nBuilt-Using: ${builtUsing}\n")
  execute_process(COMMAND dpkg-deb --root-owner-group --build "${tree}" "${deb}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${tree}")
endforeach()
