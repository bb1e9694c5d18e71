#pragma once
// A button target that opens a web page.
#include "engine/scene/MonoBehaviour.h"

#include <string>

namespace fw {

class GoToWebsite : public engine::MonoBehaviour {
public:
    void Go_to_website(const std::string& url);
};

} // namespace fw
