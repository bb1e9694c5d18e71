#pragma once
// The framework's wrapper of the attribution service. This file holds the tutorial event; the
// rest joins later.

namespace fw {

class SingularManager {
public:
    static void TutorialCompleteEvent();
};

} // namespace fw
