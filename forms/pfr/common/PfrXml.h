#pragma once
// The pension fund's exchange file of format 07.00 in windows-1251: its envelope (declaration,
// root "ФайлПФР", file header and pack element around a writer's body), its prescribed file
// name, the value forms of its elements and the writer window every 07.00 writer derives from.
// Writers differ only in what TPfrEnvelope holds; their bodies use the window's element
// writers, which escape "&", "<" and ">".
#include "forms/common/XmlStyles.h"
#include "framework/output/EFFile.h"

#include <array>
#include <string>

namespace pfr {

// The fund's schema namespace, the value of xmlns on the root of every writer that carries
// one. It is a setting of ours: the fund's schema, which would fix it, is not at hand.
inline constexpr char PfrXmlNamespace[] = "http://schema.pfr.ru";

// The attributes of the pack element: a calculation file, a pack file of a calculation.
inline constexpr char PfrPackSingle[] = "Окружение=\"Единичный запрос\"";
inline constexpr char PfrPackInFile[] = "Окружение=\"В составе файла\" Стадия=\"До обработки\"";

// What the writers of the envelope differ in.
struct TPfrEnvelope {
  std::string Program;     // "НазваниеПрограммы"
  std::string Version;     // "Версия"
  std::string PackAttrs;   // after the name of "ПачкаВходящихДокументов"
  bool Xmlns;              // the root carries PfrXmlNamespace
  bool HeaderIndented;     // the header's children at levels 2 and 4, else 0
  const char *Declaration; // the file's first line
};

// The prescribed name "PFR-700-Y-" + year + "-ORG-" + registration number + "-DCK-" + pack +
// "-DPT-000000-DCK-00000.XML", the pack number as five digits. A calculation's own name takes
// the year and the registration number trimmed (a year the window keeps in four digits is
// handed in so), a pack's the year trimmed and kept to four digits, the number as typed.
std::string PfrCalcFileName(const std::string &Year, const std::string &RegNumber,
                            const std::string &Pack);
std::string PfrPackFileName(const std::string &Year, const std::string &RegNumber,
                            const std::string &Pack);
// The same name with the pack number as the user typed it.
std::string PfrPackFileNameAsTyped(const std::string &Year, const std::string &RegNumber,
                                   const std::string &Pack);
// The pack's name with the year only trimmed, neither filled nor cut to four digits, and the
// pack number kept a text: filled with "0" on the left to five characters or cut to its last five.
std::string PfrPackFileNameYearTrimmed(const std::string &Year, const std::string &RegNumber,
                                       const std::string &Pack);

// Lines 1 to 13 of the frame, up to the start tag of the pack element; and its last two.
void PfrEnvelopeBegin(TFormEFFile &Window, const TPfrEnvelope &Envelope,
                      const std::string &FileName);
void PfrEnvelopeEnd(TFormEFFile &Window);

// The value forms of the elements.
inline const std::string &PfrText(const std::string &Text) { return Text; }
std::string PfrTrimmed(const std::string &Text);
std::string PfrUpper(const std::string &Text);
std::string PfrMoney(const std::string &Text); // two decimals; empty: "0.00"
// Whether a stored amount is other than zero; an empty one is zero.
bool AmountNonZero(const std::string &Amount);
std::string PfrShare(const std::string &Text); // five decimals
std::string PfrCount(const std::string &Text); // the integer value; empty: "0"
std::string PfrNumberOfThree(const std::string &Text);
// A full name split at its first and second blanks, each part in capitals; nothing trimmed, so
// two blanks in a row give an empty part.
std::array<std::string, 3> PfrNameSplit(const std::string &Name);
// The period's month code 03, 06, 09 or 12 as "3", "6", "9" or "0" for the year.
std::string PfrPeriodForm(const std::string &Period);
// A YYYYMMDD date as DD.MM.YYYY; Default for a text that is no valid date.
std::string PfrDate(const std::string &YMD, const std::string &Default);
// The leaf Name with the money form of Text, left out when Text reads as zero.
void PfrMoneyIfNotZero(TFormEFFile &Window, int Level, const std::string &Name,
                       const std::string &Text);

// The writer window of the 07.00 files: it builds once shown, shows the lines read-only and
// saves them into the document folder under the prescribed name. A close asked for during the
// build is a cancel request; the build goes on to its end (a writer may stop sooner by looking
// at CancelRequested), then the cancel box comes and the window closes without saving.
class TFormPfrXml : public TFormEFFile {
public:
  explicit TFormPfrXml(QWidget *Owner = nullptr);

  // The document folder (the save dialog's folder) and the prescribed name of the built file.
  std::string DocumentFolder;
  std::string FileName;

  bool Building() const { return FBuilding; }
  bool CancelRequested() const { return FCancel; }

  void FileBuild() override;
  void SaveDialogInit() override;
  // Refuses, with its box, a prescribed name holding a folder separator: a registration number
  // kept as typed must not steer the file out of the chosen folder.
  bool FileSave(const std::vector<std::string> &Strings, bool ShowDone) override;

protected:
  // The writer's file: sets FileName, then writes the envelope and its body.
  virtual void BodyBuild() = 0;
  // A writer that cannot go on stops as the user would: the cancel box, then the window closes.
  void CancelAsk() { FCancel = true; }
  // The build's first log line, Lead the blanks before it; the build's end then logs the cancel
  // (before its box) and its last line with the same Lead.
  void BuildStartLog(const std::string &Lead);
  // A pack file's steps: the build's start logged and labelled; a row of Lines done (progress,
  // its label, pending messages); the envelope around the table's elements.
  void PackBegin(const std::string &Lead);
  void RowDone(int Line, int Lines);
  void PackWrite(const TPfrEnvelope &Envelope, const TXmlTable &Table, const TXmlData &Data);
  void done(int Result) override;

private:
  bool FBuilding = false;
  bool FCancel = false;
  bool FLogged = false; // the build logged its start
  std::string FLead;
};

// Rows of the funds' element tables: Depth orders the elements into each other, Indent is the
// blanks the format puts before the element's lines (-1: the depth).
namespace xmlrows {
inline TXmlRow Node(int Depth, int Indent, const char *Name, TXmlWhen When = {}) {
  return {
      .Level = Depth, .Name = Name, .When = std::move(When), .KeepOpen = true, .Indent = Indent};
}
inline TXmlRow Leaf(int Depth, int Indent, const char *Name, const char *Key, TXmlWhen When = {},
                    TXmlRule Rule = TXmlRule::Text) {
  return {.Level = Depth,
          .Name = Name,
          .When = std::move(When),
          .Text = Key,
          .TextRule = Rule,
          .Indent = Indent};
}
inline TXmlRow Fixed(int Depth, int Indent, const char *Name, const char *Text,
                     TXmlWhen When = {}) {
  return Leaf(Depth, Indent, Name, Text, std::move(When), TXmlRule::Fixed);
}
inline TXmlRow Each(TXmlRow Row, const char *Group) {
  Row.Each = Group;
  return Row;
}
} // namespace xmlrows

} // namespace pfr
