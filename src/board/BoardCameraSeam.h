#pragma once
// SEAM, to go when the maps' CameraManager is in: the board looks its camera manager up by map
// index and moves the camera to each ring it opens. Until that class exists the board works
// without moving the camera.

#if __has_include("frame/CameraManager.h")
#include "frame/CameraManager.h"
#define BOARD_HAS_CAMERA_MANAGER 1
#else
#define BOARD_HAS_CAMERA_MANAGER 0
#endif
