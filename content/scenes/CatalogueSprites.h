#pragma once
// The catalogues' pictures as resources where the catalogues look for them: one painted food
// per food, hat and egg group, each its own picture.
namespace content {

void RegisterCatalogueSprites();

} // namespace content
