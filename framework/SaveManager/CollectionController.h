#pragma once
// The list of collections of the definitions asset with its name index.
#include "framework/SaveManager/Collection.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fw {

class CollectionController {
public:
    std::vector<Collection> Collections;                   // serialised
    std::unordered_map<std::string, int> CollectionsNames; // runtime: name -> position

    // -1 when the name is not indexed.
    int GetCollectionListID(std::string_view name) const;
    // By the index, else the first of that name in the list, else none.
    Collection* GetCollection(std::string_view name);
    bool CollectionExist(std::string_view name) const;
    void ReindexColection(const Collection* collection, int position);
};

} // namespace fw
