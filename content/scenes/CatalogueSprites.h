#pragma once
// The catalogues' pictures as resources where the catalogues look for them: one painted food
// per food of the food catalogue, each in its own colour.
namespace content {

void RegisterCatalogueSprites();

} // namespace content
