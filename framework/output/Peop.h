#pragma once
// The insured persons picker: every person card of the personnel program's card file of the
// report year, with the number of service periods that overlap the report period, in which
// the accountant marks the persons to import into a pension fund report. Persons with an
// insurance number and a service period in the report period can be marked at once; others
// only through "Разрешить". The caller reads the codes of the marked cards.
#include "framework/ui/LxBVisIt.h"
#include "framework/ui/LxForm.h"

#include <QPixmap>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QPushButton;
class THeadVarFss;
class TLxBInfo;
class TLxBUseIt;

// One service period of a person card, its values trimmed.
struct TServicePeriod {
  std::string Start, End; // YYYYMMDD; an empty end: still running
  bool Special = false;   // special conditions recorded
};

// The service periods of a person card, in the order of its values.
std::vector<TServicePeriod> ServicePeriodsOf(TLxBInfo &Card);

class TFormPeop_ : public TLxFormMain {
  Q_OBJECT
public:
  // The person cards of the report year.
  class TVisIt : public TLxBVisIt {
  public:
    using TLxBVisIt::TLxBVisIt;
    std::string PeriodStart, PeriodEnd; // YYYYMMDD, the report period
    std::string Year;

    // The period overlaps the report period; an open end runs to the period's end.
    bool PeriodCounts(const TServicePeriod &Period) const;
    void ColumnsDefine() override;
    // Keeps the persons marked so far across a reload.
    void ListLoad(bool ShowWait, bool CheckHeader, bool TestHold, bool RewriteSysRecords) override;
    void RecordLoad(TLxBase &Record) override;
    void CellImageGet(int Col, int Row, int &Image) override;
    void CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) override;

  private:
    std::set<std::string> Kept;
  };

  explicit TFormPeop_(const THeadVarFss &Globals, QWidget *Owner = nullptr);
  ~TFormPeop_() override;

  QFrame *PanelMain;
  std::array<QLabel *, 7> Pictures; // Image09, Image90, ImageNormal, ImageEdit, ImageBusy,
                                    // ImagePlus, ImageMinus
  QWidget *PanelResult;
  QPushButton *BitBtnOK, *BitBtnCancel, *BitBtnSelect, *BitBtnSelectAll, *BitBtnDeselectAll,
      *BitBtnStag, *BitBtnAllow;
  QAction *ActionStage;
  TVisIt *List;
  // After "Импорт": the codes of the marked cards, in row order.
  std::vector<std::string> ImportCodes;

  // The use object takes the year's card file of the personnel program; the form is shown
  // when it exists. Answers the form's modal result, 0 when it was not shown.
  int CardsImportShow();
  int Execute(const std::string &Caption, const std::string &ListHint, const std::string &OKHint,
              const std::string &CancelHint);

  void MarkButtonsUpdate(int32_t Kind, int Row);
  void BitBtnSelectClick();
  void BitBtnAllowClick();
  void BitBtnSelectAllClick();
  void BitBtnDeselectAllClick();
  void BitBtnStagClick();
  void BitBtnOKClick();
  void BitBtnCancelClick();
  // The list box's keys; the list's own handling follows.
  void ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift);

protected:
  virtual void FormActivate();
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  // Esc answers Cancel only while the cancel button has that role.
  void reject() override;

private:
  int MarkedCount() const;
  std::string MarkOf(int Row) const;
  // Each mark through Change, inside an update bracket, then the totals.
  void MarksChange(const std::function<std::string(const std::string &)> &Change, bool All);
  void SearchRolesSet(bool Search);

  const THeadVarFss &Globals;
  TLxBVisItJobIt *Job;
  TLxBUseIt *Use;
  std::array<QPixmap, 7> Bitmaps;
  bool CancelRole = true;
};

class TFormPeop : public TFormPeop_ {
public:
  using TFormPeop_::TFormPeop_;
};
