# Read by CPack before it makes the .deb (CPACK_PROJECT_CONFIG_FILE): every file's time in the
# package is the time of the commit it is built from (SOURCE_DATE_EPOCH, which CPack and
# dpkg-deb follow), so two builds of one commit give the same bytes. A time given in the
# environment is kept; outside a git checkout the files keep their own times.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C "${CPACK_GRILO_SOURCE_DIR}" log -1 --format=%ct
                  OUTPUT_VARIABLE commitTime OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND commitTime MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${commitTime}")
  endif()
endif()
