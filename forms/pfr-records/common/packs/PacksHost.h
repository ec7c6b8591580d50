#pragma once
// The plug-ins that keep SZV-6 packs over the kit's host: what one of them differs in (its
// version, log prefix, the one year it reports, its code tables, number rules and kind
// changes), the legacy packs' edition over the packs' globals, and the road of Execute: the
// report parameters window, and inside its OK the packs register.
#include "forms/common/Host.h"
#include "forms/common/KindConverter.h"
#include "forms/pfr-records/common/packs/PackMoves.h"
#include "forms/pfr-records/common/packs/PfrRecordsHead.h"
#include "forms/pfr-records/common/packs/Rekv.h"
#include "forms/pfr/common/legacy/Kard.h"
#include "forms/pfr/common/legacy/LegacyEdition.h"

#include <functional>
#include <string>

class TLxBUse;

namespace pfrpacks {

class TPacksLegacy;

// Every rule here is the edition's own: none has a value of its own, each plug-in sets each.
struct TPacksPlugin {
  std::string Version, LogPrefix;
  // Execute logs the loading and unloading of the organisations module, and the document's
  // values before and after the report.
  bool ExecuteLogged;
  // The program and version the head of its 07.00 files names.
  std::string XmlProgram{}, XmlVersion{};
  // The legacy packs' rules, handed to its edition as they stand: their years and number rules
  // are those of the parameters window (Rekv).
  pfrlegacy::TLegacyRules Legacy;
  // An initial pack takes the period number and days the parameters window set; off, it works
  // them out of the report's year and months.
  bool ReportPeriodOwn;
  // The register's buttons in the 2013 records' order and places (the result panel: the pack's
  // work, its copy, the moves, the split, then the inventory's file and print); off, the
  // inventory's two buttons follow the pack's work.
  bool RegisterOwnOrder;
  TRekvPacksEdition Rekv;
  TKindTable Kinds;
  // The tables the person cards apply.
  std::function<bool(const std::string &Year, const std::string &Tariff,
                     const std::string &Category)>
      TariffCheck;
  std::function<bool(const std::string &Year, const std::string &Category, pfrlegacy::TRates &)>
      Rates;
  // What "Открыть отчет" runs after the parameters: the packs register of the SZV-6-1, 6-2 and
  // 6-4 packs; none, the parameters are saved only.
  void (*ListRun)(kit::THost &Host, TPacksLegacy &Edition, TFormRekv &Rekv);
  // The register's moves of cards into packs of their own, and its merge.
  const std::vector<TPackMoveRow> &(*Moves)();
  TPackMerge Merge;
  // The caption of the register's ADV-6-2 print.
  std::string Adv62PrintCaption;
  // The hints of the register's ADV-6-2 print and of its merge; empty: none.
  std::string Adv62PrintHint, MergeHint;
  // The heights of the controls of the register's right panel that stand elsewhere than the
  // 2013 records have them, by name.
  std::vector<std::pair<const char *, int>> EditPanelTops;
  // The packs register's window table (its list, editor and pack commands); none: the legacy
  // packs'.
  const pfrlegacy::TKardWindow *(*Window)();
};

// The legacy packs' edition of these plug-ins: the packs' globals, their folders and counted
// wrappers, the plug-in's tables.
class TPacksLegacy : public pfrlegacy::TLegacyEdition {
public:
  TPacksLegacy(TPfrRecordsHead &Head, const TPacksPlugin &Plugin);
  TPfrRecordsHead &Head;
  const TPacksPlugin &Plugin;

  pfr::TPfrReport &Report() override { return Head.Report(); }
  std::string PathJob() const override { return Head.PathJob; }
  std::string PathSystem() const override { return Head.PathSystem; }
  std::string PathLog() const override { return Head.PathLog; }
  std::string Print() const override { return Head.Print; }
  std::string OrdelData() const override { return Head.OrdelData(); }
  std::string Vesk10Data() const override { return Head.Vesk10Data(); }
  const ::THeadVar &Globals() const override { return Head; }
  TDllRefBooks10a *RefBooks() override { return Head.DllRefBooks10a(); }
  void ServicePeriodsAlarm() override;
  void ServicePeriodsRetreat() override;
  TDllServicePeriods08a *ServicePeriods() override { return Head.DllServicePeriods08a(); }
  TDllAddrDir08a *AddrDir() override { return Head.DllAddrDir08a(); }
  bool SelfMode() const override { return Head.SelfMode; }
  bool ReportSum(const std::string &Key, std::string &Value) const override {
    return Head.ReportSum(Key, Value);
  }
  bool ReportPeriodOf(std::string &Number, std::string &Begin, std::string &End) const override;
};

// The report's values the packs' units read, from the parameters window's edits.
void PacksReportSet(pfr::TPfrReport &Report, const TFormRekv &Rekv);

// Show with the reference books loaded and active (missing: their box, and Show does not run),
// the log telling the modules' loading and unloading.
void PacksWithBooks(kit::THost &Host, TPacksLegacy &Edition, const std::function<void()> &Show);

// The packs register of the document: the register on Pachki.LXB, the
// reference books loaded and active while the window is shown (missing: its box, and no
// window), the window captioned by the register's word and labelled with the inventory's
// pack number.
void PacksRegisterRun(kit::THost &Host, TPacksLegacy &Edition, TFormRekv &Rekv);

kit::THostEdition PacksHostEdition(const TPacksPlugin &Plugin, const kit::THostRules &Rules,
                                   kit::THost &(*HostOf)());

} // namespace pfrpacks
