// The ".lev" reader: keywords alone on their line, their values, material command blocks.
#include <gtest/gtest.h>

#include "host/level/levfile.h"

namespace {

using host::LevFarPlane;
using host::LevFogColor;
using host::LevMaterialCommand;

// Feeds small ".lev" texts to parseLevFile and checks the plan of actions it returns, together
// with the debug lines for settings it skipped. split turns a text into the list of lines the
// parser takes, and describe flattens the plan into one string, so a table row can hold input and
// result side by side. The actions are only data here: no engine call is made.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A final line feed adds no empty line: "a\n" gives one line, "a\n\n" gives two.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // Without a last line feed the rest of the text is the line; start then passes the size and
    // the loop ends.
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The plan as text, so a table can say what it expects in one line.
std::string describe(const host::LevPlan& plan) {
  std::string out;
  char text[300];
  // get_if is null unless the action holds the type asked for, so at most one branch fills text. A
  // new type of action needs a branch of its own.
  for (const auto& action : plan.actions) {
    if (auto* f = std::get_if<LevFarPlane>(&action))
      std::snprintf(text, sizeof text, "far %.2f %.2f;", f->nearer, f->farther);
    else if (auto* c = std::get_if<LevFogColor>(&action))
      std::snprintf(text, sizeof text, "fog %.3f %.3f %.3f;", c->r, c->g, c->b);
    else if (auto* m = std::get_if<LevMaterialCommand>(&action))
      std::snprintf(text, sizeof text, "mat [%s] [%s];", m->material.c_str(), m->command.c_str());
    out += text;
  }
  return out;
}

TEST(LevFile, FogColourScalesBytesToUnits) {
  // Each value is divided by 255. 128 / 255 is 0.50196, hence the wider tolerance against 0.502,
  // while 0 stays exactly 0 and needs none.
  host::LevPlan plan = host::parseLevFile({"-FOGCOLOR-", "255", "128", "0"});
  ASSERT_EQ(plan.actions.size(), 1u);
  const auto& fog = std::get<LevFogColor>(plan.actions[0]);
  EXPECT_NEAR(fog.r, 1.0f, 1e-6);
  EXPECT_NEAR(fog.g, 0.502f, 1e-3);
  EXPECT_EQ(fog.b, 0.0f);
}

// A keyword takes the lines after it as values whatever they hold. Where -FOGCOLOR- follows
// -FARPLANE-, it is consumed as the near value and 1 as the far one; the setting is dropped, and
// 2, 3 and 4 are skipped as plain lines, so the plan stays empty.
TEST(LevFile, KeywordsAndTheirValues) {
  struct Case {
    const char* name;
    const char* text;
    const char* plan;
  } cases[] = {
      {"far plane", "-FARPLANE-\n10.5\n4000\n", "far 10.50 4000.00;"},
      {"lower case keyword", "-farplane-\n1\n2\n-fogcolor-\n0\n0\n255\n",
       "far 1.00 2.00;fog 0.000 0.000 1.000;"},
      {"mixed case", "-FogColor-\n51\n102\n153\n", "fog 0.200 0.400 0.600;"},
      {"keyword with more text is not one", "-FARPLANE- 5\n1\n2\n-FOGCOLOR-x\n1\n2\n3\n", ""},
      {"keyword after other text is not one", "x-FARPLANE-\n1\n2\n", ""},
      {"lines that are no keyword are skipped", "hello\n12\n-SPAWN-\n-RGBCOLOR-\n-MUSIC-\n", ""},
      {"value lines are not read as keywords", "-FARPLANE-\n-FOGCOLOR-\n1\n2\n3\n4\n", ""},
      {"material commands in order up to *",
       "-MATCMD-\nsea ambient 50;\nsky alpha 0.5; later\n*\nsand after star;\n",
       "mat [sea] [ambient 50];mat [sky] [alpha 0.5];"},
      {"empty command", "-MATCMD-\nsea ;\n*\n", "mat [sea] [];"},
      {"block without * runs to the end", "-MATCMD-\nsea a;\n", "mat [sea] [a];"},
      {"settings after a block", "-MATCMD-\n*\n-FARPLANE-\n1\n2\n", "far 1.00 2.00;"},
  };
  for (const Case& c : cases) EXPECT_EQ(describe(host::parseLevFile(split(c.text))), c.plan) << c.name;
}

// Lines the engine could not take are skipped with a debug line; the rest still applies.
TEST(LevFile, MalformedValuesAreSkippedWithDebugLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* plan;
    // A bad setting costs one line however many values it has: the fog with 1.5 in the middle
    // loses all three and is logged once.
    size_t debugLines;
  } cases[] = {
      {"far plane not numbers", "-FARPLANE-\nfar\n2\n-FOGCOLOR-\n1\n1\n1\n",
       "fog 0.004 0.004 0.004;", 1},
      {"far plane with trailing text", "-FARPLANE-\n1\n2 metres\n", "", 1},
      {"far plane cut short", "-FARPLANE-\n1\n", "", 1},
      {"fog not an integer", "-FOGCOLOR-\n1\n1.5\n1\n", "", 1},
      {"fog out of long range", "-FOGCOLOR-\n99999999999999999999\n1\n1\n", "", 1},
      {"material line without blank", "-MATCMD-\nsea;\nsky a;\n*\n", "mat [sky] [a];", 1},
      {"material line without ;", "-MATCMD-\nsea ambient 50\nsky a;\n*\n", "mat [sky] [a];", 1},
      {"material name too long",
       "-MATCMD-\nmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm a;\n*\n", "", 1},
      {"blanks around numbers are fine", "-FARPLANE-\n 1 \n\t2\n", "far 1.00 2.00;", 0},
  };
  // In the first row the faulty far plane uses up its two value lines, so the fog keyword after
  // them is still recognised and gives 1 / 255 = 0.004 per channel.
  for (const Case& c : cases) {
    host::LevPlan plan = host::parseLevFile(split(c.text));
    EXPECT_EQ(describe(plan), c.plan) << c.name;
    EXPECT_EQ(plan.debugLines.size(), c.debugLines) << c.name;
  }
}

}  // namespace
