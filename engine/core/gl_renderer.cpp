// The OpenGL 3.3 core-profile renderer: draws into an offscreen target of the render size
// and shows it in the host's SDL window, scaled to fit at 4:3.
#include <epoxy/gl.h>
#include <SDL.h>

#include <algorithm>
#include <unordered_map>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/renderer.h"

namespace vx {

namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;
uniform mat4 uToEye;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
  gl_Position = uToClip * vec4(aPos, 1.0);
  vUv = aUv;
  vColor = aColor;
  vDistance = length((uToEye * vec4(aPos, 1.0)).xyz);
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in float vDistance;
uniform sampler2D uTex;
uniform int uBlend;
uniform bool uAlphaTest;
uniform bool uColorKey;
uniform vec3 uKeyColor;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 outColor;
void main() {
  vec4 texel = texture(uTex, vUv);
  if (uColorKey && all(lessThan(abs(texel.rgb - uKeyColor), vec3(1.5 / 255.0)))) discard;
  vec4 c = texel * vColor;
  if (uAlphaTest && c.a < 0.5) discard;
  if (uFog) {
    float f = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    c.rgb = mix(c.rgb, uFogColor, f);
  }
  // Darkening multiplies what is there: full alpha darkens by the colour, none leaves it.
  if (uBlend == 2) c = vec4(mix(vec3(1.0), c.rgb, c.a), 1.0);
  outColor = c;
}
)";

struct Target {
  GLuint fbo = 0, color = 0, depth = 0;
};

