#pragma once
// The person card editor of an SZV-4 pack: TSpisJob moves a card into the window and back;
// for the import it writes the card that the window, never shown, would save from the
// person's personnel card and DedUzav.LXB record. TFormSpisJob holds the main data, the address
// (through AddrDir07a) and the service periods (through ServicePeriods07a), and the check made on
// "Сохранить".
#include "forms/pfr-records/PersRecords4_06a/Persons.h"
#include "framework/modules/DllAddrDir08a.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxForm.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TDedUzavPerson;
class TLxBInfo;
class TLxMaster;
class TRowStore;

namespace persrecords4_06a {

struct TSzv4Doc;

class TSpisJob : public TLxBVisItJobIt {
public:
  explicit TSpisJob(TSzv4Doc &Doc) : Doc(Doc) {}
  TSzv4Doc &Doc;
  // Set by the import for one automatic add (not owned).
  TLxBInfo *PersonCard = nullptr;
  const TDedUzavPerson *PersonnelRecord = nullptr;
  std::string PackCategory, PackInfoType;

  // An automatic add always saves.
  int FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
};

// The pack's information type cancels: its part after the first "-" is "ОТМН".
bool PackCancels(const std::string &InfoType);

// The date rule at saving for periods in data order: for each its start outside, its start in
// another, its end outside, its end in another; the first question, with its period, or none.
struct TPeriodQuestion {
  int Period = -1;
  std::string Text;
};
std::vector<TPeriodQuestion> PeriodSaveQuestions(const std::vector<TServicePeriod> &Periods,
                                                 const std::string &Begin, const std::string &End);

// Leave counted as years, months and days: days above 29 carry into months, months above 11
// into years (an empty count is 0). False, all three emptied, when more than one year results.
bool LeaveCarry(std::string &Years, std::string &Months, std::string &Days);

class TFormSpisJob : public TLxFormMain {
  Q_OBJECT
public:
  TFormSpisJob(TSzv4Doc &Doc, TSpisUse &Use, QWidget *Owner = nullptr);
  ~TFormSpisJob() override;

  TSzv4Doc &Doc;
  TSpisUse &Use;
  std::string PackInfoType;
  TAddressParts AddressParts;
  TLxFieldRows Fields;
  QTabWidget *PageControl1;
  QWidget *TabSheet1, *TabSheet2;
  QPushButton *Button1, *BitBtnOK, *BitBtnCancel;
  QLineEdit *EditAdr;
  QLabel *LabelPFNInfo;
  QGroupBox *GroupBox1, *GroupBox2;
  std::unique_ptr<TLxMaster> StagMaster;
  std::unique_ptr<TRowStore> StagLists;

  QLineEdit *Edit(const std::string &Name) { return Fields.Edit(Name); }
  std::string Text(const std::string &Name);
  void TextPut(const std::string &Name, const std::string &Text);

  // The card into the controls and back.
  void CardToForm(TLxBInfo &Card);
  void FormToCard(TLxBInfo &Card);
  // The import's fill: names, number and address of the personnel card, its periods that
  // touch the period of service and the sums computed (none of either in a cancelling pack).
  void ImportToForm(TLxBInfo &Person, const TDedUzavPerson &Personnel, const std::string &Category);
  // The card FormToCard writes after ImportToForm, written without filling the controls (an
  // import adds many persons through the hidden editor).
  void ImportToCard(TLxBInfo &Person, const TDedUzavPerson &Personnel, const std::string &Category,
                    TLxBInfo &Card);
  std::vector<TServicePeriod> Periods() const;

  bool CardCheck();
  void AddressShow();
  void Button1Click();
  void EditPFNChange();
  void StagAdd();
  void StagEdit();
  void StagDelete();

protected:
  void showEvent(QShowEvent *Event) override;

private:
  // What the import puts into the editor: the edits' texts, the address parts and the periods
  // (neither periods nor sums in a cancelling pack).
  struct TImportFill {
    std::vector<std::pair<const char *, std::string>> Edits;
    TAddressParts Address;
    std::vector<std::vector<std::string>> Periods;
    bool Cancels = false;
  };
  TImportFill ImportFill(TLxBInfo &Person, const TDedUzavPerson &Personnel,
                         const std::string &Category) const;
  // The import's periods when the list has none to order.
  std::unique_ptr<TRowStore> ImportPeriods;
  bool Refuse(QWidget *Focus, const std::string &Text);
  // The module's dialog over the period, then the date rule; false when the user gave up.
  bool StagRun(TServicePeriod &Period, int Skip);
};

} // namespace persrecords4_06a
