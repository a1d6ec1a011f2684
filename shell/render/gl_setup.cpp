// Render state and projection: 45 degrees vertical, near 0.1, far 100.
#include "shell/render/gl_setup.h"

#include "shell/render/background.h"
#include "shell/render/font.h"
#include "shell/render/gl.h"

namespace {

// Leaves the model-view matrix selected, as every drawing step expects.
void setPerspective(int width, int height) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<GLdouble>(width) / height, 0.1, 100.0);
    glMatrixMode(GL_MODELVIEW);
}

unsigned setups = 0;

}  // namespace

unsigned glSetupCount() {
    return setups;
}

void initGL(int width, int height) {
    ++setups;
    loadBackground();
    glEnable(GL_TEXTURE_2D);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glDepthFunc(GL_LESS);
    glEnable(GL_DEPTH_TEST);
    // A zero height would make the aspect infinite; the size event treats it as 1 too.
    setPerspective(width, height == 0 ? 1 : height);
    createFont();
}

void resizeGL(int width, int height) {
    if (height == 0) {
        height = 1;
    }
    glViewport(0, 0, width, height);
    setPerspective(width, height);
}
