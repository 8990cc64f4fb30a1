// Key and joystick input names as the definition screens show them.
#include <gtest/gtest.h>

#include "host/menus/keynames.h"

namespace {

// GetKeyStr leaves the name in the shared newkeystr and returns 1 for a code it has a name for.
// For others, negative or large ones too, it returns 0 and writes the number in brackets, so 42
// gives "[42]".
TEST(KeyNames, NamesByCode) {
  struct Case {
    int code;
    const char* name;
    int known;
  } cases[] = {
      {8, "BACK", 1},        {13, "ENTER", 1},     {27, "ESCAPE", 1},
      {38, "UP\t       ", 1}, {37, "LEFT", 1},     {40, "DOWN", 1},
      {47, "HELP", 1},       {48, "0", 1},         {57, "9", 1},
      {65, "A", 1},          {90, "Z", 1},         {96, "NUMPAD0", 1},
      {105, "NUMPAD9", 1},   {106, "*", 1},        {111, "/", 1},
      {112, "F1", 1},        {123, "F12", 1},      {186, ";", 1},
      {190, ".", 1},         {222, "'", 1},        {255, "<?>", 1},
      {0, "[0]", 0},         {42, "[42]", 0},      {58, "[58]", 0},
      {91, "[91]", 0},       {124, "[124]", 0},    {189, "[189]", 0},
      {254, "[254]", 0},     {-3, "[-3]", 0},      {4096, "[4096]", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::GetKeyStr(c.code), c.known) << c.code;
    // The next call overwrites newkeystr, so the name is compared before the loop moves on.
    EXPECT_STREQ(host::newkeystr, c.name) << c.code;
  }
}

// From 4 on the name is "FIRE" with the code less 3, so 35 gives "FIRE 32". 255 is the
// placeholder, as it is for keys.
TEST(KeyNames, JoystickInputNames) {
  struct Case {
    int code;
    const char* name;
  } cases[] = {{0, "LEFT"},    {1, "RIGHT"},   {2, "UP"},        {3, "DOWN"},
               {4, "FIRE 1"},  {6, "FIRE 3"},  {35, "FIRE 32"},  {255, "<?>"}};
  for (const Case& c : cases) {
    EXPECT_EQ(host::GetJoyStr(c.code), 1) << c.code;
    EXPECT_STREQ(host::newkeystr, c.name) << c.code;
  }
}

}  // namespace
