#pragma once
// The DBF access modules: choosers of a code in a code table of the System folder and the
// names of its codes. DbfAccess08a hands out an instance index for its activation but takes
// none in these calls; the older DbfAccess07a has none at all and only the choosers.
#include "framework/modules/LxDllFrm.h"

#include <string>

// The choosers both generations have.
class TDllDbfAccessCards : public TLxDllFrm {
public:
  // The chooser over the identity document kinds (File: Document.cod) or the countries
  // (Country.cod), opening on Code; true and the chosen code, else Code stays.
  bool DocumentCODCard(const std::string &File, std::string &Code) {
    return FuncStrBufCall("DocumentCODCard", File, Code, 1024);
  }
  bool CountryCODCard(const std::string &File, std::string &Code) {
    return FuncStrBufCall("CountryCODCard", File, Code, 1024);
  }
};

class TDllDbfAccess07a : public TDllDbfAccessCards {
public:
  TDllDbfAccess07a() { FCloneUsed = false; }

protected:
  // A module that hands out instance indexes is of the current generation, not this one.
  bool Fits() const override { return !ProcExists("CloneCreate"); }
};

class TDllDbfAccess08a : public TDllDbfAccessCards {
public:
  // The name of Code in the table; Default when the module does not know it.
  void DocumentCODFindName(const std::string &File, const std::string &Code, std::string &Name,
                           const std::string &Default) {
    FindName("DocumentCODFindName", File, Code, Name, Default);
  }
  void CountryCODFindName(const std::string &File, const std::string &Code, std::string &Name,
                          const std::string &Default) {
    FindName("CountryCODFindName", File, Code, Name, Default);
  }

private:
  void FindName(const std::string &Entry, const std::string &File, const std::string &Code,
                std::string &Name, const std::string &Default) {
    Name = Default;
    if (!FuncStr2BufCall(Entry, File, Code, Name, 1024))
      Name = Default;
  }
};
