// Offscreen set-up shared by all render tests.
#include "tests/render/render_test.h"

#include "shell/render/gl_setup.h"
#include "tests/render/png_writer.h"

void RenderTest::SetUp() {
    ASSERT_TRUE(context.ready()) << "no offscreen GL context";
    // Null when the binary links libGL instead of OSMesa: then every GL call does nothing.
    ASSERT_NE(glGetString(GL_RENDERER), nullptr);
    initGL(viewWidth, viewHeight);
    resizeGL(viewWidth, viewHeight);
}

void RenderTest::beginFrame(float depth) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, depth);
}

void RenderTest::saveFrame(const Frame& frame, const std::string& name) const {
    EXPECT_TRUE(writePng(name + ".png", frame)) << "could not write " << name << ".png";
}
