// The methods page: every registered cheat by class, its parameters edited by type.
#include "engine/scene/GameObject.h"

#include "content/qa/CheatsKit.h"
#include "content/qa/CheatsPages.h"

namespace content::qa {

engine::GameObject* BuildMethodsPage(engine::GameObject* pages) { return CreatePage(pages, "MethodsPage"); }

} // namespace content::qa
