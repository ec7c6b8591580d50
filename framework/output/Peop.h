#pragma once
// The persons picker: the person cards of the personnel program's card file of the report
// year, in which the accountant marks the persons to import into a report. What it lists,
// which persons can be marked, its buttons and what it hands back are a descriptor, one per
// kind of import: the insured persons picker of the pension and social insurance reports
// (persons with an insurance number and a service period in the report period can be marked
// at once, others only through "Разрешить") and the income certificates' picker are two.
#include "framework/modules/DllServicePeriods08a.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxForm.h"

#include <QPixmap>
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

class QAction;
class QKeyEvent;
class QPixmap;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class THeadVar;
class THeadVarFss;
class TLxMaster;
class TLxBInfo;
class TLxBUseIt;
struct TPeopCard;

// One service period of a person card, its values trimmed.
struct TPeopPeriod {
  std::string Start, End; // YYYYMMDD; an empty end: still running
  bool Special = false;   // special conditions recorded
};

// The keys of a person card's service period values, in exchange order.
inline constexpr const char *ServicePeriodCardKeys[ServicePeriodValueCount] = {
    "С1", "С2", "СТ", "СО", "СС", "СС1", "СС2", "ССп", "СД", "СД1", "СД2", "СДс", "СДк"};
// The period overlaps Start..End (YYYYMMDD); an open end runs to End.
bool PeriodOverlaps(const TPeopPeriod &Period, const std::string &Start, const std::string &End);

// The service periods of a person card, in the order of its values.
std::vector<TPeopPeriod> ServicePeriodsOf(TLxBInfo &Card);
// The same with all 13 values of each period, trimmed, in exchange order ("С1" start ... "СДк"
// position code).
std::vector<TServicePeriod> ServicePeriodValuesOf(TLxBInfo &Card);

struct TFormPeopDescriptor;

// The pictures of the picker's list.
enum TPeopPicture : int { ppAsc, ppDesc, ppNormal, ppEdit, ppBusy, ppPlus, ppMinus };
// A 16-pixel picture on the transparent colour olive (PeopPictureOlive): the lists of persons
// and of certificates draw their cards and sort marks with them.
QPixmap PeopPictureMake(int Picture);
inline constexpr int PeopPictureOlive = 0x008080; // blue, green, red bytes
// A list of persons (or of a card's rows) gets its five pictures: the sort arrows, a normal, an
// edited, a busy card.
void PeopPicturesFill(TLxColLi &View);
// A master list's own add, edit and delete buttons carry the card pictures of the persons' lists.
void MasterCardPicturesSet(TLxMaster &Master);

// The person cards of the report year, listed as the descriptor says.
class TPeopVisIt : public TLxBVisIt {
public:
  using TLxBVisIt::TLxBVisIt;
  std::string PeriodStart, PeriodEnd; // YYYYMMDD, the report period
  std::string Year;
  // What the caller settles before the list loads: the most service periods in the report
  // period a person may have to be marked (-1: no limit), whether special service data are
  // wanted, the category of the pack.
  int32_t PeriodCountMax = -1;
  bool SpecialWanted = false;
  std::string Category;
  // The persons the caller wants marked when the list first loads (the caller's own list of
  // them, say); a reload keeps the user's marks instead. Unset: nobody.
  std::function<bool(TPeopCard &Card)> MarkedFirst;
  const TFormPeopDescriptor *Descriptor = nullptr;
  // The row value of each row (a card may give several rows, one per value).
  std::vector<std::string> RowValues;

  // The period overlaps the report period; an open end runs to the period's end.
  bool PeriodCounts(const TPeopPeriod &Period) const;
  void ColumnsDefine() override;
  // Keeps the persons marked so far across a reload where the descriptor says so.
  void ListLoad(bool ShowWait, bool CheckHeader, bool TestHold, bool RewriteSysRecords) override;
  void RecordLoad(TLxBase &Record) override;
  void CellImageGet(int Col, int Row, int &Image) override;
  void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;

private:
  std::set<std::string> Kept;
  bool FLoaded = false;
};

// One card while the picker lists it.
struct TPeopCard {
  TPeopCard(TLxBase &Record, const TPeopVisIt &List) : Record(Record), List(List) {}
  TLxBase &Record;
  const TPeopVisIt &List;
  std::string RowValue; // the value of this row when the card gives several
  // The card's service periods that overlap the report period, in the card's order.
  const std::vector<TPeopPeriod> &PeriodsCounted();
  std::string Field(const std::string &Name);

private:
  bool FRead = false;
  std::vector<TPeopPeriod> FPeriods;
};

// One column of the picker: how it looks, and what its cell holds, shows and pictures.
struct TPeopColumn {
  TLxColLiColumn Column;
  // The card field the cell holds as stored; else the cell is made by Value; else empty.
  std::string Field = {};
  std::function<std::string(TPeopCard &Card)> Value = {};
  // The picture of a cell by its value, -1 for none; unset: the list's own.
  std::function<int(const std::string &Value)> Image = {};
  // The text a computed cell shows by its value; unset: none.
  std::function<std::string(const std::string &Value)> Text = {};
};

