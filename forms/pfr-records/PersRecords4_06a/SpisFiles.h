#pragma once
// The exchange files of an SZV-4 pack: the 07.00 XML file (TSpisXml) and the older 04.00 flat
// file in code page 866 (TSpisDisk). Both are the older file window ("&На дискету", whole
// lines) and read the same input: the requisites of the parameters window, the report's period
// of service, the pack and its person list's lines with their cards.
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/output/EFFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TLxBInfo;

namespace pfr {
struct TPfrEnvelope;
}
namespace pfrrecords {
class TFormRekv;
struct TInsurer07;
} // namespace pfrrecords

namespace persrecords4_06a {

// The requisites as the edit fields of the parameters window hold them.
struct TSzv4Requisites {
  std::string Year, RegNumber, Inn, Kpp, Egrn, Forma, Name, ShortName, Period;
  bool Legal = true; // "Юридическое лицо", else "Физическое лицо / ..."
};
TSzv4Requisites RequisitesOf(const pfrrecords::TFormRekv &Rekv);

// What the plug-in's 07.00 files share: the envelope without xmlns and indent, the category's
// name, and the registration number checked for the file name (one holding "/" or "\" would
// name a folder: the build fails).
pfr::TPfrEnvelope Szv4Envelope();
pfrrecords::TInsurer07 InsurerOf(const TSzv4Requisites &Requisites);
std::string CategoryName(const std::string &Code);
void RegNumberNameCheck(const TSzv4Requisites &Requisites);
// The employer's record of the plug-in's flat files: the INN bare.
std::string Szv4FlatEmployer(const TSzv4Requisites &Requisites);

// What a list line gives: its card, or a card that could not be read.
enum class TCardRead { Card, Unreadable };

struct TSpisFileInput {
  TSzv4Requisites Requisites;
  std::string PeriodBegin, PeriodEnd; // YYYYMMDD; empty: no period of service
  std::string DocumentFolder;
  // The list's totals of "Стр.часть" and "Нак.часть" as shown.
  std::string InsuranceTotal, SavingsTotal;
  // The list's lines in the order shown; Card gets the card of line Line (from 0).
  std::function<int32_t()> LineCount;
  std::function<TCardRead(int32_t Line, TLxBInfo &Card)> LineRead;
};

// A period of a card as the files write it, YYYYMMDD: the start before the period of service
// becomes its first day, an empty end or one after it its last day. False for a period that
// lies wholly outside the period of service: it is left out (without a period of service every
// period stays, its end empty). Widened to the whole period of service, such a period would
// report months of service the person did not have, and the files would count it.
bool PeriodClip(const std::string &Start, const std::string &End, const std::string &Begin,
                const std::string &Finish, std::string &From, std::string &To);
// A card's period as the files and prints take it, clipped in place. An end before the period
// of service (an empty one too) is logged as it is replaced; a period left out is logged with
// LeftOut ("не записан", "не напечатан"). False: left out.
bool PeriodTaken(TServicePeriod &Period, const std::string &Begin, const std::string &Finish,
                 const char *LeftOut);

// The window both pack files share: the fields the opener sets, the lines it saves, the card
// read that fails the build for an unreadable card.
class TSpisFileWindow : public TFormEFFileFloppy {
  Q_OBJECT
public:
  explicit TSpisFileWindow(QWidget *Owner = nullptr);
  TSpisFileInput Input;
  std::string DateYMD, DateText;
  bool IsSzv41 = true;
  std::string PackType, CategoryCode, PackNumber;
  std::string FileName; // the prescribed name, set by SaveDialogInit

  void ProgressReset() override;
  void DoSavePrepare(std::vector<std::string> &Strings) override;

protected:
  int32_t LineCount() const { return Input.LineCount ? Input.LineCount() : 0; }
  // Line i's card. An unreadable card fails the build (house decision 7): the file would count
  // a document it does not hold.
  void CardRead(int32_t Line, TLxBInfo &Card);
  // The log line of a written person: its number from 1, insurance number and upper names.
  static void PersonLog(int32_t Number, TLxBInfo &Card);
  // The card's periods that reach the period of service, clipped to it.
  std::vector<TServicePeriod> PeriodsOf(TLxBInfo &Card) const;
  // The second form's one period: the card's first, when it has a start and reaches the period
  // of service; else none.
  std::vector<TServicePeriod> FirstPeriodOf(TLxBInfo &Card) const;
  void LineProgress(int32_t Line, int32_t Count);
};

class TSpisXml : public TSpisFileWindow {
  Q_OBJECT
public:
  explicit TSpisXml(QWidget *Owner = nullptr);
  bool Idle = true;
  bool StopRequested = false;

  void SaveDialogInit() override;
  void FileBuild() override;
  void FormCloseQuery(bool &CanClose) override;
  void BitBtnCancelClick() override;

protected:
  void done(int Result) override;

private:
  void Element(const std::string &Tag, const std::string &Value);
  void OrganisationWrite();
  void TariffWrite();
  void PersonWrite(int32_t Number, TLxBInfo &Card);
  void AddressWrite(TLxBInfo &Card);
  void PeriodsWrite(TLxBInfo &Card);
  std::string Form, DocElement, InfoType, Correction;
};

class TSpisDisk : public TSpisFileWindow {
  Q_OBJECT
public:
  explicit TSpisDisk(QWidget *Owner = nullptr);
  void SaveDialogInit() override;
  void FileBuild() override;

private:
  void PersonWrite(int32_t Number, TLxBInfo &Card);
};

// The program names the files carry.
inline constexpr char SpisXmlProgram[] = "ТОЛМ: PERSRECORDS4_06A";
inline constexpr char SpisXmlVersion[] = "2010.06.29";
inline constexpr char SpisFlatProgram[] = "ТОЛМ: PERSRECORDS4_06A";
inline constexpr char SpisFlatVersion[] = "100629";

} // namespace persrecords4_06a
