// Where points of the model-view space land in the window, as the current matrices place them.
#pragma once

// The matrices and viewport in force, read once for the points worked out under them.
struct WindowMapping {
    double modelView[16];
    double projection[16];
    int viewport[4];
};

// A point in window pixels, y counted up from the window's bottom as GL counts it.
struct WindowPoint {
    double x;
    double y;
};

// The current model-view and projection matrices and viewport.
WindowMapping currentWindowMapping();

// The model-view point (x, y, z) in window pixels under `mapping`.
WindowPoint windowPointOf(const WindowMapping& mapping, double x, double y, double z);
