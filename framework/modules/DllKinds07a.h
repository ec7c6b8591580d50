#pragma once
// The older document kinds catalogue Kinds07a as the older register reaches it: the card
// wrapper of its generation (no instance index) with the fixed-key getters of a kind card.
#include "framework/modules/DllCard.h"
#include "framework/modules/KindCard.h"

#include <string>

class TDllKinds07a : public TDllCard {
public:
  // (Ref, var Text): the buffer comes prefilled with Text, which takes its content on true.
#define KINDS07A_DLL_GETTER(Name, Key)                                                             \
  bool Name(const std::string &Ref, std::string &Text) {                                           \
    return FuncStrBufCall(#Name, Ref, Text, 1024);                                                 \
  }
  KINDS_KEY_GETTERS(KINDS07A_DLL_GETTER)
#undef KINDS07A_DLL_GETTER
};
