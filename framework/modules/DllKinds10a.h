#pragma once
// The wrapper through which the launcher and the documents register reach the document kinds
// catalogue Kinds10a, one instance per wrapper.
#include "framework/modules/KindCard.h"
#include "framework/modules/LxDllFrm.h"

#include <string>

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
  bool IsCardInGroup(const std::string &Ref, const std::string &Group) {
    return BoolCloneStr2Call("IsCardInGroup", Ref, Group);
  }
  // Writes the kind card into a single-card file of its own.
  bool CardCopyToFile(const std::string &Ref, const std::string &FileName) {
    return BoolCloneStr2Call("CardCopyToFile", Ref, FileName);
  }
  // The kind's name, and its name for documents; Default when the module does not answer.
  void CardNameGet(const std::string &Ref, const std::string &Default, std::string &Name) {
    CardFieldGet(Ref, "Н", Default, Name);
  }
  void CardDocNameGet(const std::string &Ref, const std::string &Default, std::string &Name) {
    CardFieldGet(Ref, "НД", Default, Name);
  }

  // The getters of one kind field each: (Ref, var Text), Text replaced only on true.
#define KINDS_DLL_GETTER(Name, Key)                                                                \
  bool Name(const std::string &Ref, std::string &Text) {                                           \
    return FuncCloneStrBufCall(#Name, Ref, Text, 1024);                                            \
  }
  KINDS_KEY_GETTERS(KINDS_DLL_GETTER)
#undef KINDS_DLL_GETTER

  // Adds the kind card, or updates the one with Code, through the newest generation of the
  // entry point that the module exports: "UpdateCard131206" takes every value,
  // "UpdateCard110920" all but НО, "UpdateCard" those up to НК. NewCode is the card's code on
  // true.
  bool UpdateCardAny(const std::string &Group, const std::string &Code,
                     const TKindCardValues &Values, std::string &NewCode);
  // One entry point of those: "AddCard" or "UpdateCard" with the first KindCardValues16
  // values, "UpdateCard110920" with KindCardValues19, "UpdateCard131206" with all. False when
  // the module lacks it.
  bool UpdateCardCall(const std::string &EntryName, const std::string &Group,
                      const std::string &Code, const TKindCardValues &Values, std::string &NewCode);

private:
  void CardFieldGet(const std::string &Ref, const std::string &Key, const std::string &Default,
                    std::string &Value);
};
