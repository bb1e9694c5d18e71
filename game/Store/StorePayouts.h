#pragma once
// What each product of the in-app store pays: the one table the store manager credits from and
// the shop page shows its flights by. Packs pay in flights; the small deals pay one gem at once.
#include <cstdint>

namespace game {

struct StorePayout {
    std::int32_t gems = 0;
    std::int32_t coins = 0;
    // Shown as a stream of flights into the counter (else the amount simply appears).
    bool flights = false;
};

class StorePayouts {
public:
    // The payout of a product index; nothing for an index the table does not know.
    static StorePayout ForIndex(int index);
    // Credits the payout of the index to the wallet; false (nothing paid) for an unknown index.
    static bool Credit(int index);
};

} // namespace game
