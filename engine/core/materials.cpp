// Materials: global, found by name without regard to case, changed by number.
#include <cstdio>
#include <sstream>

#include "engine/core/core.h"
#include "engine/formats/image.h"
#include "engine/formats/mad.h"
#include "platform/plat/export.h"

namespace vx {

namespace {

Material* materialAt(int id) {
  auto& m = core().materials;
  if (m.empty()) m.push_back(Material{});  // id 0: "no material", harmless to change
  return id > 0 && size_t(id) < m.size() ? &m[id] : nullptr;
}

}  // namespace

std::shared_ptr<Texture> makeTexture(const uint8_t* data, size_t size, const char* name) {
  formats::Image image;
  std::string error;
  if (!formats::decodeImage(data, size, image, error)) {
    engineError("%s: %s", name, error.c_str());
    return nullptr;
  }
  auto t = std::make_shared<Texture>();
  t->width = image.width;
  t->height = image.height;
  t->rgba = std::move(image.rgba);
  t->serial = core().nextTextureSerial++;
  return t;
}

int materialByName(const char* name) {
  if (!name) return -1;
  materialAt(0);
  auto& m = core().materials;
  for (size_t i = 1; i < m.size(); ++i)
    if (equalsNoCase(m[i].name, name)) return int(i);
  return -1;
}

// An unknown name gets a stable placeholder that a later load fills in.
int findOrAddMaterial(const std::string& name) {
  if (int id = materialByName(name.c_str()); id >= 0) return id;
  Material m;
  m.name = name;
  core().materials.push_back(m);
  return int(core().materials.size() - 1);
}

MaterialSnapshot snapshotMaterial(int id) {
  MaterialSnapshot s;
  s.id = id;
  if (Material* m = materialAt(id)) {
    s.color = m->color;
    s.frame = m->frame;
    s.scroll = m->scroll;
  } else {
    s.id = 0;
  }
  return s;
}

// Commands as the game writes them ("blend 5", "masked 2 0 0", "overlay wave_shadow 1").
// Unknown commands are ignored.
void applyMaterialCommand(int id, const std::string& command) {
  Material* m = materialAt(id);
  if (!m) return;
  std::istringstream words(command);
  std::string key;
  if (!(words >> key)) return;
  for (char& ch : key) ch = char(std::tolower(uint8_t(ch)));
  if (key == "ambient") {
    words >> m->ambient;
  } else if (key == "blend") {
    words >> m->blend;
  } else if (key == "masked") {
    words >> m->masked;
    float r = 0, g = 0, b = 0;
    if (m->masked == 2 && (words >> r >> g >> b)) m->colorKey = glm::vec3(r, g, b) / 255.0f;
  } else if (key == "twosided") {
    int on = 0;
    words >> on;
    m->twoSided = on != 0;
  } else if (key == "envmap") {
    // "envmap a b": the reflection's two numbers are read and not used.
    m->envmap = true;
  } else if (key == "overlay") {
    std::string other;
    words >> other;
    if (other.empty() || equalsNoCase(other, "off")) m->overlay = -1;
    else m->overlay = findOrAddMaterial(other);
    m = materialAt(id);  // the table may have grown
  } else if (key == "color" || key == "colour") {
    float r = 1, g = 1, b = 1, a = m->color.a;
    words >> r >> g >> b;
    if (!(words >> a)) a = m->color.a;
    m->color = {r, g, b, a};
    m->defined = true;
  } else if (key == "texture") {
    std::string file;
    words >> file;
    std::vector<uint8_t> bytes;
    if (!file.empty() && loadFile(file.c_str(), bytes, true)) {
      auto t = makeTexture(bytes.data(), bytes.size(), file.c_str());
      m = materialAt(id);
      if (t) m->texture = t, m->defined = true;
    }
  }
}

}  // namespace vx

using namespace vx;

VORLIX_EXPORT int VX_GetMatNum(char* name) {
  return name ? findOrAddMaterial(name) : 0;
}

// The material then shows the texture of material `frame`; its own number restores it.
VORLIX_EXPORT void VX_SetMatFrame(int mat, unsigned int frame) {
  if (Material* m = materialAt(mat))
    m->frame = (int(frame) == mat || frame == 0 || frame >= core().materials.size()) ? -1 : int(frame);
}

// Keeps the alpha: the front end resets alpha itself.
VORLIX_EXPORT void VX_SetMatColor(int mat, float r, float g, float b) {
  if (Material* m = materialAt(mat)) m->color = {r, g, b, m->color.a};
}

VORLIX_EXPORT void VX_SetMatColorA(int mat, float r, float g, float b, float a) {
  if (Material* m = materialAt(mat)) m->color = {r, g, b, a};
}

VORLIX_EXPORT void VX_SetMatProperty(int mat, char* command) {
  if (command) applyMaterialCommand(mat, command);
}

VORLIX_EXPORT void VX_LoadMatProperties(char* file) {
  std::vector<uint8_t> bytes;
  if (!file || !loadFile(file, bytes, true)) return;
  for (const auto& c : formats::parseMaterialProperties(bytes.data(), bytes.size()))
    applyMaterialCommand(findOrAddMaterial(c.material), c.command);
}

VORLIX_EXPORT void VX_SetMatScroll(int mat, float u, float v) {
  if (Material* m = materialAt(mat)) m->scroll = {u, v};
}
