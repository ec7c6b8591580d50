#pragma once
// The launcher's wrapper of the document kinds catalogue Kinds10a.
#include "framework/modules/LxDllFrm.h"

#include <array>
#include <string>

namespace tolm {

// The values of a kind card that UpdateCardAny passes, in the order of these card keys.
inline constexpr int KindCardValueCount = 20;
inline constexpr std::array<const char *, KindCardValueCount> KindCardKeys = {
    "Н",  "МВ", "Мв", "МФ", "Мф", "МВи", "Мви", "ШИП", "Дг", "ДГ",
    "Дп", "ДП", "Дс", "ДС", "Дн", "НК",  "НД",  "П1",  "П2", "НО"};
using TKindCardValues = std::array<std::string, KindCardValueCount>;

class TDllKinds10a : public TLxDllFrm {
public:
  LX_DLL_CLONE_STR_SETTER(PathAppSet)
  LX_DLL_CLONE_STR_SETTER(PathSystemSet)
  LX_DLL_CLONE_STR_SETTER(PathARusSet)
  LX_DLL_CLONE_STR_SETTER(PathSysDllSet)
  LX_DLL_CLONE_STR_SETTER(FileMainLxBSet) // the kinds card file

  // The kinds window as a chooser: Ref goes in as the current choice and is the chosen card's
  // reference on true.
  bool ExecuteCard(const std::string &Caption, std::string &Ref) {
    return FuncCloneStrBufCall("ExecuteCard", Caption, Ref, 1024);
  }
  // The names of the card's group and of the card; both unchanged on false.
  bool FindNamesOfCard(const std::string &Ref, std::string &GroupName, int32_t MaxLen,
                       std::string &CardName) {
    return FuncCloneStrBuf2Call("FindNamesOfCard", Ref, GroupName, MaxLen, CardName, MaxLen);
  }
  // The kind's parameter for the organisations module; Param unchanged on false.
  void FindDllFirmParamOfCard(const std::string &Ref, std::string &Param) {
    FuncCloneStrBufCall("FindDllFirmParamOfCard", Ref, Param, 1024);
  }
  // Adds the kind card, or updates the one with Code, through the newest generation of the
  // entry point that the module exports: "UpdateCard131206" takes every value,
  // "UpdateCard110920" all but НО, "UpdateCard" those up to НК. NewCode is the card's code on
  // true.
  bool UpdateCardAny(const std::string &Group, const std::string &Code,
                     const TKindCardValues &Values, std::string &NewCode);
};

} // namespace tolm