class GlRenderer final : public Renderer {
 public:
  bool start(void* window, int w, int h, std::string& error) override {
    if (!window) {
      error = "No display to draw on: the game needs a window (or set VORLIX_PLATFORM=headless).";
      return false;
    }
    window_ = static_cast<SDL_Window*>(window);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
      error = std::string("Could not start OpenGL (") + SDL_GetError() +
              "). The game needs a graphics driver with OpenGL 3.3.";
      return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    int version = epoxy_gl_version();
    if (version < 33) {
      error = "The graphics driver offers OpenGL " + std::to_string(version / 10) + "." +
              std::to_string(version % 10) +
              "; the game needs OpenGL 3.3 or later. Updating the graphics driver may help.";
      stop();
      return false;
    }
    // A size past the driver's limits is refused before any target is made: some drivers
    // do not survive being asked for one.
    GLint maxTexture = 0, maxRenderbuffer = 0, maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    const int maxW = std::min({maxTexture, maxRenderbuffer, maxViewport[0]});
    const int maxH = std::min({maxTexture, maxRenderbuffer, maxViewport[1]});
    if (w > maxW || h > maxH) {
      error = "The render size of " + std::to_string(w) + " by " + std::to_string(h) +
              " pixels is more than the graphics driver can draw (at most " +
              std::to_string(maxW) + " by " + std::to_string(maxH) + " pixels).";
      stop();
      return false;
    }
    SDL_GL_SetSwapInterval(1);
    if (!core().states[19]) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    w_ = w, h_ = h;
    if (!makeTarget(scene_, true) || !makeTarget(presented_, false) || !makeTarget(pushed_, false)) {
      error = "OpenGL could not make a render target of " + std::to_string(w) + " by " +
              std::to_string(h) + " pixels.";
      stop();
      return false;
    }
    if (!makeProgram(error)) {
      stop();
      return false;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), (void*)offsetof(DrawVertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), (void*)offsetof(DrawVertex, u));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), (void*)offsetof(DrawVertex, r));
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
  }

  void stop() override {
    if (!context_) return;
    SDL_GL_MakeCurrent(window_, context_);
    for (auto& [serial, t] : textures_) glDeleteTextures(1, &t.name);
    textures_.clear();
    for (Target* t : {&scene_, &presented_, &pushed_}) {
      glDeleteFramebuffers(1, &t->fbo);
      glDeleteTextures(1, &t->color);
      glDeleteRenderbuffers(1, &t->depth);
      *t = Target{};
    }
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }

  void clear(glm::vec3 rgb) override {
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(rgb.r, rgb.g, rgb.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  void drawImage(const Texture& image) override { drawFullTarget(textureFor(image), false); }

  void clearDepth() override {
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }

  void draw(const DrawList& list) override {
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(DrawVertex), list.vertices.data(),
                 GL_STREAM_DRAW);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_CULL_FACE);
    for (const DrawBatch& b : list.batches) {
      glViewport(b.viewport.x, h_ - b.viewport.y - b.viewport.w, b.viewport.z, b.viewport.w);
      glUniformMatrix4fv(uToClip_, 1, GL_FALSE, glm::value_ptr(b.toClip));
      glUniformMatrix4fv(uToEye_, 1, GL_FALSE, glm::value_ptr(b.toEye));
      glUniform1i(uBlend_, b.blend);
      glUniform1i(uAlphaTest_, b.alphaTest);
      glUniform1i(uColorKey_, b.colorKey);
      glUniform3f(uKeyColor_, b.keyColor.r, b.keyColor.g, b.keyColor.b);
      glUniform1i(uFog_, b.fog);
      glUniform3f(uFogColor_, b.fogColor.r, b.fogColor.g, b.fogColor.b);
      glUniform2f(uFogRange_, b.fogNear, b.fogFar);
      setBlend(b.blend);
      if (b.depthTest) glEnable(GL_DEPTH_TEST);
      else glDisable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      glDepthMask(b.depthWrite ? GL_TRUE : GL_FALSE);
      glBindTexture(GL_TEXTURE_2D, b.texture ? textureFor(*b.texture) : white_);
      glDrawArrays(GL_TRIANGLES, GLint(b.first), GLsizei(b.count));
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  void present(void* window) override {
    if (window) window_ = static_cast<SDL_Window*>(window);
    // Keep this frame for VX_PushBkg.
    blit(scene_.fbo, presented_.fbo, 0, 0, w_, h_);
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    float scale = std::min(dw / 4.0f, dh / 3.0f);
    int rw = int(scale * 4), rh = int(scale * 3);
    int rx = (dw - rw) / 2, ry = (dh - rh) / 2;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, dw, dh);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
    glBlitFramebuffer(0, 0, w_, h_, rx, ry, rx + rw, ry + rh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(window_);
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
    dropUnusedTextures();
  }

  bool readPixels(formats::Image& out) override {
    out.width = w_, out.height = h_;
    out.rgba.assign(size_t(w_) * h_ * 4, 0);
    std::vector<uint8_t> rows(out.rgba.size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w_, h_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's rows run bottom to top.
    for (int y = 0; y < h_; ++y)
      std::copy_n(rows.data() + size_t(h_ - 1 - y) * w_ * 4, size_t(w_) * 4, out.rgba.data() + size_t(y) * w_ * 4);
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
    return true;
  }

  void pushPresented() override {
    blit(presented_.fbo, pushed_.fbo, 0, 0, w_, h_);
    hasPushed_ = true;
  }

  void drawPushed() override {
    if (hasPushed_) drawFullTarget(pushed_.color, true);
  }

  int driverId() const override { return 1; }
  const char* name() const override { return "OpenGL"; }

 private:
  struct CachedTexture {
    GLuint name = 0;
    std::weak_ptr<const Texture> owner;
  };

  bool makeTarget(Target& t, bool depth) {
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w_, h_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (depth) {
      glGenRenderbuffers(1, &t.depth);
      glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w_, h_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }

  GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
      error = std::string("The graphics driver rejected the engine's shaders: ") + log;
      glDeleteShader(s);
      return 0;
    }
    return s;
  }

  bool makeProgram(std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, error);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!fs) {
      glDeleteShader(vs);
      return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      error = "The graphics driver could not link the engine's shaders.";
      return false;
    }
    uToClip_ = glGetUniformLocation(program_, "uToClip");
    uToEye_ = glGetUniformLocation(program_, "uToEye");
    uBlend_ = glGetUniformLocation(program_, "uBlend");
    uAlphaTest_ = glGetUniformLocation(program_, "uAlphaTest");
    uColorKey_ = glGetUniformLocation(program_, "uColorKey");
    uKeyColor_ = glGetUniformLocation(program_, "uKeyColor");
    uFog_ = glGetUniformLocation(program_, "uFog");
    uFogColor_ = glGetUniformLocation(program_, "uFogColor");
    uFogRange_ = glGetUniformLocation(program_, "uFogRange");
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uTex"), 0);
    return true;
  }

  // Uploaded once per texture; engine state 6 picks nearest filtering, 22 mipmaps.
  GLuint textureFor(const Texture& t) {
    auto it = textures_.find(t.serial);
    if (it != textures_.end()) return it->second.name;
    CachedTexture c;
    glGenTextures(1, &c.name);
    glBindTexture(GL_TEXTURE_2D, c.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
    bool nearest = core().states[6], mip = core().states[22];
    if (mip) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mip ? (nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR)
                        : (nearest ? GL_NEAREST : GL_LINEAR));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    c.owner = findOwner(t);
    textures_[t.serial] = c;
    return c.name;
  }

  // The shared pointer that holds a texture, so its GL copy can go when the texture goes.
  std::weak_ptr<const Texture> findOwner(const Texture& t) {
    for (const auto& m : core().materials)
      if (m.texture.get() == &t) return m.texture;
    for (const auto& b : core().backgrounds)
      if (b.get() == &t) return b;
    return {};
  }

  void dropUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
      if (it->second.owner.expired()) {
        glDeleteTextures(1, &it->second.name);
        it = textures_.erase(it);
      } else {
        ++it;
      }
    }
  }

  void setBlend(int blend) {
    switch (blend) {
      case 0: glDisable(GL_BLEND); return;
      case 2: glEnable(GL_BLEND); glBlendFunc(GL_DST_COLOR, GL_ZERO); return;
      case 5: glEnable(GL_BLEND); glBlendFunc(GL_SRC_ALPHA, GL_ONE); return;
      default: glEnable(GL_BLEND); glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); return;
    }
  }

  void blit(GLuint from, GLuint to, int x, int y, int w, int h) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(x, y, x + w, y + h, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
  }

  // A texture over the whole target. Images run top to bottom; GL targets bottom to top.
  void drawFullTarget(GLuint texture, bool glRows) {
    float top = glRows ? 1 : 0, bottom = glRows ? 0 : 1;
    const DrawVertex quad[6] = {
        {-1, 1, 0, 0, top, 1, 1, 1, 1},     {1, 1, 0, 1, top, 1, 1, 1, 1},
        {1, -1, 0, 1, bottom, 1, 1, 1, 1},  {-1, 1, 0, 0, top, 1, 1, 1, 1},
        {1, -1, 0, 1, bottom, 1, 1, 1, 1},  {-1, -1, 0, 0, bottom, 1, 1, 1, 1}};
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STREAM_DRAW);
    glUseProgram(program_);
    glm::mat4 identity(1);
    glUniformMatrix4fv(uToClip_, 1, GL_FALSE, glm::value_ptr(identity));
    glUniformMatrix4fv(uToEye_, 1, GL_FALSE, glm::value_ptr(identity));
    glUniform1i(uBlend_, 0);
    glUniform1i(uAlphaTest_, 0);
    glUniform1i(uColorKey_, 0);
    glUniform1i(uFog_, 0);
    glViewport(0, 0, w_, h_);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawArrays(GL_TRIANGLES, 0, 6);
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  int w_ = 0, h_ = 0;
  Target scene_, presented_, pushed_;
  bool hasPushed_ = false;
  GLuint program_ = 0, vao_ = 0, vbo_ = 0, white_ = 0;
  GLint uToClip_ = -1, uToEye_ = -1, uBlend_ = -1, uAlphaTest_ = -1, uColorKey_ = -1, uKeyColor_ = -1,
        uFog_ = -1, uFogColor_ = -1,
        uFogRange_ = -1;
  std::unordered_map<uint64_t, CachedTexture> textures_;
};

}  // namespace

std::unique_ptr<Renderer> makeGlRenderer() { return std::make_unique<GlRenderer>(); }

}  // namespace vx
