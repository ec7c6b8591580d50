#pragma once
// The older organisations catalogue Orgs07a. A plug-in of that generation shares one wrapper
// among its users through DllOrgs07aAlarm and DllOrgs07aRetreat.
#include "framework/modules/DllCard.h"

// The getters of one card field each: (Code, var Value), Value empty on false.
#define TOLM_ORGS07A_GETTERS(X)                                                                    \
  X(FindUNameOfCard)                                                                               \
  X(FindFNameOfCard)                                                                               \
  X(FindFName1OfCard)                                                                              \
  X(FindFName2OfCard)                                                                              \
  X(FindINNOfCard) X(FindKPPOfCard) X(FindOGRNOfCard) X(FindOKATOOfCard) X(FindOKVEDOfCard)        \
      X(FindRNROfCard) X(FindFNSCodeOfCard) X(FindFNSNameOfCard) X(FindSenderJobOfCard)            \
          X(FindSenderNameOfCard) X(FindSenderName1OfCard) X(FindSenderName2OfCard)                \
              X(FindSenderTelOfCard) X(FindBossJobOfCard) X(FindBossNameOfCard)                    \
                  X(FindBossName1OfCard) X(FindBossName2OfCard) X(FindBookJobOfCard)               \
                      X(FindBookNameOfCard) X(FindBookName1OfCard) X(FindBookName2OfCard)          \
                          X(FindAgentTypeOfCard) X(FindAgentFirmOfCard) X(FindAgentJobOfCard)      \
                              X(FindAgentNameOfCard) X(FindAgentName1OfCard)                       \
                                  X(FindAgentName2OfCard) X(FindAgentDocOfCard)

class TDllOrgs07a : public TDllCard {
public:
#define TOLM_ORGS07A_GETTER(Name)                                                                  \
  void Name(const std::string &Code, std::string &Value) { CodeValueGet(#Name, Code, Value); }
  TOLM_ORGS07A_GETTERS(TOLM_ORGS07A_GETTER)
#undef TOLM_ORGS07A_GETTER

  // By reference; Value unchanged on false.
  bool FindTypeOfCard(const std::string &Ref, std::string &Value) {
    return FuncStrBufCall("FindTypeOfCard", Ref, Value, 1024);
  }
  bool FindNumberOfCard(const std::string &Ref, std::string &Value) {
    return FuncStrBufCall("FindNumberOfCard", Ref, Value, 1024);
  }
  // The getter form of FindNumberOfCard, by card code.
  void FindNumberOfCode(const std::string &Code, std::string &Value) {
    CodeValueGet("FindNumberOfCard", Code, Value);
  }
  // Stores Number as the card's next document number; 1 when the module did.
  int32_t UpdateNumberOfCard(const std::string &Ref, const std::string &Number) {
    return BoolStr2Call("UpdateNumberOfCard", Ref, Number) ? 1 : 0;
  }

protected:
  // A module that hands out instance indexes is of the current generation, not this one.
  bool Fits() const override { return !ProcExists("CloneCreate"); }

private:
  void CodeValueGet(const char *Entry, const std::string &Code, std::string &Value);
};

// The plug-in's shared wrapper: the first Alarm creates it, the last Retreat destroys it
// (which frees a module still loaded). Null while nobody uses it.
TDllOrgs07a *DllOrgs07aAlarm();
void DllOrgs07aRetreat();
TDllOrgs07a *DllOrgs07aShared();
