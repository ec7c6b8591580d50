#pragma once
// The progress line of a bulk load of persons into a list window.
#include <cstddef>
#include <cstdint>
#include <functional>

class QLabel;

namespace pfrrecords {

// The progress of a load: the item's index, " / " and the last index, the window repainted.
void ProgressShow(QLabel *Label, size_t I, size_t Count);
// The same with the item's position counted from 1 and the number of items ("1 / 25").
void ProgressPositionShow(QLabel *Label, size_t I, size_t Count);

// The progress of a walk over the cards of a list: "Ожидайте..." first, then after each card
// the cards done, " / " and the cards of the list, the window repainted each time.
std::function<void(int32_t Done, int32_t Total)> WalkProgressOf(QLabel *Label);

} // namespace pfrrecords
