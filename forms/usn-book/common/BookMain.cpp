/*
 * Opens the book for the host and leads from its main window to the parts of the book. BookRun
 * builds one TBookDoc over the host's globals and the caller's values, and the window passes the
 * year gate before it is shown. The buttons run their parts over that same document, which is how
 * the parts share the year, the edition and the values.
 */
#include "forms/usn-book/common/BookMain.h"

#include "forms/common/Host.h"
#include "forms/usn-book/common/BookCardWindow.h"
#include "forms/usn-book/common/BookSectionWindow.h"
#include "forms/usn-book/common/RashCard.h"
#include "framework/output/HeadVar.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxStep.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiApp.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace usnbook {

const char *const YearTextA =
    "\r\"Год\" не может быть меньше \"2017\"!\r\rДанная форма книги применяется с 2018 года.\r"
    "Приказ Минфина России от 07.12.2016 №227н.\r\rВ 2017 году применение допускается.\r";
const char *const YearTextB =
    "\r\"Год\" не может быть больше \"2017\"!\r\rНачиная с 2018 года,\rданная форма книги НЕ "
    "ПРИМЕНЯЕТСЯ.\r\rПриказ Минфина России от 07.12.2016 №227н.\r";

TFormMain::TFormMain(TBookDoc &Doc) : Doc(Doc) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(CpToQt(Doc.Edition.Caption));
  auto *layout = new QVBoxLayout(this);
  if (Doc.Edition.YearLabel) {
    LabelYear = new QLabel(CpToQt("Рабочий год: " + Doc.Year()), this);
    LabelYear->setObjectName(QStringLiteral("LabelYear"));
    LabelYear->setAlignment(Qt::AlignCenter);
    layout->addWidget(LabelYear);
  }
  // The buttons appear in the order of this table; an entry whose Shown is false gets no button at
  // all, as Section 5 in an edition without it.
  const struct {
    const char *Name, *Caption;
    void (TFormMain::*Click)();
    bool Shown;
  } buttons[] = {
      {"BitBtnTitul", "Ти&тульный лист", &TFormMain::BitBtnTitulClick, true},
      {"BitBtnBook", "Раздел &1. Книга учета доходов и расходов", &TFormMain::BitBtnBookClick,
       true},
      {"BitBtnSprav", "С&правка к разделу 1", &TFormMain::BitBtnSpravClick, true},
      {"BitBtnRash", "Раздел &2. Расчет расходов", &TFormMain::BitBtnRashClick, true},
      {"BitBtnUbbItki", "Раздел &3. Расчет суммы убытка", &TFormMain::BitBtnUbbItkiClick, true},
      {"BitBtnRazdel4", "Раздел &4. Расходы (НК: статья 346.21, пункт 3.1)",
       &TFormMain::BitBtnRazdel4Click, true},
      {"BitBtnTorg", "Раздел &5. Торговый сбор", &TFormMain::BitBtnTorgClick, Doc.Edition.Section5},
  };
  QPushButton *first = nullptr;
  for (const auto &b : buttons) {
    if (!b.Shown)
      continue;
    QPushButton *button = LxButtonAdd(this, layout, b.Name, b.Caption);
    // Click and Caption are copied into the handler because the table is gone once the constructor
    // returns; the caption pointer stays good, as it points to a literal. The step is named
    // without the shortcut mark: "С&правка к разделу 1" runs as "Справка к разделу 1".
    connect(button, &QPushButton::clicked, this, [this, Click = b.Click, Caption = b.Caption] {
      LxStepRun(StrCharsRemove(Caption, "&"), [this, Click] { (this->*Click)(); });
    });
    if (!first)
      first = button;
  }
  layout->addStretch(1);
  QPushButton *close = LxButtonAdd(this, layout, "BitBtnCancel", "Закрыть");
  connect(close, &QPushButton::clicked, this, [this] { done(mrCancel); });
  if (QPushButton *book = findChild<QPushButton *>(QStringLiteral("BitBtnBook")))
    book->setFocus();
}

