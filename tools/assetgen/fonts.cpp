// placeholder
#include "tools/assetgen/assets.h"
namespace assetgen {
}
namespace assetgen { void addFonts(std::vector<Asset>&) {} }
