# grilo_add_render_test(NAME n SOURCES ... [LIBS ...] [ENVIRONMENT ...]): a `render`-labelled test program that
# draws offscreen with OSMesa (never libGL) through the game's drawing code. Its tests derive
# from RenderTest (tests/render/render_test.h); it runs in its build folder, next to a copy of
# backgr.tga, where its images are written too.
function(grilo_add_render_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  grilo_add_test(NAME ${T_NAME} LABEL render SOURCES ${T_SOURCES}
                 LIBS grilo_render_harness ${T_LIBS} ENVIRONMENT ${T_ENVIRONMENT})
  add_dependencies(${T_NAME} grilo_background)
  add_custom_command(TARGET ${T_NAME} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${CMAKE_BINARY_DIR}/backgr.tga ${CMAKE_CURRENT_BINARY_DIR}/backgr.tga)
endfunction()
