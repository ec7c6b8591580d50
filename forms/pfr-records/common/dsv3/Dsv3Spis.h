#pragma once
// The DSV-3 register's rows as the user keeps them: the person file's record use (TSpisUse),
// shared by the plug-in's windows, the row job (TSpisJob) with the defaults of a new row, the
// list view (TSpisView) and the person list window (TFormSpis) with the import, "Очистить",
// "Нумерация", the print and the exchange file.
#include "forms/pfr-records/common/dsv3/Dsv3Edition.h"
#include "forms/pfr-records/common/dsv3/Dsv3Row.h"
#include "forms/pfr-records/common/dsv3/Dsv3Xml.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxListWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;

namespace kit {
class THost;
}

namespace pfrrecords {

// The register's person file (pack number + "Spis.LXB").
class TSpisUse : public TLxBUseIt {
public:
  void SysRecordDefine(TLxBase &base, int32_t n) override;
  void SysFieldsDefine(TLxBase &base, int32_t n) override;
  // "сведения" in the form asked for (0..5, and the same plus 256); empty for another form.
  std::string WordFormGet(int32_t kind, int32_t form) override;
  std::string CodeKeyGet(int32_t kind) override;
  // ТБН + " - \"" + the names + "\"".
  std::string CardTitleGet(int32_t kind, TLxBInfo &record) override;
};

// The plug-in's one TSpisUse: the first Alarm makes it, the last Retreat frees it.
TSpisUse &SpisUseAlarm();
void SpisUseRetreat();

// The row job: an automatic add writes the defaults without showing the editor.
class TSpisJob : public TLxBVisItJobIt {
public:
  std::string NewNumber, NewSurname, NewName, NewPatronymic, NewInsuranceNumber, NewEmployeeSum;
  // Back to empty, so that a manual add starts empty.
  void DefaultsClear();

  int FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
};

// The columns of the list: the state picture, the row number, the names, the insurance
// number and the two sums (with their totals).
enum TSpisColumn : int {
  scState,
  scNumber,
  scSurname,
  scName,
  scPatronymic,
  scSnils,
  scEmployeeSum,
  scEmployerSum,
  scSpacer
};

class TSpisView : public TLxBVisIt {
public:
  explicit TSpisView(QWidget *Panel);
  ~TSpisView() override;

  bool ChooseOn = true;
  std::unique_ptr<TSpisJob> SpisJob;

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  void ListBoxDblClick() override;
  bool ChooseAllowed(int32_t Kind) override;
  void EditFormCreate(int32_t Kind, TLxForm *&Form) override;
  void EditFormFree(int32_t Kind, TLxForm *&Form) override;

  // The row of list line Line as the list shows it.
  TDsv3Row RowOfLine(int Line);
  // The card code of list line Line.
  std::string CodeOfLine(int Line);
  // The rows in the order shown, and in the order they were loaded.
  std::vector<TDsv3Row> RowsShown();
  std::vector<TPersonListRow> RowsLoaded();
};

// What the person list reads of its register.
struct TSpisParams {
  std::string PackNumber;                 // five digits
  std::string AccrualCode;                // НАЧ of the payroll totals to import
  std::string ImportYear;                 // four digits
  std::string ImportMonth;                // "01" .. "12"
  std::string PathJob;                    // the document folder
  std::string Viewer;                     // the print's viewer program
  std::string PayrollData, PersonnelData; // the other products' data folders; empty: missing
  std::string PathApplication, PathSysDll;
};

class TFormSpis : public TLxListWindow {
public:
  TFormSpis(const TDsv3Edition &Edition, TSpisUse &Use, TSpisParams Params,
            kit::THost *Host = nullptr);
  ~TFormSpis() override;

  const TDsv3Edition &Edition;
  TSpisUse &Use;
  TSpisParams Params;
  // The requisites of the parameters window as they stand, for the print and the file.
  std::function<TDsv3Requisites()> RequisitesGet;
  TSpisView *View;
  TLxListCommand CmdAdd, CmdEdit, CmdDel, CmdUnlock;
  QPushButton *BitBtnAdd, *BitBtnEdit, *BitBtnDel, *BitBtnUnlock;
  QPushButton *BitBtnImport, *BitBtnZap, *BitBtnRenum, *BButtonRTF, *BitBtnXml;
  QLineEdit *EditRenum;
  QLabel *LabelRenum, *LabelProgress;

  // Loads the two outside modules the list needs, shows the list, and tells of a pack of more
  // than 200 rows when it closes. False when it was not shown.
  bool ExecuteEdit();
  // Before the print and the file.
  bool RegisterCheck();

  void Import();
  void ZeroRowsRemove();
  void Renumber();
  void Print();
  void FileWrite();

  void ButtonsRefresh(int32_t Kind, bool FromList) override;
  bool ListPrepare() override;

private:
  // A command's frame: search closed, timer stopped and the window disabled while it runs;
  // afterwards the list reloads.
  void Framed(const std::function<void()> &Work);
  void Progress(int Done, int Total);
  kit::THost *FHost;
};

} // namespace pfrrecords
