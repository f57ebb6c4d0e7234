#pragma once

namespace keystrel {

// Draws with Qt Quick's software renderer when the machine has no GPU render node: there OpenGL would run
// on a software rasteriser (llvmpipe), which starts slower, takes more memory and threads, and draws the
// same, since no view uses a shader effect; it then draws a frame as soon as one is asked for
// (QT_QPA_UPDATE_IDLE_TIME=0, unless set). A backend chosen through QT_QUICK_BACKEND or QSG_RHI_BACKEND is
// kept. Call before the application object exists.
void chooseSceneBackend();

} // namespace keystrel
