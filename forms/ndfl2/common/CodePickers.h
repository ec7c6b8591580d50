#pragma once
// The document kinds (Document.cod) and countries (Country.cod) of the System folder: CODE and
// NAME tables picked in the family's table picker, and a code's name read from them (the 2005
// form's editor).
#include "forms/ndfl2/common/DbfPicker.h"

#include <string>

namespace ndfl2 {

class TDDocUse : public TDBF_Use {
public:
  // The CODE of the first live record whose NAME equals Name; Default when none.
  void CodeOfNameFind(const std::string &Name, const std::string &Default, std::string &Code) {
    FindKeyOfField("NAME", Name, Code, Default);
  }
};
class TDCznUse : public TDBF_Use {};

// The picker of a code of File: captions, hints and the window's name by its kind.
class TFormDCode : public TFormDBF_ {
public:
  enum class TKind { Document, Country };
  TFormDCode(TKind Kind, const std::string &File, QWidget *Owner = nullptr);
  // Shown on the table; the code to start on and the one chosen are Table().ChosenCode.
  bool Choose();
  TDBF_Use &Table() const { return *ListView()->Table; }

private:
  TKind FKind;
  std::string FFile;
};

// The document kinds' picker "Виды документов" and the countries' "Гражданство".
class TFormDDoc : public TFormDCode {
public:
  explicit TFormDDoc(const std::string &File, QWidget *Owner = nullptr)
      : TFormDCode(TKind::Document, File, Owner) {}
};
class TFormDCzn : public TFormDCode {
public:
  explicit TFormDCzn(const std::string &File, QWidget *Owner = nullptr)
      : TFormDCode(TKind::Country, File, Owner) {}
};

// The NAME of Code in a CODE and NAME table; empty for an empty code or one it lacks.
std::string CodeNameOf(const std::string &File, const std::string &Code);

} // namespace ndfl2
