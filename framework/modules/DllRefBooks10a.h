#pragma once
// The reference books RefBooks10a, one instance per wrapper: the classifier books of the
// organisational and legal forms (OKOPF) and of the forms of ownership (OKFS), the books of the
// personal income tax (rates, income codes, deduction codes), the identity documents and the
// payer categories, their rows keyed by period, and the choosers of a code.
//
// A row's key K is opaque: it is only handed back to the module. Every getter leaves its
// default when the module, the book or the key is unknown; every chooser answers false and
// leaves its value when the user cancelled or the module could not show it.
#include "framework/modules/LxDllFrm.h"

#include <functional>
#include <string>

class TDllRefBooks10a : public TLxDllFrm {
public:
  LX_DLL_CLONE_STR_SETTER(PathSystemSet)
  LX_DLL_CLONE_STR_SETTER(PathARusSet)
  LX_DLL_CLONE_STR_SETTER(PathSysDllSet)

  // The book's file name; false and empty when the module cannot give it.
  bool FileOKOPFGet(std::string &File) { return FileGet("FileOKOPFGet", File); }
  bool FileOKFSGet(std::string &File) { return FileGet("FileOKFSGet", File); }
  bool FileNDFLTaxGet(std::string &File) { return FileGet("FileNDFLTaxGet", File); }
  bool FileNDFLProGet(std::string &File) { return FileGet("FileNDFLProGet", File); }
  bool FileNDFLDedGet(std::string &File) { return FileGet("FileNDFLDedGet", File); }
  // The key of the row that holds Code at Date (YYYYMMDD); K is Default when there is none.
  bool FindKOfPeriodKod(const std::string &File, const std::string &Date, const std::string &Code,
                        const std::string &Default, std::string &K);
  // The book's chooser of the rows at Date, opening on K; true and the chosen row's key when
  // the user chose one.
  bool ExecutePeriodK(const std::string &Caption, const std::string &File, const std::string &Date,
                      std::string &K) {
    return FuncCloneStr3BufCall("ExecutePeriodK", Caption, File, Date, K, 1024);
  }
  // The same chooser in the module's pension-fund presentation; ExecutePeriodK where the
  // module has none.
  bool PFRExecutePeriodK(const std::string &Caption, const std::string &File,
                         const std::string &Date, std::string &K);
  // A row's code, name, remark, tax attribute (the rates' letters) and reduction attribute;
  // Default when the book has no such row.
  void FindKodOf(const std::string &File, const std::string &K, const std::string &Default,
                 std::string &Code) {
    FieldGet("FindKodOf", File, K, Default, Code);
  }
  void FindNameOf(const std::string &File, const std::string &K, const std::string &Default,
                  std::string &Name) {
    FieldGet("FindNameOf", File, K, Default, Name);
  }
  void FindRemOf(const std::string &File, const std::string &K, const std::string &Default,
                 std::string &Rem) {
    FieldGet("FindRemOf", File, K, Default, Rem);
  }
  void FindTaxOf(const std::string &File, const std::string &K, const std::string &Default,
                 std::string &Tax) {
    FieldGet("FindTaxOf", File, K, Default, Tax);
  }
  void FindRedOf(const std::string &File, const std::string &K, const std::string &Default,
                 std::string &Red) {
    FieldGet("FindRedOf", File, K, Default, Red);
  }

  // The choosers of a code at Date, opening on the current Code. True when a code was chosen;
  // Code is left as it was when the user cancelled.
  bool OKOPFExecuteKod(const std::string &Caption, const std::string &Date, std::string &Code);
  bool OKFSExecuteKod(const std::string &Caption, const std::string &Date, std::string &Code);
  // The income codes that may be taxed at Rate (a rate's letter).
  bool NDFLProExecuteKod(const std::string &Caption, const std::string &Date,
                         const std::string &Rate, std::string &Code);
  // The deduction codes of Rate whose reduction attribute holds a letter of Red.
  bool NDFLDedExecuteKod(const std::string &Caption, const std::string &Date,
                         const std::string &Rate, const std::string &Red, std::string &Code);

  // What the income tax books say of a code at Date; empty when they do not hold it.
  void NDFLProTaxOfKod(const std::string &Date, const std::string &Code, std::string &Tax) {
    OfKod("FileNDFLProGet", "FindTaxOf", Date, Code, Tax);
  }
  void NDFLProNameOfKod(const std::string &Date, const std::string &Code, std::string &Name) {
    OfKod("FileNDFLProGet", "FindNameOf", Date, Code, Name);
  }
  void NDFLDedNameOfKod(const std::string &Date, const std::string &Code, std::string &Name) {
    OfKod("FileNDFLDedGet", "FindNameOf", Date, Code, Name);
  }

private:
  bool FileGet(const std::string &Entry, std::string &File);
  void FieldGet(const std::string &Entry, const std::string &File, const std::string &K,
                const std::string &Default, std::string &Value);
  // The book of FileEntry: K of the current Code at Date, Chooser with the book and K, then the
  // chosen row's code; true when it is not empty.
  bool ExecuteKod(const std::string &FileEntry, const std::string &Date, std::string &Code,
                  const std::function<bool(const std::string &File, std::string &K)> &Chooser);
  void OfKod(const std::string &FileEntry, const std::string &FieldEntry, const std::string &Date,
             const std::string &Code, std::string &Value);
};
