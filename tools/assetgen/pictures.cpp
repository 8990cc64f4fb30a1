// placeholder
#include "tools/assetgen/assets.h"
namespace assetgen {
}
namespace assetgen { void addPictures(std::vector<Asset>&) {} }
