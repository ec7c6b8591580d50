#pragma once
// The two exchange files of the questionnaires: the 07.00 XML file (TOutXml) and the older
// 04.00 flat file in code page 866 (TOutFile). Both are the older file window ("&На дискету",
// whole lines) and read the same input: the requisites of the parameters window, the
// questionnaire list's lines with their cards, and the table of document kinds.
#include "forms/pfr-records/PersQuestionnaire06a/Questionnaire.h"
#include "framework/output/EFFile.h"

#include <functional>

namespace adv1 {

// The requisites as the edit fields of the parameters window hold them.
struct TAdvRequisites {
  std::string Year, RegNumber, Inn, Kpp, Egrn, Forma, Name, ShortName, Pack;
  bool Legal = true; // "Юридическое лицо", else "Физическое лицо / ..."
};

// What a list line gives: no card (nothing is written for it), its card, or a card that
// could not be read.
enum class TLineRead { NoCard, Card, Unreadable };

struct TAdvFileInput {
  TAdvRequisites Requisites;
  std::string ReportDateYMD;
  int32_t DocumentCount = 0; // the list's rows when the window was opened
  std::string DocumentFolder;
  // The list's lines in the order shown; Card gets the values of line Line (from 0).
  std::function<int32_t()> LineCount;
  std::function<TLineRead(int32_t Line, TQuestionnaire &Card)> LineRead;
  TDBF_Use *Documents = nullptr; // Document.cod; null: no names of other kinds
};

// The older window of both files; the lines it saves are the built ones, in its code page.
class TAdvFileWindow : public TFormEFFileFloppy {
  Q_OBJECT
public:
  explicit TAdvFileWindow(QWidget *Owner = nullptr);
  TAdvFileInput Input;
  std::string FileName; // the prescribed name, set by SaveDialogInit

  void ProgressReset() override;
  void DoSavePrepare(std::vector<std::string> &Strings) override;

protected:
  // The number of lines written: the list's, at most a pack's. When the list holds more the
  // user is told how many stay out before anything is built (fault mended: the cut was silent,
  // and the persons left out were reported to the fund by no file).
  int32_t LinesToWrite();
  // Line i's card. An unreadable card fails the build: a file without it, or with empty
  // values for it, would pass for the pack.
  TLineRead CardRead(int32_t Line, TQuestionnaire &Card);
};

class TOutXml : public TAdvFileWindow {
  Q_OBJECT
public:
  explicit TOutXml(QWidget *Owner = nullptr);
  // Each written questionnaire is run through the editor's check when set: it appends its
  // findings and tells whether it found errors and whether it found notes.
  std::function<void(const TQuestionnaire &, std::vector<std::string> &, bool &, bool &)> Check;

  bool BuildFinished() const { return FBuildFinished; }
  bool CancelRequested() const { return FCancel; }

  void SaveDialogInit() override;
  void FileBuild() override;
  void BitBtnCancelClick() override;

protected:
  void done(int Result) override;

private:
  void InventoryWrite(int32_t Count);
  void QuestionnaireWrite(int32_t Number, const TQuestionnaire &Card);
  void AddressWrite(const TQuestionnaire &Card, const std::string &Prefix);
  void Element(const std::string &Tag, const std::string &Value);
  bool FBuildFinished = true;
  bool FCancel = false;
};

class TOutFile : public TAdvFileWindow {
  Q_OBJECT
public:
  explicit TOutFile(QWidget *Owner = nullptr);
  void SaveDialogInit() override;
  void FileBuild() override;

protected:
  // The build cannot be cancelled: a close asked for during it comes when it has ended.
  void done(int Result) override;

private:
  std::string QuestionnaireRecord(int32_t Number, const TQuestionnaire &Card);
  bool FBuilding = false;
  int FCloseAsked = -1; // the result of a close asked for during the build, -1 none
};

// The program names the files carry, exactly: the XML's without a blank and ending in the
// Cyrillic А, the flat file's with a blank and the Latin A.
inline constexpr char XmlProgram[] = "ТОЛМ:PersQuestionnaire06А";
inline constexpr char XmlVersion[] = "2009.09.15";
inline constexpr char FlatProgram[] = "ТОЛМ: PersQuestionnaire06A";
inline constexpr char FlatVersion[] = "090915";

} // namespace adv1
