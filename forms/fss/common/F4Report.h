#pragma once
// The fund's Form-4 XML file (root F4REPORT, the version in the F4FORM instruction,
// windows-1251, attributes on the start lines): the value conversions and attribute writers of
// the format, the file's frame and name, and the window that builds it from an edition's
// element table over the report window's values.
#include "forms/common/XmlStyles.h"
#include "framework/output/EFFile.h"
#include "framework/storage/LxStr.h"

#include <string>

namespace fss {

// The fund's schema namespace; one setting of the family.
inline constexpr char F4Namespace[] = "http://fz122.fss.ru";

// The number rules by which the value writers read and write amounts: the standard ones, or
// those of the edition whose file is being built while a TF4NumRulesUse of it lives.
const TLxNumRules &F4NumRules();
class TF4NumRulesUse {
public:
  explicit TF4NumRulesUse(const TLxNumRules &Num);
  ~TF4NumRulesUse();
  TF4NumRulesUse(const TF4NumRulesUse &) = delete;
  TF4NumRulesUse &operator=(const TF4NumRulesUse &) = delete;

private:
  const TLxNumRules *FPrevious;
};

// Conversions; "trimmed" removes blanks only.
std::string IntTextOf(const std::string &Text);
std::string IntTextPadOf(const std::string &Text, int N);
std::string DecTextOf(const std::string &Text, int N, const TLxNumRules &Num);
std::string DecTextOf(const std::string &Text, int N); // by F4NumRules()
std::string SumTextOf(const std::string &Text);
std::string IsoDateOfYMD(const std::string &Text);
std::string IsoDateOfDMY(const std::string &Text);

// The attribute writers, each over the trimmed value of Key.
TXmlAttr F4Text(std::string Name, std::string Key);         // always
TXmlAttr F4TextNonEmpty(std::string Name, std::string Key); // left out when empty
// The key under which the file's data holds a field's text as typed, blanks kept.
std::string F4TypedKey(const std::string &Key);
// Left out only when the field holds no character at all (a blank counts); written trimmed.
TXmlAttr F4TextIfTyped(std::string Name, std::string Key);
TXmlAttr F4IntIfTyped(std::string Name, std::string Key);
TXmlAttr F4DateDMYIfTyped(std::string Name, std::string Key);
TXmlAttr F4Int(std::string Name, std::string Key);
TXmlAttr F4IntPad(std::string Name, std::string Key, int N);
// The integer that the first N characters of the trimmed value begin with.
TXmlAttr F4IntLeft(std::string Name, std::string Key, int N);
TXmlAttr F4IntNonZero(std::string Name, std::string Key);
TXmlAttr F4IntNonEmpty(std::string Name, std::string Key); // left out when empty
// The KPP: a number of nine places, or as typed where it holds letters; none when zero.
TXmlAttr F4KppPadNonZero(std::string Name, std::string Key);
TXmlAttr F4Sum(std::string Name, std::string Key); // left out when zero
TXmlAttr F4SumAlways(std::string Name, std::string Key);
TXmlAttr F4Dec(std::string Name, std::string Key, int N); // always
TXmlAttr F4DecNonZero(std::string Name, std::string Key, int N);
TXmlAttr F4DateYMD(std::string Name, std::string Key); // always
TXmlAttr F4DateYMDNonEmpty(std::string Name, std::string Key);
// The stored item index of a choice plus 1; "0" without a choice (-1 or empty). Always.
TXmlAttr F4ItemNumber(std::string Name, std::string Key);
TXmlAttr F4DateDMY(std::string Name, std::string Key); // always
TXmlAttr F4DateDMYNonEmpty(std::string Name, std::string Key);
TXmlAttr F4Tick(std::string Name, std::string Key); // "1" when Key has a value
// The attribute only when Key holds Value.
TXmlAttr F4When(TXmlAttr Attr, std::string Key, std::string Value);

// The root row (level 0) with the namespace declarations and, where the form names one, the
// location of its schema ("f4form_2016.xsd") under the namespace; the edition's rows follow
// with greater levels.
TXmlRow F4Root(const std::string &Schema = {});
// The root alone on its line, without namespace or schema, as the 0.6 and older files have it.
TXmlRow F4RootPlain();
// A progress step in two rows around the part it names, the gauge going on once the part is
// written: the label shown, and the gauge one further (shown too where Shown).
TXmlRow F4Label(std::string Label, int Level);
TXmlRow F4Step(int Level, bool Shown = false);

// The prescribed name: registration number, year and period, each trimmed, joined by "_".
std::string F4FileName(const std::string &RegNum, const std::string &Year,
                       const std::string &Period);

// What an edition gives the file window.
struct TF4Edition {
  std::string Version;         // of the F4FORM instruction: "0.93"
  TXmlTable Table;             // from F4Root on
  int Steps;                   // the gauge's maximum
  const TLxNumRules *NumRules; // how its amounts are written
  // Own: every attribute, "<" + name and the tag's end on a line of their own (the 0.4 file).
  TFormEFFile::TLineMode LineMode;
  // Whether the window repaints once the gauge has taken its first step (after the head lines).
  bool FirstStepShown;
  // The file window's least width: 440 the framework's window, 400 where a form's build has it so.
  int MinWidth;
};

// The file window ("Сформированный файл"): builds the file once it is shown; saving is the
// base window's, under the prescribed name in the document folder.
class TSpisXml : public TFormEFFile {
public:
  TSpisXml(QWidget *Owner, const TF4Edition &Edition, TXmlData Data, std::string FileName,
           std::string Folder);
  void FileBuild() override;
  void SaveDialogInit() override;
  void ProgressReset() override;
  void BitBtnCancelClick() override;
  void FormCloseQuery(bool &CanClose) override;
  bool Finished() const { return FFinished; }

private:
  const TF4Edition &Edition;
  TXmlData Data;
  std::string FileName, Folder;
  bool FFinished = true;
  bool FCancel = false;
};

} // namespace fss
