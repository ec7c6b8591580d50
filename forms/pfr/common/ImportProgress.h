#pragma once
// The progress line of a bulk load of persons into a list window.
#include <cstddef>

class QLabel;

namespace pfrrecords {

// The progress of a load: the item's index, " / " and the last index, the window repainted.
void ProgressShow(QLabel *Label, size_t I, size_t Count);
// The same with the item's position counted from 1 and the number of items ("1 / 25").
void ProgressPositionShow(QLabel *Label, size_t I, size_t Count);

} // namespace pfrrecords