bool TFormMain::YearGate() {
  const int32_t year = IntOfStr(Doc.Year());
  // Under the first rule 2016 is refused and 2017 passes. Under the second 2017 passes without a
  // question, since the comparison comes first, while 2018 opens the window only on mrOK.
  switch (Doc.Edition.Gate) {
  case TYearGate::RefuseBefore2017:
    if (year < 2017) {
      MsgCancelTextLast("Внимание!", "Вернуться", YearTextA);
      return false;
    }
    return true;
  case TYearGate::AskAbove2017:
    return year <= 2017 ||
           MsgOKCancelTextLast("Внимание!", "Продолжить", "Отменить", YearTextB) == mrOK;
  }
  return false;
}

bool TFormMain::ModalShow() {
  if (!YearGate())
    return false;
  // The window's own result is dropped: true means that it was shown, whichever way it was closed.
  UiModalShow(this);
  return true;
}

void TFormMain::BitBtnTitulClick() {
  TFormTitul form(Doc);
  form.CardEdit();
}

void TFormMain::BitBtnBookClick() { FormBookMake(Doc)->ExecuteShow(true, true, true); }

void TFormMain::BitBtnSpravClick() {
  TFormSprav form(Doc);
  form.CardEdit();
}

void TFormMain::BitBtnRashClick() {
  TRashUse *use = RashUseAcquire();
  // Declared before the form, so the release runs after the form is destroyed, and also when an
  // exception leaves the function; the form works with this card file until its end.
  struct TRelease {
    ~TRelease() { RashUseRelease(); }
  } release;
  use->FileNameSet(Doc.G.PathJob + "Rash.LXB");
  TFormRash form(Doc, use);
  form.ExecuteShow(true, true, true);
}

void TFormMain::BitBtnUbbItkiClick() {
  TFormUbbItki form(Doc);
  form.CardEdit();
}

void TFormMain::BitBtnRazdel4Click() { FormRaz4Make(Doc)->ExecuteShow(true, true, true); }

void TFormMain::BitBtnTorgClick() { FormTorgMake(Doc)->ExecuteShow(true, true, true); }

bool BookRun(const TBookEdition &Edition, kit::THost *Host, TDocValues &Values) {
  // Qt needs its application object before the first widget is made. The document below is
  // declared before the form, which keeps a reference to it, and so outlives it.
  UiAppEnsure();
  THeadVar &g = Host->Globals();
  TBookDoc doc{Edition, g, Host, Values, Values[dvName]};
  TFormMain form(doc);
  return form.ModalShow();
}

TKindTable BookKindTable() {
  return {.Lists = {{"SimpleBook13a", {"SimpleBook17a"}}, {"SimpleBook17a", {"SimpleBook13a"}}},
          .Pairs = {{.From = "SimpleBook13a", .To = "SimpleBook17a", .Work = TKindWork::KindOnly},
                    {.From = "SimpleBook17a", .To = "SimpleBook13a", .Work = TKindWork::KindOnly}}};
}

kit::THostEdition HostEditionOf(const TBookEdition &Edition, const kit::THostRules &Rules,
                                std::function<kit::THost &()> Host) {
  kit::THostEdition e{.Version = "20170530",
                      .LogPrefix = Edition.Module + ": ",
                      .PrintFile = "USN.rtf",
                      .Rules = Rules};
  // The register's system folders are kept, as every plug-in of the kit keeps them, and reach
  // the organisations module: handed on empty, they left the catalogue that the title page
  // opens without its address directory (fault mended).
  e.Window = [&Edition, Host](TLxBUse &, TDocValues &Values) {
    // Edition is held by reference and must live as long as the returned table. Host is held as a
    // copy and called when a window is opened, not while the table is built.
    return BookRun(Edition, &Host(), Values);
  };
  return e;
}

} // namespace usnbook
