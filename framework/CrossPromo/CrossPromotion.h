#pragma once
// The cross-promotion service in use: NoCrossPromotion unless one was set (a process reset goes
// back to it).
#include "framework/CrossPromo/ICrossPromotion.h"

#include <memory>

namespace fw {

class CrossPromotion {
public:
    static ICrossPromotion& Instance();
    static void Set(std::shared_ptr<ICrossPromotion> service);
};

} // namespace fw
