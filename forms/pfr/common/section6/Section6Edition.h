#pragma once
// What a calculation plug-in hands to its section 6: the report's values, folders and outside
// modules of its legacy-packs edition, and the tables where its section 6 differs from the
// family's (the person card's dictionary, the dismissed mark, the years of the 2015 rates) with
// the pack window of its edition.
#include "forms/pfr/common/legacy/KardUse.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"
#include "forms/pfr/common/section6/CrimRtf.h"
#include "forms/pfr/common/section6/PackStatement.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

class QWidget;

namespace pfr {

class TPackWindow;

// The texts in which the pack services of one edition differ: the log names of "След. период",
// "Стереть стаж" and "Импорт" (none: no log lines), the clean-up's log lines and question.
struct TPackPassTexts {
  const char *NextLog;
  const char *StagLog;
  const char *ImportLog;
  const char *ZapLog;
  const char *ZapDone;
  const char *ZapQuestion;
};

// The 2015 calculation's pack services' texts.
extern const TPackPassTexts PackPassTexts2015;

// The rows in which one edition's section 6 differs from another's; every edition decides each.
struct TSection6Table {
  // The person card file's dictionary after К and the counters, in stored order.
  std::span<const pfrlegacy::TPackField> CrimFields;
  // The card carries the dismissed mark Ъув and the editor its "У&волен" box.
  bool Dismissed;
  // The card count under the list's "N" stands right-aligned, as the sums do; else centred.
  bool CountRight;
  // The last year that takes the 2015 column of the rate table.
  int32_t RateYearLast;
  // The pack window's "Сервис" menu also holds the persons' text export and the search of the
  // persons that the corrective packs name and the pack lacks.
  bool PersonMenus;
  // The pack window's "Файл" menu parts "Да" from "Выход" by a separator.
  bool FileSeparator;
  // The print's 6.6 heads the additional contributions from 2014 apart from those for 2010 to
  // 2013 (three caption rows); else two caption rows of one group.
  bool CorrectionsSplit;
  // The print's second page has an empty paragraph between the 6.7 table and the 6.8 title.
  bool TariffsParAfter;
  // The print's 6.3 rows stand apart, an empty paragraph after each; else one after the last.
  bool TypeRowsApart;
  // The pack window is shown only when the address directory loads too; else it goes on without.
  bool AddressRequired;
  // The pack services' texts.
  TPackPassTexts PassTexts;
  // The clean-up removes from a card that stays every row whose twelve month sums are zero;
  // else only the rows without any sum, and only when another row has sums.
  bool QuarterZeroRows;
  // The category import passes over a person whose card cannot be read instead of stopping.
  bool UnreadPersonPassed;
  // The pack file's root element carries the fund's namespace.
  bool XmlNamespace;
  // The filter of the register's open dialog of saved packs.
  const char *RestoreFilter;
  // The forms' texts and rows.
  TSection6PrintTexts PrintTexts;
  TSection6PrintRows PrintRows;
  // The pack statement "В&едомость" prints.
  const TPackStatementEdition *Statement;
};

class TSection6Edition : public pfrlegacy::TLegacyEdition {
public:
  TSection6Edition(pfrlegacy::TLegacyEdition &Base, const TSection6Table &Table);
  pfrlegacy::TLegacyEdition &Base;
  const TSection6Table Table;

  // The edition's pack window; set by the plug-in.
  std::function<std::unique_ptr<TPackWindow>()> PackWindowMake;

  // The registers of the document folder.
  std::string FileIhod() const { return PathJob() + "Ihod.LXB"; }
  std::string FileKrkt() const { return PathJob() + "Krkt.LXB"; }
  // The card file of a pack number: the number as 5 characters + "s.LXB".
  std::string PackFile(const std::string &PackNumber) const;

  pfr::TPfrReport &Report() override { return Base.Report(); }
  std::string PathJob() const override { return Base.PathJob(); }
  std::string PathSystem() const override { return Base.PathSystem(); }
  std::string PathLog() const override { return Base.PathLog(); }
  std::string Print() const override { return Base.Print(); }
  std::string OrdelData() const override { return Base.OrdelData(); }
  std::string Vesk10Data() const override { return Base.Vesk10Data(); }
  const THeadVar &Globals() const override { return Base.Globals(); }
  TDllRefBooks10a *RefBooks() override { return Base.RefBooks(); }
  void ServicePeriodsAlarm() override { Base.ServicePeriodsAlarm(); }
  void ServicePeriodsRetreat() override { Base.ServicePeriodsRetreat(); }
  TDllServicePeriods08a *ServicePeriods() override { return Base.ServicePeriods(); }
  TDllAddrDir08a *AddrDir() override { return Base.AddrDir(); }
};

} // namespace pfr
