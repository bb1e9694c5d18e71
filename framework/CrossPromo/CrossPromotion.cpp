/*
 * Keeps the shared service in a function-local static, built on first use. A reset or a null Set
 * empties it, and the next Instance call fills it with a new NoCrossPromotion.
 */
#include "framework/CrossPromo/CrossPromotion.h"

#include "engine/core/ProcessReset.h"

#include "framework/CrossPromo/NoCrossPromotion.h"

namespace fw {
namespace {

std::shared_ptr<ICrossPromotion>& current() {
    static std::shared_ptr<ICrossPromotion> service;
    return service;
}

engine::ProcessResetRegistration resetCrossPromotion{"fw::CrossPromotion", [] { current().reset(); }};

} // namespace

ICrossPromotion& CrossPromotion::Instance() {
    if (!current()) current() = std::make_shared<NoCrossPromotion>();
    return *current();
}

void CrossPromotion::Set(std::shared_ptr<ICrossPromotion> service) { current() = std::move(service); }

} // namespace fw
