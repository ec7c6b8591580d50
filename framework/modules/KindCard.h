#pragma once
// A document kind card as the entry points of both kinds catalogue generations take and give
// it: the values of the add and update entry points and the getters of one field each.
#include <array>
#include <string>

// The values of a kind card that the add and update entry points take after the group and the
// code, in the order of these card keys. Each generation takes the first KindCardValues16,
// KindCardValues19 or all of them.
inline constexpr int KindCardValueCount = 20;
inline constexpr int KindCardValues16 = 16; // up to НК
inline constexpr int KindCardValues19 = 19; // up to П2
inline constexpr std::array<const char *, KindCardValueCount> KindCardKeys = {
    "Н",  "МВ", "Мв", "МФ", "Мф", "МВи", "Мви", "ШИП", "Дг", "ДГ",
    "Дп", "ДП", "Дс", "ДС", "Дн", "НК",  "НД",  "П1",  "П2", "НО"};
using TKindCardValues = std::array<std::string, KindCardValueCount>;

// The fixed-key getters of a kind card: X(entry point, field key).
#define KINDS_KEY_GETTERS(X)                                                                       \
  X(FindDllMainOfCard, "МВ")                                                                       \
  X(FindDllMainParamOfCard, "Мв")                                                                  \
  X(FindDllFirmOfCard, "МФ")                                                                       \
  X(FindDllFirmParamOfCard, "Мф")                                                                  \
  X(FindDllChangeOfCard, "МВи")                                                                    \
  X(FindDllChangeParamOfCard, "Мви")                                                               \
  X(FindPMaskOfCard, "ШИП")                                                                        \
  X(FindYearOfCard, "ДГ")                                                                          \
  X(FindYearAttrOfCard, "Дг")                                                                      \
  X(FindPeriodOfCard, "ДП")                                                                        \
  X(FindPeriodAttrOfCard, "Дп")                                                                    \
  X(FindStatusOfCard, "ДС")                                                                        \
  X(FindStatusAttrOfCard, "Дс")                                                                    \
  X(FindNumberAttrOfCard, "Дн")
