#pragma once
// The report window of the single-form plug-ins: the title page (insurer from the
// organisations catalogue, period and year, form type, service information), the persons page
// and the commands check, print, file, next period, save and cancel. Its values are the
// settings card "Основные" of the document's Main.LXB; it is saved from "Сохранить" while the
// window is open, so a save that fails keeps the window with the user's values. The SZV-M
// window is this class as it stands; a report that differs (SZV-STAZH with its ODV-1 page)
// overrides the hooks below and is built by Build() once made.
#include "forms/common/OrgChoice.h"
#include "forms/pfr-records/common/szv/SzvCheck.h"
#include "forms/pfr-records/common/szv/SzvExports.h"
#include "forms/pfr-records/common/szv/SzvImport.h"
#include "forms/pfr-records/common/szv/SzvmFile.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TLxBInfo;
class TLxIni;
class TRtfPage;

namespace pfrrecords {

class TSzvGlobals;

class TSzvFormMain : public TLxFormMain {
public:
  TSzvFormMain(kit::THost &Host, TLxIni &Ini, TDocValues &Values, const TSzvEdition &Edition);
  ~TSzvFormMain() override;

  // Builds the pages and the bottom bar through the hooks; once, before Run.
  void Build();
  // The edit cycle: the register's values win over the stored ones.
  bool Run();

protected:
  void done(int Result) override;

  // Hooks of a report that differs from SZV-M.
  virtual std::span<const TLxFieldRow> TitleRows() const;
  // Pages between the title and the persons.
  virtual void PagesBuild() {}
  // Once every page and the bottom bar stand.
  virtual void BuildDone() {}
  virtual const char *PersonsPageName() const;
  virtual const char *PersonsPageCaption() const { return "&2. Застрахованные лица"; }
  // Controls of the persons page's bar before the import button.
  virtual void PersonsBarBuild(QWidget *, QHBoxLayout *) {}
  virtual TPersonListKind PersonKind() { return {}; }
  // After the insurer's values were taken from the catalogue (Full) or only its name shown.
  virtual void InsurerFilled(bool) {}
  // The report's own keys, after the title's and before the persons.
  virtual void ValuesReadMore(TLxBInfo &) {}
  virtual void ValuesWriteMore(TLxBInfo &) {}
  virtual bool ReportCheck();
  // The print file's document, head to end.
  virtual void PrintWrite(TRtfPage &Page);
  virtual void FileRun();
  virtual void ImportRun();
  virtual void NextPeriod();

  // Controls.
  QLineEdit *Edit(const char *Name) { return Fields.Edit(Name); }
  QComboBox *Combo(const char *Name) { return Fields.Combo(Name); }
  std::string Text(const char *Name);
  std::string Code(const char *Name);
  void CodeSet(const char *Name, const std::string &Value);
  TSzvImportWindow ImportWindow();
  // The title values of the file and the print.
  TSzvmReport Report();
  // What the report's check needs of the window.
  TSzvCheckWindow CheckWindow();
  void YearNormalise();
  void MarkOnEdit(QLineEdit *Edit);

  kit::THost &Host;
  TSzvGlobals &G;
  TLxIni &Ini;
  TDocValues &Values;
  const TSzvEdition &Edition;
  kit::TOrgChoice Firm;
  TLxFieldRows Fields;
  QTabWidget *PageControl;
  QLineEdit *EditFirm = nullptr;
  QPushButton *BitBtnRefresh = nullptr, *BitBtnImport = nullptr, *BitBtnLoad = nullptr;
  QPushButton *BitBtnPrint = nullptr, *BitBtnFile = nullptr, *BitBtnNext = nullptr;
  QPushButton *BitBtnOK = nullptr, *BitBtnCancel = nullptr;
  QLabel *LabelProgress = nullptr;
  std::unique_ptr<TPersonList> Persons;
  bool Modified = false;

private:
  void TitleBuild();
  void PersonsBuild();
  void BottomBuild(QVBoxLayout *Layout);
  void Print();
  void KppEnable();
  void TypeChange();
  void DateSet(const std::string &Ymd);
  void ServiceRefresh();
  void RegisterValuesSet();
  void InsurerFill(bool Full);
  void FirmChoose();
  void DefaultsSet();
  void ValuesRead(TLxBInfo &Record);
  void ValuesWrite(TLxBInfo &Record);
  void Save();
  QVBoxLayout *FLayout;
};

// The title page's rows of a report: the periods and form types it offers, and More rows
// (placed by their lines from the line after the form type's) before the service information.
std::vector<TLxFieldRow> SzvTitleRows(std::span<const char *const> Periods,
                                      std::span<const char *const> Forms,
                                      std::span<const TLxFieldRow> More = {});

// Makes the window of an edition.
using TSzvFormMake = std::function<std::unique_ptr<TSzvFormMain>(
    kit::THost &Host, TLxIni &Ini, TDocValues &Values, const TSzvEdition &Edition)>;
// The host's frame around the record's check and the window: the folders and the report's
// log block first, so that a record file that cannot be used is logged between the opening
// block and "Отчет закрыт" as a window closed unsaved is; the log lines after a save.
bool SzvReportFramed(kit::THost &Host, TDocValues &Values, const kit::THostRun &Run);
// The host's window hook over a window made by Make, captioned by the edition.
bool SzvWindowRun(kit::THost &Host, TLxBUse &Record, TDocValues &Values, const TSzvEdition &Edition,
                  const TSzvFormMake &Make);

} // namespace pfrrecords
