/*
 * Lists a RectMask2D in MaskUtility's rect mask index from its construction until its destruction.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/MaskUtility.h"
#include "engine/ui/OwnerIndex.h"

namespace engine {

RectMask2D::RectMask2D() { MaskUtility::rectMasks().Add(this); }

RectMask2D::~RectMask2D() { MaskUtility::rectMasks().Remove(this); }

} // namespace engine