// What one picker lists, lets mark and hands back.
struct TFormPeopDescriptor {
  // The card file: the personnel product's data folder + the year + this name.
  std::string FileName;
  // The caption, "%Y" standing for the year; with logging on " - БД:" and the quoted file
  // name follow.
  std::string Caption;
  // The text of the box when the card file is missing.
  std::string MissingText;
  std::string ListHint;
  std::string OKHint;
  std::string CancelHint;
  // Column 0 is the mark: its Value is empty for a person who cannot be marked, else "0".
  std::vector<TPeopColumn> Columns;
  int SearchColumn;
  std::string SearchPanelHint;
  std::string SearchLabel;
  std::string SearchEditHint;
  // The rows of a card, one per value (none: one row); unset: one row. Like the file name, the
  // result columns and the period rule below, each picker decides it.
  std::function<std::vector<std::string>(TPeopCard &Card)> RowsOf;
  // The columns whose values come back beside the codes of the marked rows.
  std::vector<int> ResultColumns;
  // The buttons beyond marking: "Разрешить", "Показать стаж", the two 200-mark buttons; the
  // check box of passport data; every markable person marked on showing; the window maximised;
  // 800 x 600 where the screen allows (else 640 x 400).
  // Each picker decides every one of them.
  bool Allow, Stag, Marks200, CheckBox13;
  bool MarkAllOnShow, Maximised, Large;
  // A reload of the list (on showing, or when the personnel program changed its file) keeps
  // the marks made so far; else every reload starts from the unmarked list.
  bool MarksKept;
  // "Показать стаж" on a card that cannot be read shows the window without lines; else none.
  bool StagUnreadShown;
  // Whether a service period lies within the report period Start..End (YYYYMMDD), e.g.
  // PeriodOverlaps.
  std::function<bool(const TPeopPeriod &Period, const std::string &Start, const std::string &End)>
      PeriodWithin;
};

// The columns the pickers share: the mark (its Value empty for a person who cannot be marked,
// else "0"; the totals count the marked), the personnel number ФН sorted at the start, a name
// field of that weight, and the spacer.
TPeopColumn PeopMarkColumn(std::function<std::string(TPeopCard &Card)> Mark);
TPeopColumn PeopNumberColumn(const char *Header, TLxWidthKind WidthKind, int Width,
                             const char *Sample);
TPeopColumn PeopNameColumn(const char *Header, const char *Field, bool Sorted, int Weight = 30);
TPeopColumn PeopSpacerColumn();

// The picture of a mark: none for a person who cannot be marked, the marked one for "1".
int PeopMarkImage(const std::string &Mark);

// The insured persons picker of the pension and social insurance reports.
TFormPeopDescriptor PeopInsuredDescriptor();
// The income certificates' picker: marked codes with their personnel numbers, and the check
// box of passport data.
TFormPeopDescriptor PeopIncomeDescriptor();

class TFormPeop_ : public TLxFormMain {
  Q_OBJECT
public:
  using TVisIt = TPeopVisIt;

  // The insured persons picker over the globals' personnel data folder.
  explicit TFormPeop_(const THeadVarFss &Globals, QWidget *Owner = nullptr);
  // A picker by its descriptor; DataFolder (the personnel product's data folder, ending with
  // a separator, empty when it is not there) is read when the picker is shown.
  TFormPeop_(TFormPeopDescriptor Descriptor, const THeadVar &Globals, const std::string &DataFolder,
             QWidget *Owner = nullptr);
  ~TFormPeop_() override;

  const TFormPeopDescriptor Descriptor;
  QFrame *PanelMain;
  std::array<QLabel *, 7> Pictures; // Image09, Image90, ImageNormal, ImageEdit, ImageBusy,
                                    // ImagePlus, ImageMinus
  QWidget *PanelResult;
  QPushButton *BitBtnOK, *BitBtnCancel, *BitBtnSelect, *BitBtnSelectAll, *BitBtnDeselectAll,
      *BitBtnStag, *BitBtnAllow, *BitBtnSelect200, *BitBtnDeselect200;
  QCheckBox *CheckBox13;
  QAction *ActionStage;
  TVisIt *List;
  // After "Импорт": the codes of the marked rows in row order, and beside them one list per
  // result column of the descriptor.
  std::vector<std::string> ImportCodes;
  std::vector<std::vector<std::string>> ImportValues;

  // The use object takes the year's card file of the personnel program; the form is shown
  // when it exists. Answers the form's modal result, 0 when it was not shown.
  int CardsImportShow();
  int Execute(const std::string &Caption, const std::string &ListHint, const std::string &OKHint,
              const std::string &CancelHint);
  // Reads a listed card from the picker's card file. The cards of ImportCodes are read in one
  // pass of the file at the first ask after "Импорт", so that an import asking for each of
  // them does not open and search the file per person.
  bool CardGet(const std::string &Code, TLxBInfo &Card);

  void MarkButtonsUpdate(int32_t Kind, int Row);
  void BitBtnSelectClick();
  void BitBtnAllowClick();
  void BitBtnSelectAllClick();
  void BitBtnDeselectAllClick();
  // The first 200 marked rows in load order keep their marks; the first 200 lose them.
  void BitBtnSelect200Click();
  void BitBtnDeselect200Click();
  void BitBtnStagClick();
  void BitBtnOKClick();
  void BitBtnCancelClick();
  // The list box's keys; the list's own handling follows.
  void ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift);

protected:
  virtual void FormActivate();
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  // Esc answers Cancel only while the cancel button has that role; closing from the window
  // frame answers Cancel in any case.
  void keyPressEvent(QKeyEvent *event) override;

private:
  int MarkedCount() const;
  std::string MarkOf(int Row) const;
  // Each mark through Change, inside an update bracket, then the totals.
  void MarksChange(const std::function<std::string(const std::string &)> &Change, bool All);
  void SearchRolesSet(bool Search);

  const THeadVar &Globals;
  const std::string &DataFolder;
  TLxBVisItJobIt *Job;
  TLxBUseIt *Use;
  std::array<QPixmap, 7> Bitmaps;
  bool CancelRole = true;
  // The cards of ImportCodes as the first CardGet after "Импорт" read them.
  TCardsOfCodes ImportCards;
  bool ImportCardsRead = false;
};

class TFormPeop : public TFormPeop_ {
public:
  using TFormPeop_::TFormPeop_;
};
