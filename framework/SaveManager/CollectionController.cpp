/*
 * Finds collections by name through an index of positions, and falls back to scanning the list
 * when the name is not indexed or its position is out of range.
 */
#include "framework/SaveManager/CollectionController.h"

namespace fw {

int CollectionController::GetCollectionListID(std::string_view name) const {
    auto it = CollectionsNames.find(std::string(name));
    return it == CollectionsNames.end() ? -1 : it->second;
}

Collection* CollectionController::GetCollection(std::string_view name) {
    int i = GetCollectionListID(name);
    // A position within range is used without comparing names, so the index must follow any
    // reordering of the list. The returned pointer refers into the vector and does not survive its
    // reallocation.
    if (i >= 0 && i < static_cast<int>(Collections.size())) return &Collections[static_cast<std::size_t>(i)];
    for (auto& c : Collections)
        if (c.nameCollection == name) return &c;
    return nullptr;
}

bool CollectionController::CollectionExist(std::string_view name) const {
    int i = GetCollectionListID(name);
    if (i >= 0 && i < static_cast<int>(Collections.size())) return true;
    for (const auto& c : Collections)
        if (c.nameCollection == name) return true;
    return false;
}

void CollectionController::ReindexColection(const Collection* collection, int position) {
    if (collection == nullptr) return;
    // emplace keeps an existing entry, so a name that has moved must be erased from the index
    // before it is indexed again.
    CollectionsNames.emplace(collection->nameCollection, position);
}

} // namespace fw
