// The options menu drawn by the real engine library on its null renderer: the layout is
// read back from the engine's frame record, and the volume changes reach the engine.
#include <deque>

#include "tests/engine/engine_fixture.h"
#include "tests/host_menus/scripted_ports.h"

namespace {

// Scripted input and window as in the other menu tests, but every drawing call goes to the
// engine; each flip copies the texts of the frame record that VX_DrawObjects left.
class EnginePorts : public ScriptedPorts {
 public:
  explicit EnginePorts(VxApi& api) : api_(api) {}

  void loadBackground(const char* bitmap) override {
    ScriptedPorts::loadBackground(bitmap);
    api_.VX_LoadBkg(0, keep(bitmap));
  }
  void setFontWhite(int font) override {
    api_.VX_SetMatColor(api_.VX_GetFontMat(font), 1, 1, 1);
  }
  void clearBlack() override { api_.VX_ClearRGB(0, 0, 0); }
  void drawBackground() override { api_.VX_DrawBkg(0, 0, 0); }
  void clearObjects() override { api_.VX_ClearObjects(); }
  void addText(int font, int x, int y, float scale, const char* text) override {
    api_.VX_AddText(font, x, y, scale, keep(text));
  }
  int textWidth(const char* text, int font) override {
    return api_.VX_TextLenFont(keep(text), font);
  }
  void drawObjects() override {
    api_.VX_DrawObjects();
    drawn_ = true;
  }
  void flip() override {
    std::vector<TextDraw> texts;
    const VxFrameRecord& record = *api_.VXTEST_FrameRecord();
    if (drawn_)
      for (int i = 0; i < record.itemCount; ++i) {
        const VxRecordItem& item = record.items[i];
        if (item.kind == VXR_TEXT)
          texts.push_back({item.id, int(item.layout[0]), int(item.layout[1]), 1.0f, item.text});
      }
    drawn_ = false;
    flips.push_back(texts);
    api_.VX_PageFlip(nullptr);
  }

 private:
  char* keep(const char* text) {
    kept_.emplace_back(text);
    return kept_.back().data();
  }
  VxApi& api_;
  std::deque<std::string> kept_;
  bool drawn_ = false;
};

class OptionsMenuOnEngine : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const std::pair<int, const char*> fonts[] = {
        {4, "basefontc"}, {5, "basefontd"}, {6, "basefont"}, {7, "basefontb"}};
    for (auto [number, name] : fonts) {
      putTestFont(name);
      api().VX_CreateFont(number, s(name));
    }
    putFile("bkg1.bmp", solidPng(4, 4, 0, 0, 255));
  }
};

TEST_F(OptionsMenuOnEngine, RowsLabelsValuesAndCursorInTheFrameRecord) {
  EnginePorts ports(api());
  setEnglishTexts(ports);
  // Widths in the test font: A 5, B 7, blank 3 layout units; "BBB" (21) is the widest.
  ports.texts["DETAIL ="] = "AB";
  ports.texts["SOUND FX ="] = "A";
  ports.texts["MEDIUM ="] = "BBB";
  ports.texts["HIGH ="] = "BB";
  ports.idle().tap(kDown).tap(kRight).tap(kEsc);
  host::MenuSettings settings;
  settings.detail = 1;
  settings.sfxVolume = 2;
  host::MenuSession session{ports, settings};
  host::Menu_Screen(session);

  EXPECT_EQ(settings.sfxVolume, 3);
  const auto& last = ports.lastMenuFrame();
  ASSERT_FALSE(last.empty());
  const int w = 21;
  EXPECT_EQ(textsInFont(last, 5), (std::vector<std::string>{"Settings@10,10"}));
  std::vector<std::string> text = textsInFont(last, 6);
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text[0], "AB@" + std::to_string(400 - w) + ",100");
  EXPECT_EQ(text[1], "BBB@410,100");
  EXPECT_EQ(text[2], "A@" + std::to_string(400 - w) + ",130");
  EXPECT_EQ(textsInFont(last, 4)[0], "AB@" + std::to_string(402 - w) + ",102");
  EXPECT_EQ(textsInFont(last, 7),
            (std::vector<std::string>{"!@410,130", "\"@424,130", "#@438,130", "+@410,160",
                                      ".@" + std::to_string(380 - w) + ",130"}));
}

}  // namespace
