#pragma once
// The pixel buffer is plain data that every module hands around; it lives in core.
#include "engine/core/PixelBuffer.h"
