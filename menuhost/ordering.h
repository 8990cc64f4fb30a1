// The one ordering of the tour's tables: every pair is compared and swapped when the first
// comes before the second, which leaves them highest first.
#pragma once

#include <utility>

namespace menuhost {

template <class Row, class Before>
void orderRows(Row* rows, int n, Before before) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (before(rows[i], rows[j])) std::swap(rows[i], rows[j]);
}

}  // namespace menuhost
