// Model-view points projected to window pixels with GLU.
#include "shell/render/window_point.h"

#include "shell/render/gl.h"

// Copies the GL matrices and viewport into a mapping that gluProject then applies to each point,
// so later matrix changes do not move points worked out under it.
WindowMapping currentWindowMapping() {
    WindowMapping mapping{};
    glGetDoublev(GL_MODELVIEW_MATRIX, mapping.modelView);
    glGetDoublev(GL_PROJECTION_MATRIX, mapping.projection);
    glGetIntegerv(GL_VIEWPORT, mapping.viewport);
    return mapping;
}

WindowPoint windowPointOf(const WindowMapping& mapping, double x, double y, double z) {
    GLdouble windowX = 0, windowY = 0, windowZ = 0;
    gluProject(x, y, z, mapping.modelView, mapping.projection, mapping.viewport, &windowX, &windowY,
               &windowZ);
    // The depth gluProject also gives is dropped.
    return {windowX, windowY};
}
