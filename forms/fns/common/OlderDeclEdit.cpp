#include "forms/fns/common/OlderDeclEdit.h"

#include "forms/common/Host.h"
#include "forms/common/OrgChoice.h"
#include "forms/common/Stamps.h"
#include "forms/fns/common/ListWait.h"
#include "framework/modules/DllOrgs07a.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxForm.h"
#include "framework/ui/LxText.h"
#include "platform/ui/UiText.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace fns {

TEFColLi_D060::TEFColLi_D060(QWidget *Panel, TD060Form &Owner)
    : kit::TEFColLi_Rows(Panel), OwnerForm(Owner) {
  OnEditBegun = [this] { OwnerForm.EditBegun(); };
  OnEditEnded = [this] { OwnerForm.EditEnded(); };
}

void RowsReload(kit::TEFColLi_Rows &List, const kit::TListRows &Rows, TLxBInfo &Record) {
  ListWaitShow(List);
  List.UpdateBegin();
  List.RowInfosClear();
  List.Clear();
  List.ColumnsDefine();
  List.UpdateEnd();
  List.Load(Rows, Record);
}

TOlderDeclEdit::TOlderDeclEdit(kit::THost &Host, TD060Use &Use, TDocValues &Values,
                               kit::TOrgCounter Counter, const TOlderDeclRules &Rules,
                               QWidget *Owner)
    : TTaxDeclEdit(Owner), Host(Host), Use(Use), Values(Values), Rules(Rules),
      Firm(std::make_unique<kit::TOrgChoice>(Host.Globals().FileFirmLxB, Counter, Values[dvFirm])) {
  FrameBuild(Values[dvName], 600, 480);
  setMinimumSize(600, 400);
  // The hint shows as a tool tip and on the status line.
  HintSet(PageControl1, "Декларируемая информация");
  connect(PageControl1, &QTabWidget::currentChanged, this,
          [this](int Page) { PageFirstLine(Page); });
  FIdTimer.setInterval(500);
  connect(&FIdTimer, &QTimer::timeout, this, [this] {
    if (OnIdTick)
      OnIdTick();
  });
}

TOlderDeclEdit::~TOlderDeclEdit() = default;

QWidget *TOlderDeclEdit::ListPageAdd(const char *Name, const std::string &Caption, bool WithFirm) {
  QWidget *page = PageAdd(Name, Caption);
  auto *layout = new QVBoxLayout(page);
  if (WithFirm) {
    auto *strip = new QHBoxLayout;
    layout->addLayout(strip);
    const kit::TOrgBar bar = kit::OrgBarMake(page, strip, "Организаци&я");
    BitBtnFirm = bar.Choose;
    EditFirm = bar.Edit;
    // The organisation's name is shown, never typed: grey like a button.
    EditColourSet(EditFirm, TLxFieldColour::ButtonFace);
    BitBtnFirmClear = bar.Clear;
    connect(BitBtnFirm, &QPushButton::clicked, this, [this] { FirmChoose(); });
    connect(BitBtnFirmClear, &QPushButton::clicked, this, [this] { FirmClear(); });
  }
  auto *panel = new QWidget(page);
  panel->setObjectName(QString::fromLatin1(Name) + QStringLiteral("Panel"));
  layout->addWidget(panel, 1);
  return panel;
}

void TOlderDeclEdit::BarMake(const std::function<void(QBoxLayout &Bar)> &Extra) {
  const bool ExtraAfterFile = Rules.ExtraAfterFile;
  BitBtnRtf = LxButtonAdd(this, BottomBar, "BitBtnRtf", "Доку&мент", "Просмотр и печать документа");
  BitBtnRtf->setEnabled(bool(OnDocument));
  connect(BitBtnRtf, &QPushButton::clicked, this, [this] {
    if (OnDocument)
      OnDocument();
  });
  if (Extra && !ExtraAfterFile)
    Extra(*BottomBar);
  BitBtnFile = DeclBarMake(BottomBar, [this] {
    if (OnFile)
      FileRun(OnFile);
  });
  BitBtnFile->setEnabled(bool(OnFile));
  if (Extra && ExtraAfterFile) {
    auto *extra = new QHBoxLayout;
    extra->setContentsMargins(0, 0, 0, 0);
    Extra(*extra);
    BottomBar->insertLayout(BottomBar->indexOf(BitBtnFile) + 1, extra);
    // Tab goes along the bar as its buttons stand: from "Ф&айл" through these to "Сохранить".
    QWidget *before = BitBtnFile;
    for (int i = 0; i < extra->count(); ++i)
      if (QWidget *button = extra->itemAt(i)->widget()) {
        QWidget::setTabOrder(before, button);
        before = button;
      }
    QWidget::setTabOrder(before, BitBtnOK);
  }
}

void TOlderDeclEdit::EditBegun() {
  ModifiedSet();
  FEditGoing = true;
}

void TOlderDeclEdit::EditEnded() { FEditGoing = false; }

void TOlderDeclEdit::keyPressEvent(QKeyEvent *Event) {
  // While a value is edited, Esc belongs to its editor; the window's own close still closes.
  if (FEditGoing && Event->key() == Qt::Key_Escape) {
    Event->accept();
    return;
  }
  TTaxDeclEdit::keyPressEvent(Event);
}

void TOlderDeclEdit::done(int Result) {
  TTaxDeclEdit::done(Result);
  if (!isVisible())
    FIdTimer.stop();
}

