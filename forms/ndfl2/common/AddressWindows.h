#pragma once
// The address in Russia of the 2005 certificates, entered level by level: the entry window
// keeps a code beside each level's name and abbreviation, so that an element chosen from the
// classifier is told from one typed by hand, and tests the address before it is accepted; the
// classifier-bound window answers its questions from the address tables (names by code,
// pickers of each level, codes of typed names); the certificate's window remembers an
// address in the report parameters.
#include "forms/ndfl2/common/Classifier.h"
#include "forms/ndfl2/common/DbfPicker.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/ui/LxForm.h"

#include <array>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ndfl2 {

class THeadVarNdfl2;
class TI050Use;

// The address levels: country, then region to street.
enum TAdrLevelId : int { alCountry, alRegion, alDistrict, alCity, alTown, alStreet };
inline constexpr int AdrLevelCount = 6;

// The picker of one classifier level (region to street) or of the abbreviations of a level:
// the rows of the level's table within the code prefix of the levels above, filtered by an
// abbreviation; the chosen row's key (2, 5, 8, 11 or 15 digits) through the table object.
class TFormDAdr : public TFormDBF_ {
public:
  // Level alRegion .. alStreet; ARusPrefix the folder and two-letter prefix of its tables.
  TFormDAdr(int Level, const std::string &ARusPrefix, QWidget *Owner = nullptr);
  // Codes: country, region, ..., the level above; Abbr filters the rows when not empty.
  bool Choose(const std::vector<std::string> &Codes, const std::string &Abbr);
  TDBF_Use &Table() const { return *ListView()->Table; }

private:
  int FLevel;
  std::string FPrefix;
};

// The abbreviations of one classifier level (SocrBase.dbf), keyed by KOD_T_ST.
class TFormDSht : public TFormDBF_ {
public:
  TFormDSht(const std::string &SocrBase, QWidget *Owner = nullptr);
  bool Choose(int Level);
  TDBF_Use &Table() const { return *ListView()->Table; }

private:
  std::string FFile;
};

class TFormLxARus : public TLxFormMain {
public:
  explicit TFormLxARus(QWidget *Owner = nullptr);
  ~TFormLxARus() override;

  // Shown with Caption after the codes are normalised: true when accepted.
  bool Execute(const std::string &Caption);
  void ChangeLock() { ++FLock; }
  void ChangeUnlock() { FLock = FLock > 0 ? FLock - 1 : 0; }

  // The 21 parts in the order of the card's keys РС .. РК, in and out (under the lock).
  void PartsSet(const TAddressParts &Parts);
  TAddressParts Parts();

  // A level's code zero-filled to its length (a country of 0 is 643), its texts trimmed; the
  // code as a number.
  int Normalize(int Level);
  void AllNormalize();
  // The level's texts from the classifier when its code is not zero.
  void Refresh(int Level);
  // Outside the lock: the level's code and those below it become zeros.
  void CodeReset(int Level);
  void Clear(int Level);
  // The level's button: a level of the classifier chosen, the levels below reset.
  void LevelButtonClick(int Level);
  void AbbrButtonClick(int Level);
  // The first level typed by hand: 1 country, 3 .. 7 region .. street; 0 none.
  int ManualLevelFind();
  // The tests that need no classifier, each a question; false after "Вернуться".
  bool CheckAsk();
  // The same findings, one line each, without questions; true when there is none.
  bool CheckToList(std::vector<std::string> &Lines);
  virtual bool Check() { return CheckAsk(); }
  // The check, then the street and house questions of an accepted address.
  bool CheckFinal();
  virtual void BitBtnSaveClick() {}
  virtual void BitBtnLoadClick() {}
  virtual void BitBtnCheckClick();

  std::array<std::string, AdrLevelCount> Codes;
  std::array<QLineEdit *, AdrLevelCount> EditName{}, EditShort{}, EditCode{};
  std::array<QPushButton *, AdrLevelCount> ButtonLevel{}, ButtonShort{}, BitBtnClear{};
  // The menu's clear commands of region to street (Ctrl+7 .. Ctrl+3), enabled as the buttons.
  std::array<QAction *, AdrLevelCount> ActionClear{};
  QLineEdit *EditPostind, *EditHouse, *EditBuilding, *EditFlat;
  QPushButton *BitBtnLoad, *BitBtnCheck, *BitBtnSave, *BitBtnOK, *BitBtnCancel;

  // The key of a level: the codes of region to that level joined.
  std::string Key(int Level) const;

protected:
  // What the classifier answers; nothing here.
  virtual int AbbrLevel(int Element) { return Element - 2; }
  virtual std::string AbbrCodeFind(const std::string &, const std::string &,
                                   const std::string &Default) {
    return Default;
  }
  virtual void AbbrPick(int, std::string &, std::string &) {}
  virtual void TextGet(int) {}
  virtual bool Choose(int) { return false; }
  bool KeyPreview(QWidget *Control, QKeyEvent *Event) override;
  void showEvent(QShowEvent *Event) override;
  void reject() override;
  // The panels enabled or not, clear buttons aside.
  void EnabledSet(bool On);

private:
  int FLock = 0;
  bool FShown = false;
};

// The entry window over the plug-in's own classifier tables.
class TFormP030ARus : public TFormLxARus {
public:
  TFormP030ARus(THeadVarNdfl2 &Globals, QWidget *Owner = nullptr);
  // The classifier's names against the typed ones, level by level, "Найти код" replacing a
  // code by the typed name's; passes only with no question and no replacement.
  bool Check() override;
  // The table of a level for the current country and region.
  std::string TableOf(int Level) const;

protected:
  // The abbreviations' level of an element: 3 to 8 give 1 to 6, any other 0.
  int AbbrLevel(int Element) override { return Element >= 3 && Element <= 8 ? Element - 2 : 0; }
  std::string AbbrCodeFind(const std::string &Level, const std::string &Abbr,
                           const std::string &Default) override;
  void AbbrPick(int Level, std::string &Code, std::string &Abbr) override;
  void TextGet(int Level) override;
  bool Choose(int Level) override;
  THeadVarNdfl2 &Globals;
  TADR_Use &Use(int Level);

private:
  TDShtUse Abbrs;
  TDRegUse Regions;
  TDDstUse Districts;
  TDCtyUse Cities;
  TDTwnUse Towns;
  TDSttUse Streets;
};

// The certificate's address window: the address remembered in and restored from the report
// parameters (РС .. РК).
class TFormP050JAdr : public TFormP030ARus {
public:
  TFormP050JAdr(THeadVarNdfl2 &Globals, TI050Use &Params, QWidget *Owner = nullptr);
  // Remembered when the tests without classifier pass; false when it could not be written.
  void BitBtnSaveClick() override;
  void BitBtnLoadClick() override;

private:
  TI050Use &Params;
};

// The certificate's one-line address: country, index, each level's name and abbreviation,
// house, building and flat, every separator written.
std::string AddressLine05(const TAddressParts &Parts);

} // namespace ndfl2
