# grilo_windows_resources(TARGET DESCRIPTION): gives a Windows program the game's icon, its
# version information from the project's version, and the manifest, as a resource script
# written from cmake/windows_resources.rc.in.

# Where shell/assets draws the icon, known before any program's script is written.
set(GRILO_ICO ${CMAKE_BINARY_DIR}/grilo.ico)

function(grilo_windows_resources target description)
  set(GRILO_RESOURCE_NAME ${target})
  set(GRILO_RESOURCE_DESCRIPTION "${description}")
  set(GRILO_MANIFEST ${CMAKE_BINARY_DIR}/resources/grilo.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows.manifest.in ${GRILO_MANIFEST} @ONLY)
  set(script ${CMAKE_BINARY_DIR}/resources/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows_resources.rc.in ${script} @ONLY)
  target_sources(${target} PRIVATE ${script})
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${GRILO_ICO};${GRILO_MANIFEST}")
  add_dependencies(${target} grilo_ico)
endfunction()
