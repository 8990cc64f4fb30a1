// placeholder
#include "tools/assetgen/assets.h"
namespace assetgen {
}
namespace assetgen { void addModels(std::vector<Asset>&) {} }
