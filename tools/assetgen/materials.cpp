// placeholder
#include "tools/assetgen/assets.h"
namespace assetgen {
}
namespace assetgen { void addMaterialFiles(std::vector<Asset>&) {} }
