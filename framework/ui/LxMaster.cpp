#include "framework/ui/LxMaster.h"

#include "framework/ui/LxPictures.h"
#include "platform/ui/UiText.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <utility>

TLxMasterColLi::TLxMasterColLi(QWidget *Panel, TLxMaster *Master_)
    : TLxColLi(Panel), Master(Master_) {}

void TLxMasterColLi::CellTextGet(int Col, int Row, std::string &Text, const std::string &Default) {
  TLxColLi::CellTextGet(Col, Row, Text, Default);
  Master->CellTextCall(Col, Row, Text);
}

void TLxMasterColLi::ListBoxKeyDown(int &Key, Qt::KeyboardModifiers Shift) {
  TLxColLi::ListBoxKeyDown(Key, Shift);
  Master->KeyDownCall(Key, Shift);
}

TLxMaster::TLxMaster(QWidget *Panel) {
  const QString name = Panel->objectName();
  PanelMain = new QFrame(Panel);
  PanelMain->setObjectName(name + QStringLiteral("LxMasterPanelMain"));
  PanelMain->setFrameShape(QFrame::NoFrame);
  PanelButton = new QFrame(Panel);
  PanelButton->setObjectName(name + QStringLiteral("LxMasterPanelButton"));
  PanelButton->setFrameShape(QFrame::NoFrame);
  PanelButton->setFixedWidth(108);
  auto *lay = new QHBoxLayout(Panel);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(0);
  lay->addWidget(PanelMain, 1);
  lay->addWidget(PanelButton);
  // The list is made before the buttons, so Tab, which follows the order the controls were
  // made in, visits the list first and then Add, Edit and Delete. Made after them, with only
  // Add moved behind it, the list came after Edit and Delete.
  ColLi = new TLxMasterColLi(PanelMain, this);

  struct TButton {
    QPushButton *&Button;
    const char *Suffix;
    std::string Caption;
    int Top;
    void (TLxMaster::*Call)();
  };
  const TButton buttons[] = {
      {BitBtnAdd, "LxMasterBitBtnAdd", "Добавить", 4, &TLxMaster::AddCall},
      {BitBtnEdit, "LxMasterBitBtnEdit", "Исправить", 32, &TLxMaster::EditCall},
      {BitBtnDel, "LxMasterBitBtnDel", "Удалить", 60, &TLxMaster::DeleteCall},
  };
  // None of them is a default button: in a dialog Qt would make the first the default, and
  // Enter in the list or in any field of an editor without a default of its own added a line.
  for (const TButton &b : buttons) {
    const std::string buttonName = QtToCp(name) + b.Suffix;
    b.Button = LxButtonMake(PanelButton, buttonName.c_str(), b.Caption, b.Caption);
    b.Button->setGeometry(4, b.Top, 100, 25);
    QObject::connect(b.Button, &QPushButton::clicked, b.Button,
                     [this, call = b.Call] { (this->*call)(); });
  }

  ColLi->UpdateBegin();
  FillCall();
  ColLi->UpdateEnd();
  ColLi->HeaderDown->hide();
  ColLi->HeaderDown->setEnabled(false);
  ColLi->SelectionUpdate();
}

TLxMaster::~TLxMaster() {
  delete ColLi;
  delete PanelButton.data();
  delete PanelMain.data();
}

void TLxMaster::AddCall() {
  if (OnAdd)
    OnAdd(this);
}

void TLxMaster::EditCall() {
  if (OnEdit)
    OnEdit(this);
}

void TLxMaster::DeleteCall() {
  if (OnDelete)
    OnDelete(this);
}

void TLxMaster::FillCall() {
  if (OnFill) {
    OnFill(this, ColLi);
    return;
  }
  TLxColLi &c = *ColLi;
  c.TextShow("Ожидайте...");
  c.ColumnsSet({
      {.Width = 16, .Storage = TLxStorage::Hooked, .CellImage = 2},
      {.WidthKind = TLxWidthKind::Weight,
       .Width = 100,
       .SortMode = TLxSortMode::AscendingOrOff,
       .SortOrder = TLxSortOrder::Ascending,
       .HeaderAlign = TLxAlign::Center,
       .Storage = TLxStorage::Shown},
      {.Width = 10},
  });
}

void TLxMaster::Fill() { FillCall(); }

void TLxMaster::CellTextCall(int Col, int Row, std::string &Text) {
  if (OnCellText)
    OnCellText(this, ColLi, Col, Row, Text);
}

void TLxMaster::KeyDownCall(int &Key, Qt::KeyboardModifiers Shift) {
  if (!OnKeyDown)
    return;
  switch (OnKeyDown(this, Key, Shift)) {
  case 1:
    AddCall();
    break;
  case 2:
    EditCall();
    break;
  case 3:
    DeleteCall();
    break;
  default:
    break;
  }
}

void MasterButtonsUpdate(TLxMaster &Master) {
  const bool selected = Master.ColLi->RowSelected() >= 0;
  Master.BitBtnAdd->setEnabled(true);
  Master.BitBtnEdit->setEnabled(selected);
  Master.BitBtnDel->setEnabled(selected);
}

void MasterButtonPicturesSet(TLxMaster &Master) {
  MasterButtonPicturesSet(Master.BitBtnAdd, Master.BitBtnEdit, Master.BitBtnDel);
}

void MasterButtonPicturesSet(QPushButton *Add, QPushButton *Edit, QPushButton *Del) {
  for (const auto &[button, picture] : {std::pair{Add, QStyle::SP_FileDialogNewFolder},
                                        {Edit, QStyle::SP_FileDialogDetailedView},
                                        {Del, QStyle::SP_TrashIcon}})
    button->setIcon(LxStandardIcon(button->style(), picture));
}

void MasterPicturesSet(TLxMaster &Master) {
  LxCardPicturesFill(*Master.ColLi);
  MasterButtonPicturesSet(Master);
}

void MasterKeysBindIdleWithMouseButton(TLxMaster &Master) {
  MasterKeysBind(Master);
  Master.OnKeyDown = [keys = Master.OnKeyDown](TLxMaster *Sender, int &Key,
                                               Qt::KeyboardModifiers Shift) {
    return QGuiApplication::mouseButtons() != Qt::NoButton ? 0 : keys(Sender, Key, Shift);
  };
}

void MasterKeysBind(TLxMaster &Master) {
  Master.OnKeyDown = [](TLxMaster *, int &Key, Qt::KeyboardModifiers Shift) {
    // Only Shift, Ctrl and Alt make it another key: the keypad's Ins and Del come marked as
    // the keypad's and are the same keys.
    if ((Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::NoModifier)
      return 0;
    const int action = Key == Qt::Key_Insert   ? 1
                       : Key == Qt::Key_Space  ? 2
                       : Key == Qt::Key_Delete ? 3
                                               : 0;
    if (action != 0)
      Key = 0;
    return action;
  };
}
