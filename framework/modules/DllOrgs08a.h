#pragma once
// The organisations catalogue Orgs08a, one instance per wrapper. The getters take a bare card
// code and ask for the card "\ \" + code; the documents register's calls take references.
#include "framework/modules/DllAddrDir08a.h"
#include "framework/modules/LxDllFrm.h"

// The getters of one card field each: (Code, var Value), Value empty when the module is
// missing, the card unknown or the field empty. The entry point is the method's name.
#define TOLM_ORGS08A_GETTERS(X)                                                                    \
  /* names */                                                                                      \
  X(FindUNameOfCard)                                                                               \
  X(FindFNameOfCard)                                                                               \
  X(FindFName1OfCard)                                                                              \
  X(FindFName2OfCard)  /* address line */                                                          \
  X(FindAddressOfCard) /* registration codes */                                                    \
  X(FindINNOfCard)                                                                                 \
  X(FindKPPOfCard) X(FindOGRNOfCard) X(FindRNROfCard) X(FindRNIPOfCard) X(FindSNILSOfCard)         \
      X(FindFOMSOfCard) /* classifier codes */                                                     \
      X(FindOKATOOfCard) X(FindOKTMOOfCard) X(FindOKVEDOfCard) X(FindOKPOOfCard)                   \
          X(FindOKOPFOfCard) X(FindOKFSOfCard)                       /* numbering */               \
      X(FindNumberOfCard)                                            /* tax office */              \
      X(FindFNSCodeOfCard) X(FindFNSNameOfCard) X(FindENVDKPPOfCard) /* sender */                  \
      X(FindSenderJobOfCard) X(FindSenderNameOfCard) X(FindSenderName1OfCard)                      \
          X(FindSenderName2OfCard) X(FindSenderTelOfCard) /* director */                           \
      X(FindBossJobOfCard) X(FindBossNameOfCard) X(FindBossName1OfCard)                            \
          X(FindBossName2OfCard) /* accountant */                                                  \
      X(FindBookJobOfCard) X(FindBookNameOfCard) X(FindBookName1OfCard)                            \
          X(FindBookName2OfCard) /* representative */                                              \
      X(FindAgentTypeOfCard) X(FindAgentFirmOfCard) X(FindAgentNameOfCard) X(FindAgentName1OfCard) \
          X(FindAgentName2OfCard) X(FindAgentDocOfCard) X(FindAgentINNforFileOfCard)               \
              X(FindAgentINNOfCard) X(FindAgentKPPOfCard) /* pension fund representative */        \
      X(FindAgPFRTypeOfG) X(FindAgPFRFirmOfG) X(FindAgPFRName0OfG) X(FindAgPFRName1OfG)            \
          X(FindAgPFRName2OfG) X(FindAgPFRDocOfG) X(FindAgPFRDoc1OfG) X(FindAgPFRDoc2OfG)          \
              X(FindAgPFRDocNOfG) X(FindAgPFRDocDOfG)                                              \
                  X(FindAgPFRDocFOfG) /* social insurance fund */                                  \
      X(FindFSSNumOfCard) X(FindFSSDopOfCard) X(FindFSSKodOfCard) X(FindFSSshifr1OfCard)           \
          X(FindFSSshifr2OfCard) X(FindFSSshifr3OfCard)

class TDllOrgs08a : public TLxDllFrm {
public:
  LX_DLL_CLONE_STR_SETTER(PathAppSet)
  LX_DLL_CLONE_STR_SETTER(PathSystemSet)
  LX_DLL_CLONE_STR_SETTER(PathARusSet)
  LX_DLL_CLONE_STR_SETTER(PathSysDllSet)
  // The organisations card file: folder, name and extension.
  LX_DLL_CLONE_STR_SETTER(FileMainLxBSet)
  void MainLxBCreate() { ProcCloneCall("MainLxBCreate"); }
  void MainLxBFree() { ProcCloneCall("MainLxBFree"); }

  // The card chooser; Ref ("\ \" for none) goes in and is the chosen card's on true.
  bool ExecuteCard(const std::string &Caption, std::string &Ref) {
    return FuncCloneStrBufCall("ExecuteCard", Caption, Ref, 1024);
  }
  // The names of the card's group and of the card.
  bool FindNamesOfCard(const std::string &Ref, std::string &GroupName, std::string &CardName,
                       int32_t MaxLen) {
    return FuncCloneStrBuf2Call("FindNamesOfCard", Ref, GroupName, MaxLen, CardName, MaxLen);
  }
  // "0" legal entity, "1" person; Value unchanged on false.
  bool FindTypeOfCard(const std::string &Ref, std::string &Value) {
    return FuncCloneStrBufCall("FindTypeOfCard", Ref, Value, 1024);
  }

#define TOLM_ORGS08A_GETTER(Name)                                                                  \
  void Name(const std::string &Code, std::string &Value) { CodeValueGet(#Name, Code, Value); }
  TOLM_ORGS08A_GETTERS(TOLM_ORGS08A_GETTER)
#undef TOLM_ORGS08A_GETTER

  // The organisation's name as a report prints it: a person's surname, first name and
  // patronymic joined by single blanks, or the legal name.
  void FindFirmNameOfCard(const std::string &Code, std::string &Name);
  // The same with each part of a person's name in lower case but for its first letter.
  void FindFirmNameCapOfCard(const std::string &Code, std::string &Name);
  // The four year digits of the birth date.
  void FindBornYearOfCard(const std::string &Code, std::string &Year);
  // The card's 21 address parts; unchanged on false.
  bool FindARusOfG(const std::string &Code, TAddressParts &Parts);

  // The documents register's calls by reference.
  bool IsCardInGroup(const std::string &Ref, const std::string &Group) {
    return BoolCloneStr2Call("IsCardInGroup", Ref, Group);
  }
  bool CardCopyToFile(const std::string &Ref, const std::string &FileName) {
    return BoolCloneStr2Call("CardCopyToFile", Ref, FileName);
  }
  bool UpdateNumberOfCard(const std::string &Ref, const std::string &Number) {
    return BoolCloneStr2Call("UpdateNumberOfCard", Ref, Number);
  }

protected:
  // A module of the older generation, without the instance index, is not this one.
  bool Fits() const override { return ProcExists("CloneCreate"); }

private:
  void CodeValueGet(const char *Entry, const std::string &Code, std::string &Value);
  void FirmNameGet(const std::string &Code, std::string &Name, bool Cap);
};