void TOlderDeclEdit::FirmFill(bool Overwrite) {
  TDllOrgs07a *orgs = Host.Orgs07a();
  const std::string ref = Firm->Ref(), code = Firm->Code();
  if (code.empty())
    orgs = nullptr;
  std::string group, name;
  if (orgs && !orgs->FindNamesOfCard(ref, group, name, 1024))
    name.clear();
  if (EditFirm)
    EditFirm->setText(CpToQt(name));
  if (!Sender)
    return;
  const auto ask = [&](TOrgs07aGetter Get) {
    std::string value;
    if (orgs && Get)
      (orgs->*Get)(code, value);
    return value;
  };
  const bool agent = !ask(FirmTable.AgentProbe).empty();
  // A card without an answer to its type is neither, where an empty answer would read as 0: with
  // the organisations module gone, the card missing or its type never set, filling it as an
  // organisation would turn a person's declaration into an organisation's. Its type rows stay as
  // they are.
  std::string typeText;
  int type = -1;
  if (orgs && orgs->FindTypeOfCard(ref, typeText) && !typeText.empty())
    type = !Rules.FirmTypeExact ? IntOfStr(typeText)
           : typeText == "0"    ? 0
           : typeText == "1"    ? 1
                                : -1;
  LoadingBegin();
  for (const TFirmRow &r : FirmTable.Rows) {
    bool applies = false;
    switch (r.When) {
    case TFirmWhen::Always:
    case TFirmWhen::Answered:
      applies = true;
      break;
    case TFirmWhen::Organisation:
      applies = type == 0;
      break;
    case TFirmWhen::Person:
      applies = type == 1;
      break;
    case TFirmWhen::Agent:
      applies = agent;
      break;
    case TFirmWhen::NoAgent:
      applies = !agent;
      break;
    case TFirmWhen::NoAgentClear:
      applies = !agent && Overwrite;
      break;
    }
    if (!applies)
      continue;
    const std::string value = r.Get ? ask(r.Get) : std::string(r.Constant);
    if (r.When == TFirmWhen::Answered && value.empty())
      continue;
    kit::TEFColLi_Rows &list = r.List ? *r.List : *Sender;
    if (Overwrite || list.Value(r.Row).empty())
      list.RowSet(r.Row, value);
  }
  LoadingEnd();
}

void TOlderDeclEdit::FileIdSet(kit::TEFColLi_Rows &Desc, int Row,
                               const kit::TEFColLi_Rows &Sender) {
  const auto starred = [](const std::string &Text, size_t Width) {
    return (Text + std::string(Width, '*')).substr(0, Width);
  };
  Desc.CellSet(3, Row, starred(Sender.Value(7), 12) + starred(Sender.Value(8), 9) + StampNow());
  if (Desc.RowSelected() == Row)
    Desc.SelectionChangeCall();
}

void TOlderDeclEdit::PageFirstLine(int Page) {
  if (Page < 0 || size_t(Page) >= PageLists.size() || !PageLists[size_t(Page)])
    return;
  PageLists[size_t(Page)]->LineSelectInRange(0);
  PageLists[size_t(Page)]->SelectionChangeCall();
}

void TOlderDeclEdit::FirmChoose() {
  if (Rules.FirmRefreshAsked) {
    switch (Firm->ChooseRefresh(Host.OrgsChooser())) {
    case kit::TOrgRefresh::None:
      return;
    case kit::TOrgRefresh::Full:
      FirmFill(true);
      break;
    case kit::TOrgRefresh::Partial:
      FirmFill(false);
      break;
    }
  } else if (Firm->Choose(Host.OrgsChooser()) == kit::TOrgChosen::None)
    // Cancelled, or the busy counters could not be moved: the organisation stays (decision 13).
    return;
  else
    FirmFill(true);
  // Another organisation is an edit: closing unsaved asks, instead of dropping it silently.
  ModifiedForce();
}

void TOlderDeclEdit::FirmClear() {
  if (!Firm->Clear())
    return;
  FirmFill(false);
  // As a choice: closing unsaved asks.
  ModifiedForce();
}

bool TOlderDeclEdit::Run(std::optional<bool> FillAll) {
  bool isNew = false;
  if (!TaxDeclRead(Use, isNew))
    return false;
  TLxBase &record = *Use.MainRecord;
  LoadingBegin();
  if (OnListsLoad)
    OnListsLoad(record);
  LoadingEnd();
  FirmFill(FillAll.value_or(isNew));
  LoadingBegin();
  if (OnValuesIn)
    OnValuesIn(Values);
  LoadingEnd();
  OnSave = [this, &record] {
    if (OnListsSave)
      OnListsSave(record);
    if (!Use.MainSave())
      return false;
    Values[dvFirm] = Firm->Ref();
    if (OnValuesOut)
      OnValuesOut(Values);
    return true;
  };
  const std::function<void()> first = OnFirstActivate;
  OnFirstActivate = [this, first] {
    // Every list's notes show its selected row before the sender tab opens on its first one.
    for (int page : this->Rules.ActivateOrder)
      if (page >= 0 && size_t(page) < PageLists.size() && PageLists[size_t(page)])
        PageLists[size_t(page)]->SelectionChangeCall();
    if (first)
      first();
    PageFirstLine(PageControl1->currentIndex());
    PageControl1->setFocus();
    FIdTimer.start();
  };
  if (Rules.Maximised)
    // Asked for before the modal run: shown earlier, the window would not be the modal one.
    setWindowState(windowState() | Qt::WindowMaximized);
  const bool saved = EditRun(*Firm);
  FIdTimer.stop();
  return saved;
}

} // namespace fns
