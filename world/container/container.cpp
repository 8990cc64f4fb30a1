// The item pool class alone, items of InUse only: a first spawn claims the pool, every
// later one removes itself in its first logic pass.
#include "world/common/container.h"

class POOL : public CONTAINER<PoolItem, 100> {};

VORLIX_PLUGIN(POOL)
