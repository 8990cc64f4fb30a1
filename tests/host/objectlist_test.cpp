// objects.lst as text: entries, comments and the end mark.
#include <gtest/gtest.h>

#include "host/objects.h"

namespace {

using host::parseObjectList;

// Holds only what the table test compares. An entry's kind and line are checked by the separate
// test at the end.
struct ListCase {
  const char* what;
  const char* text;
  std::vector<std::pair<int, std::string>> entries;  // number, name
  // Line numbers counted from 1, with blank lines included in the count: after two blank lines, a
  // broken third line is reported as 3.
  std::vector<int> unreadable;
};

// The end mark is recognised by its first four characters in either case, so "*EnD of the list"
// stops the reading, while "*ENTRIES" shares only "*EN" and is passed over as a comment. Neither
// comments nor blank lines may show up in `unreadable`.
TEST(ObjectList, ReadsEntriesCommentsAndTheEndMark) {
  const ListCase cases[] = {
      {"entries in file order", "0 , game.dll , 1\n2 , froth.dll , 3\n",
       {{0, "game.dll"}, {2, "froth.dll"}}, {}},
      {"*END in capitals ends the list", "0 , a.dll , 1\n*END\n1 , b.dll , 1\n", {{0, "a.dll"}}, {}},
      {"*end in lower case too", "0 , a.dll , 1\n*end\n1 , b.dll , 1\n", {{0, "a.dll"}}, {}},
      {"*EnD followed by more text", "*EnD of the list\n1 , b.dll , 1\n", {}, {}},
      {"other '*' lines, '/' and '#' are comments",
       "*ENTRIES\n// a comment\n# another\n/x\n3 , c.dll , 2\n", {{3, "c.dll"}}, {}},
      {"carriage returns are dropped", "5 , d.dll , 1\r\n*END\r\n", {{5, "d.dll"}}, {}},
      {"a number given twice stays twice (the loader replaces)",
       "1 , a.dll , 1\n1 , b.dll , 1\n", {{1, "a.dll"}, {1, "b.dll"}}, {}},
      {"numbers outside the table are passed on", "50 , a.dll , 1\n-1 , b.dll , 1\n",
       {{50, "a.dll"}, {-1, "b.dll"}}, {}},
      {"a name without a blank before the comma holds no entry", "1 , a.dll, 1\n", {}, {1}},
      {"empty lines are skipped, broken ones noted", "\n  \n1 , a.dll\nxyz\n2 , b.dll , 1",
       {{2, "b.dll"}}, {3, 4}},
      {"no *END at all", "4 , e.dll , 3", {{4, "e.dll"}}, {}},
  };
  for (const ListCase& c : cases) {
    const host::ObjectList list = parseObjectList(c.text);
    // Must be an ASSERT: the loop below indexes list.entries by the expected count and would read
    // past the end of a shorter list. It leaves the whole test, so later cases do not run after a
    // mismatch.
    ASSERT_EQ(list.entries.size(), c.entries.size()) << c.what;
    for (size_t i = 0; i < c.entries.size(); ++i) {
      EXPECT_EQ(list.entries[i].number, c.entries[i].first) << c.what;
      EXPECT_EQ(list.entries[i].name, c.entries[i].second) << c.what;
    }
    EXPECT_EQ(list.unreadable, c.unreadable) << c.what;
  }
}

TEST(ObjectList, KindIsReadFromTheThirdField) {
  const host::ObjectList list = parseObjectList("7 , churnlet.dll , 3\n");
  // Stops here when nothing was parsed, because entries[0] would not exist.
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(list.entries[0].kind, 3);
  EXPECT_EQ(list.entries[0].line, 1);
}

}  // namespace
