// Drawing the "Open..." page: its buttons, the folder and its list.
#pragma once

// The page on the identity model-view matrix.
void drawOpenPage();
