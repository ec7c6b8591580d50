#pragma once
// The certificates of a document in a list: one row a certificate and tax rate, its person,
// the rate's sums and the tax still owed. The card job behind it runs the edition's
// certificate editor.
#include "forms/ndfl2/common/CertRtf.h"
#include "forms/ndfl2/common/P050Use.h"
#include "forms/ndfl2/common/Recount.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxForm.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace ndfl2 {

// The certificate editor of an edition, as the job drives it: a new card's defaults, a card
// into the window and the window back into the card.
class TP050Editor : public TLxFormMain {
public:
  using TLxFormMain::TLxFormMain;
  virtual void RecordNew(TLxBase &Record) = 0;
  virtual void RecordToForm(TLxBase &Record) = 0;
  virtual void FormToRecord(TLxBase &Record) = 0;
  // The payroll import's certificate: the person's particulars from Source (the personnel
  // card with the certificate's number, sign and status set) and a section for each source
  // that has a rate code.
  virtual void FormAuto(TLxBInfo &Source, const std::vector<TImportSource> &Sources) = 0;
  // What the print shows of the certificate in the window: the person and the sections in the
  // order of their list.
  virtual TCertRtfPerson PrintPerson() = 0;
  virtual std::vector<TSection> PrintSections() = 0;
  // The automatic fill shows the person's address in its window for the user to review (the
  // 2005 import's address control).
  bool AddressReview = false;
};

using TP050EditorMake = std::function<TP050Editor *()>;

class TP050Job : public TLxBVisItJobIt {
public:
  void RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  void FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) override;
  // Fills the editor from SourceRecord and ImportSources; a job without a source record
  // writes nothing.
  int FormAuto(int32_t Kind, TLxForm *Form, bool IsNew) override;

  // The person of the automatic add (not owned) and his rates' figures.
  TLxBInfo *SourceRecord = nullptr;
  std::vector<TImportSource> ImportSources;
  size_t ImportSourceAdd() {
    ImportSources.emplace_back();
    return ImportSources.size() - 1;
  }
  void ImportSourcesClear() { ImportSources.clear(); }
};

// The tax still owed by a rate: computed less the advance payments (never below nothing),
// less what was withheld.
std::string P050Debt(const std::string &Computed, const std::string &Advance,
                     const std::string &Withheld);

// The pictures of the list, in the order of its image list.
enum TP050Picture : int { p5Asc, p5Desc, p5Normal, p5Edit, p5Busy, p5Minus };

// What a column of the list shows of a certificate's row for rate Rate.
using TP050CellValue = std::function<std::string(TLxBase &Record, int32_t Rate)>;

// What the list does with a column's cell beyond its stored text.
enum class TP050CellHook { None, Lock, Date, DebtPicture };

// The family's columns, named so that an edition can pick and replace them.
enum class TP050Col {
  State,
  Number,
  Surname,
  Name,
  Patronymic,
  Born,
  INN,
  Document,
  Rate,
  Income,
  Taxable,
  Computed,
  Advance,
  Withheld,
  Debt,
  Plus,
  Minus,
  TN,
  Correction,
  Sex, // the 2005 form's: "М" or "Ж"
  End
};

struct TP050Column {
  TP050Col Id;
  TLxColLiColumn Column;
  TP050CellValue Value; // nothing stored when empty
  TP050CellHook Hook = TP050CellHook::None;
};
using TP050Columns = std::vector<TP050Column>;

// The family's list: twenty columns, the debt after advances with its picture, the debt and
// overpayment the certificate shows and the correction number.
const TP050Columns &P050FamilyColumns();
// The columns of From that Ids name, in the order of Ids.
TP050Columns P050ColumnsPick(const TP050Columns &From, std::initializer_list<TP050Col> Ids);
// A sortable column sized by its share of the width.
TLxColLiColumn P050Weighted(int Weight, const char *Header, int Type, TLxAlign Align,
                            TLxTotalMode Total = TLxTotalMode::None);
// A rate row's value of Key.
TP050CellValue P050RateCell(const char *Key);
// The card's own value of Key, the same for every rate (the one-rate cards of 2005 and 2010).
TP050CellValue P050OwnCell(const char *Key);
// The list of certificates of one rate (the 2006 and 2010 forms): the person, the rate's
// percent, the card's own sums and taxes, with the personnel number before the last column
// when the card keeps one.
TP050Columns P050OneRateColumns(bool TabNumber);

class TP050View : public TLxBVisIt {
public:
  TP050View(QWidget *Panel, const TP050Dictionary &Dictionary, TP050EditorMake EditorMake,
            const TP050Columns &Columns = P050FamilyColumns());
  ~TP050View() override;

  // Rows may be chosen; the list window of a document clears it.
  bool Choose = true;
  // The birth date's characters moved into DD.MM.YYYY whatever they are, so an empty one shows
  // "..": set by the edition's list; else an empty date stays empty.
  bool BornMoved = false;
  TP050Use &Use() { return *FUse; }
  TP050Job &CardJob() { return *FJob; }
  // A new editor of the edition, owned by the caller; none when the view has no maker.
  TP050Editor *EditorNew() { return FEditorMake ? FEditorMake() : nullptr; }

  void ColumnsDefine() override;
  void RecordLoad(TLxBase &Record) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;
  bool ChooseAllowed(int32_t Kind) override;
  // A double click chooses the row; the code obtained goes to OnChosen.
  void ListBoxDblClick() override;
  std::function<void(const std::string &Code)> OnChosen;
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;
  void EditFormFree(int32_t Kind, TLxForm *&EditForm) override;

private:
  std::unique_ptr<TP050Use> FUse;
  std::unique_ptr<TP050Job> FJob;
  TP050EditorMake FEditorMake;
  const TP050Columns &FColumns;
  // The column of a hook, -1 when the list has none.
  int HookColumn(TP050CellHook Hook) const;
};

} // namespace ndfl2
