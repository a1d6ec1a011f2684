// Fills glyph faces with the GLU tessellator and extrudes them into solid letters.
#include "shell/render/glyph_extrusion.h"

#include <array>
#include <deque>

#include "shell/render/gl.h"

namespace {

using TessCallback = void(GLAPIENTRY*)();

// What the tessellator hands back for one face: separate triangles over stable vertices.
struct FaceTriangles {
    std::deque<std::array<GLdouble, 3>> vertices;  // outline and combined points; a deque keeps
                                                   // their addresses valid while it grows
    std::vector<const GLdouble*> corners;          // three per triangle
};

void GLAPIENTRY onVertex(void* vertex, void* face) {
    static_cast<FaceTriangles*>(face)->corners.push_back(static_cast<const GLdouble*>(vertex));
}

// Registered only so that the tessellator gives separate triangles instead of fans and strips.
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}

// Where contours cross, the tessellator needs a new vertex that lives as long as the face.
void GLAPIENTRY onCombine(GLdouble coords[3], void* [4], GLfloat[4], void** vertex, void* face) {
    auto& triangles = *static_cast<FaceTriangles*>(face);
    triangles.vertices.push_back({coords[0], coords[1], coords[2]});
    *vertex = triangles.vertices.back().data();
}

void tessellate(const std::vector<Contour>& contours, FaceTriangles& face) {
    GLUtesselator* tessellator = gluNewTess();
    gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessNormal(tessellator, 0, 0, 1);
    gluTessCallback(tessellator, GLU_TESS_VERTEX_DATA, reinterpret_cast<TessCallback>(onVertex));
    gluTessCallback(tessellator, GLU_TESS_EDGE_FLAG_DATA,
                    reinterpret_cast<TessCallback>(onEdgeFlag));
    gluTessCallback(tessellator, GLU_TESS_COMBINE_DATA, reinterpret_cast<TessCallback>(onCombine));
    gluTessBeginPolygon(tessellator, &face);
    for (const Contour& contour : contours) {
        gluTessBeginContour(tessellator);
        for (const OutlinePoint& point : contour) {
            face.vertices.push_back({point.x, point.y, 0});
            GLdouble* vertex = face.vertices.back().data();
            gluTessVertex(tessellator, vertex, vertex);
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);
    gluDeleteTess(tessellator);
}

void emitFace(const FaceTriangles& face, double z) {
    for (const GLdouble* corner : face.corners) {
        glVertex3d(corner[0], corner[1], z);
    }
}

}  // namespace

void emitExtrudedGlyph(const std::vector<Contour>& contours, double depth) {
    if (contours.empty()) {
        return;
    }
    FaceTriangles face;
    tessellate(contours, face);

    glBegin(GL_TRIANGLES);
    emitFace(face, 0.0);
    emitFace(face, -depth);
    glEnd();

    for (const Contour& contour : contours) {
        glBegin(GL_QUAD_STRIP);
        for (std::size_t i = 0; i <= contour.size(); ++i) {
            const OutlinePoint& point = contour[i % contour.size()];
            glVertex3d(point.x, point.y, 0);
            glVertex3d(point.x, point.y, -depth);
        }
        glEnd();
    }
}

void emitFlatGlyph(const std::vector<Contour>& contours) {
    if (contours.empty()) {
        return;
    }
    FaceTriangles face;
    tessellate(contours, face);
    glBegin(GL_TRIANGLES);
    emitFace(face, 0.0);
    glEnd();
}
