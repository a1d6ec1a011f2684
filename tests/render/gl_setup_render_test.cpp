// The render state after initGL, and the projection resizeGL sets for odd sizes.
#include "shell/render/gl_setup.h"

#include "shell/render/background.h"
#include "tests/render/render_test.h"

namespace {

using GlSetup = RenderTest;

// 1 / tan(22.5 degrees): the perspective's vertical scale for a 45-degree view.
constexpr float verticalScale = 2.41421356f;

TEST_F(GlSetup, LeavesTheStateEveryFrameReliesOn) {
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    GLint value = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &value);
    EXPECT_EQ(value, GL_LESS);
    glGetIntegerv(GL_MATRIX_MODE, &value);
    EXPECT_EQ(value, GL_MODELVIEW);
    // Starts at ones so that a query that writes nothing fails the check below.
    GLfloat clear[4] = {1, 1, 1, 1};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[0] + clear[1] + clear[2] + clear[3], 0.0f);
    GLfloat depth = 0;
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    EXPECT_EQ(depth, 1.0f);
    GLint environment = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &environment);
    // Modulate multiplies the texture's colour by the current glColor, so a tint left set by one
    // drawing shows in the next textured one.
    EXPECT_EQ(environment, GL_MODULATE);
}

TEST_F(GlSetup, BindsTheBackgroundWithLinearFilteringAndRepeat) {
    // Asserted, because with id 0 the queries below would describe OpenGL's default texture
    // instead.
    ASSERT_NE(backgroundImage.textureId, 0u);
    // The texture keeps its own copy of the picture, and no pointer to the loaded bytes may remain
    // after initGL.
    EXPECT_EQ(backgroundImage.pixels, nullptr);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), backgroundImage.textureId);
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
    // OpenGL's default minifying filter expects mipmaps, and a texture without them counts as
    // incomplete and is not applied; GL_LINEAR needs only the one image.
    EXPECT_EQ(value, GL_LINEAR);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &value);
    EXPECT_EQ(value, GL_LINEAR);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
    EXPECT_EQ(value, GL_REPEAT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &value);
    EXPECT_EQ(value, GL_REPEAT);
}

struct ResizeCase {
    const char* name;
    int width;
    int height;
    // Kept apart from height because a height of 0 must give a viewport 1 pixel high.
    GLint viewportHeight;
    // For 800 x 600 the aspect is 4/3, and 2.41421356 / (4/3) = 1.81066; for height 0 it is 800 /
    // 1, which gives 0.0030178.
    float horizontalScale;  // verticalScale / aspect, aspect worked out by hand
};

class Resize : public RenderTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(Resize, SetsViewportAndPerspective) {
    const ResizeCase& c = GetParam();
    glMatrixMode(GL_TEXTURE);  // resizeGL must leave the model-view selected whatever came before

    resizeGL(c.width, c.height);

    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], c.width);
    EXPECT_EQ(viewport[3], c.viewportHeight);
    GLfloat m[16] = {};
    glGetFloatv(GL_PROJECTION_MATRIX, m);
    // OpenGL hands matrices over column by column, so m[0] and m[5] are the x and y scales, and
    // m[14] is the third row of the last column.
    EXPECT_NEAR(m[0], c.horizontalScale, 1e-6f);
    EXPECT_NEAR(m[5], verticalScale, 1e-5f);
    // Near 0.1 and far 100: -(100.1 / 99.9) and -(2 * 100 * 0.1 / 99.9).
    EXPECT_NEAR(m[10], -1.002002f, 1e-5f);
    EXPECT_NEAR(m[14], -0.2002002f, 1e-6f);
    // This -1 copies the negated eye depth into w, and dividing by w is what makes distant things
    // smaller.
    EXPECT_EQ(m[11], -1.0f);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
}

// The last argument names each test after its case, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, Resize,
                         ::testing::Values(ResizeCase{"Window", 800, 600, 600, 1.81066017f},
                                           ResizeCase{"HeightZeroCountsAsOne", 800, 0, 1,
                                                      0.00301776695f},
                                           ResizeCase{"Square", 300, 300, 300, verticalScale}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
