#pragma once
// Told when a notification popup that closes by itself has finished.
namespace fw {

class IPopupHandler {
public:
    virtual ~IPopupHandler() = default;
    virtual void OnPopupFinish() = 0;
};

} // namespace fw
