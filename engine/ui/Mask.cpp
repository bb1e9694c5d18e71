/*
 * Lists a mask in MaskUtility's index from its construction until its destruction.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/MaskUtility.h"
#include "engine/ui/OwnerIndex.h"

namespace engine {

Mask::Mask() { MaskUtility::masks().Add(this); }

Mask::~Mask() { MaskUtility::masks().Remove(this); }

} // namespace engine
