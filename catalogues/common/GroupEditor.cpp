#include "catalogues/common/GroupEditor.h"

#include "catalogues/common/CatPictures.h"
#include "catalogues/common/Groups.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

const std::string CR = "\r";
const std::string Q = "\"";

} // namespace

TFormMainJob::TFormMainJob(QWidget *Owner) : TLxFormMain(Owner) {}

TFormMainJob::~TFormMainJob() { delete Panel; }

void TFormMainJob::DesignSizeSet(int Width, int Height) {
  FDesignWidth = Width;
  FDesignHeight = Height;
  resize(Width, Height);
  setMinimumSize(Width, Height);
}

void TFormMainJob::DesignSizeFit() {
  if (!layout())
    return;
  // Grows past the design size only where the fields and captions would not fit in it (a
  // loaded card names its numbering): at the design size they would be cut or overlap.
  layout()->activate();
  const QSize need = QSize(FDesignWidth, FDesignHeight).expandedTo(layout()->totalMinimumSize());
  setMinimumSize(need);
  if (width() < need.width() || height() < need.height())
    resize(size().expandedTo(need));
}

void TFormMainJob::showEvent(QShowEvent *event) {
  DesignSizeFit();
  TLxFormMain::showEvent(event);
}

// A window this one opened (a box, a chooser, a plug-in's window) has closed and this one takes
// the keys again: its activation steps run then, before the step that opened that window goes
// on, so that step's own focus still wins.
bool TFormMainJob::event(QEvent *event) {
  const bool done = TLxFormMain::event(event);
  if (event->type() == QEvent::WindowUnblocked && isVisible())
    FormActivate();
  return done;
}

void TFormMainJob::StoreSet(TLxBUseIt *Use) {
  Store = Use;
  if (Panel)
    Panel->Store = Use;
}

void TFormMainJob::PanelCreate(QWidget *Host, QWidget *TabAfter) {
  Panel = new TGrpPanel(Host);
  if (TabAfter)
    Panel->TabOrderAfter(TabAfter);
  Panel->Store = Store;
  TLxImageList &images = Panel->List->Images;
  images.Head.Next = images.ImageAdd(
      0, CatPictureMake(TCatPicture::SortAsc), true, CatTransparentColor,
      images.ImageAdd(1, CatPictureMake(TCatPicture::SortDesc), true, CatTransparentColor,
                      images.ImageAdd(2, CatPictureMake(TCatPicture::Group), true,
                                      CatTransparentColor, nullptr)));
  Panel->BitBtnAdd->setIcon(CatIconMake(TCatPicture::Add));
  Panel->BitBtnDel->setIcon(CatIconMake(TCatPicture::Del));
}

void TFormMainJob::PanelDownCreate(const std::string &OKHint, const std::string &CancelHint) {
  PanelDown = new QFrame(this);
  PanelDown->setObjectName(QStringLiteral("PanelDown"));
  BitBtnOK = new QPushButton(CpToQt("Сохранить"), PanelDown);
  BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
  HintSet(BitBtnOK, OKHint);
  BitBtnOK->setDefault(true);
  BitBtnCancel = new QPushButton(CpToQt("Отменить"), PanelDown);
  BitBtnCancel->setObjectName(QStringLiteral("BitBtnCancel"));
  BitBtnCancel->setAutoDefault(false);
  // Enter on a focused Отменить cancels: handed to the default Сохранить, it saved the item.
  LxButtonTakesEnter(BitBtnCancel);
  HintSet(BitBtnCancel, CancelHint);
  EditClaim = new QLineEdit(PanelDown);
  EditClaim->setObjectName(QStringLiteral("EditClaim"));
  EditClaim->setFixedWidth(60);
  // Every card editor built on this one (the kinds card too) keeps the claim box with its hint.
  HintSet(EditClaim, "Счетчик востребованности");
  auto *down = new QHBoxLayout(PanelDown);
  down->setContentsMargins(4, 4, 4, 4);
  down->addWidget(BitBtnOK);
  down->addWidget(BitBtnCancel);
  down->addStretch(1);
  down->addWidget(EditClaim);
  connect(BitBtnOK, &QPushButton::clicked, this, [this] { BitBtnOKClick(); });
  connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TFormMainJob::BitBtnOKClick() {
  if (Check())
    done(mrOK);
}

TFormMainGrp::TFormMainGrp(QWidget *Owner) : TFormMainJob(Owner) {
  setObjectName(QStringLiteral("FormMainGrp"));
  resize(480, 360);

  PanelMain = new QFrame(this);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  HintSet(PanelMain, "Основная информация о группе");
  LabelName = new QLabel(CpToQt("Наименование"), PanelMain);
  LabelName->setObjectName(QStringLiteral("LabelName"));
  EditName = new QLineEdit(PanelMain);
  EditName->setObjectName(QStringLiteral("EditName"));
  HintSet(EditName, "Наименование группы");
  LabelName->setBuddy(EditName);
  auto *main = new QHBoxLayout(PanelMain);
  main->setContentsMargins(8, 8, 8, 8);
  main->addWidget(LabelName);
  main->addWidget(EditName, 1);

  PanelGroup = new QFrame(this);
  PanelGroup->setObjectName(QStringLiteral("PanelGroup"));
  HintSet(PanelGroup, "Список старших групп, в состав которых входит данная группа");

  PanelDownCreate("Завершить и сохранить все изменения", "Завершить с отменой всех изменений");

  auto *lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addWidget(PanelMain);
  lay->addWidget(PanelGroup, 1);
  lay->addWidget(PanelDown);

  PanelCreate(PanelGroup, EditName);
}

void TFormMainGrp::showEvent(QShowEvent *event) {
  TFormMainJob::showEvent(event);
  // Neither the group nor a group inside it may become its parent: either would make a loop
  // that hangs below no root, and the groups in it would vanish from every list.
  Panel->OwnGroup = Code;
  FormActivate();
}

// Also after each box: the focus does not stay on the button that opened it, where Enter would
// run that button again instead of the default Сохранить.
void TFormMainGrp::FormActivate() { EditName->setFocus(); }

bool TFormMainGrp::Check() {
  const std::string name = StrTrim(QtToCp(EditName->text()));
  EditName->setText(CpToQt(name));
  const std::string genitive = Store ? Store->WordFormGetCall(KindGroup, 1) : "группы";
  if (name.empty()) {
    MsgOK("Внимание!",
          CR + "Не указано наименование " + genitive + "!" + CR + CR +
              "Наименование должно быть указано обязательно." + CR,
          "Вернуться");
    EditName->setFocus();
    return false;
  }
  std::string code;
  if (Store && Store->CodeOfValueDefFindCall(KindGroup, "Н", name, "", code) && code != Code) {
    MsgOK("Внимание!",
          CR + StrFirstUpper(Store->WordFormGetCall(KindGroup, 0)) + " с наименованием" + CR + Q +
              name + Q + CR + "уже существует!" + CR + CR + "Измените наименование " + genitive +
              "." + CR,
          "Вернуться");
    EditName->setFocus();
    return false;
  }
  return true;
}
