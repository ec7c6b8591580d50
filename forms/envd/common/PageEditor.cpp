/*
 * Makes the controls of a page editor and handles what they do in common. TPageGrid creates each
 * control on the form and puts it into the grid; CommonBind then connects them, so the activity
 * box and the buttons must exist before it is called. FAddress holds the address, and the address
 * field is only a display of it.
 */
#include "forms/envd/common/PageEditor.h"
#include "forms/envd/common/LineDialog.h"

#include "framework/storage/D060Cnst.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace envd {

QLabel *TPageGrid::Label(const std::string &Text, int Row, int Col, int Span) const {
  auto *l = new QLabel(CpToQt(Text), Form);
  l->setWordWrap(true);
  Grid->addWidget(l, Row, Col, 1, Span);
  return l;
}

QLineEdit *TPageGrid::Edit(const char *Name, int Row, int Col, TLxKeyFilter Keys) const {
  auto *e = new QLineEdit(Form);
  e->setObjectName(QString::fromLatin1(Name));
  if (Upper)
    EditUpperCaseSet(e);
  EditKeyPressSet(e, std::move(Keys));
  Grid->addWidget(e, Row, Col);
  return e;
}

QPushButton *TPageGrid::Button(const char *Name, const char *Caption, int Row, int Col) const {
  QPushButton *b = LxButtonMake(Form, Name, Caption, "");
  // Dialog buttons are auto-default in Qt, so Enter in a field could press one; this turns that
  // off.
  b->setAutoDefault(false);
  Grid->addWidget(b, Row, Col);
  return b;
}

QComboBox *TPageGrid::Activities(int Row, int Col) const {
  auto *c = new QComboBox(Form);
  c->setObjectName(QStringLiteral("ComboBoxR2s010k3"));
  for (int i = 1; i <= D060ActivityCount; ++i)
    c->addItem(CpToQt(StrPadLeft(StrOfInt(i), '0', 2)));
  // Adding the first item to an empty box selects it, so the choice is taken back and the page
  // starts without a code. Items stand in code order, so the index is the code less one.
  c->setCurrentIndex(-1);
  Grid->addWidget(c, Row, Col);
  return c;
}

QComboBox *TPageGrid::Places(int Row, int Col) const {
  auto *c = new QComboBox(Form);
  c->setObjectName(QStringLiteral("ComboBoxR2s030k3"));
  // Editable, so that a code not in the list can be typed.
  c->setEditable(true);
  Grid->addWidget(c, Row, Col);
  return c;
}

TPageEditor::TPageEditor(QWidget *Owner) : TLxFormMain(Owner) {}

// The yield table is shared, so the year set last, by whichever editor, decides the yield of code
// 20 for all of them.
void TPageEditor::YearSet(const std::string &Year) {
  FYear = Year;
  BaseYieldYearSet(Year);
}

void TPageEditor::PeriodSet(const std::string &Period) { FQuarter = QuarterOfPeriod(Period); }

bool TPageEditor::Execute() { return UiModalShow(this) == mrOK; }

void TPageEditor::AddressButtonsMake(const TPageGrid &Grid, int Row, int Col) {
  ButtonARus = Grid.Button("ButtonARus", "&2. Адрес в России", Row, Col);
  BitBtnARusClear = Grid.Button("BitBtnARusClear", "X", Row, Col + 1);
  HintSet(BitBtnARusClear, "Очистить поля адреса");
}

void TPageEditor::CommonBind() {
  // The signal also comes when code changes the index, not only the user. The height is fitted
  // after ActivityChange so that it is measured with the new texts.
  connect(ComboBoxR2s010k3, &QComboBox::currentIndexChanged, this, [this] {
    ActivityChange();
    // The activity's name and indicator read whole, the longest over three lines.
    WrappedHeightFit(this);
  });
  connect(BitBtnCalc, &QPushButton::clicked, this, [this] { CalcClick(); });
  connect(ButtonARus, &QPushButton::clicked, this, [this] { AddressClick(); });
  connect(BitBtnARusClear, &QPushButton::clicked, this, [this] { AddressClear(); });
}

void TPageEditor::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  // The first showing only: coming back from the address directory must leave the focus where
  // its button puts it (OKTMO) and line 040 as the user left it.
  if (FShown)
    return;
  FShown = true;
  // Centred on the screen, not over the declaration that owns it.
  ActivityChange();
  // Fitted before centring, because growing afterwards would push the window off the centre.
  WrappedHeightFit(this);
  UiScreenCentre(this);
  ComboBoxR2s010k3->setFocus();
}

void TPageEditor::AddressClick() {
  // With no handler set, or when it answers false, the address field and the focus stay as they
  // are.
  if (OnAddress && OnAddress(FAddress)) {
    AddressShow();
    ComboBoxR2s030k3->setFocus();
  }
}

void TPageEditor::AddressClear() {
  // The codes of country, region, district, city, settlement and street stay.
  for (int i : {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 18, 19, 20})
    FAddress[size_t(i)].clear();
  AddressShow();
  ButtonARus->setFocus();
}

// Called after each change of FAddress here, as the field does not follow it by itself.
void TPageEditor::AddressShow() { TextSet(EditARus, AddressLine(FAddress)); }

} // namespace envd
