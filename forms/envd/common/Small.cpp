/*
 * Runs the dialog for one Section 1 line and the list commands that use it. A command fills the
 * dialog from a stored row, shows it modally and writes the texts back only when it closes with
 * mrOK. The edition chosen by the caller decides the captions, the look and whether the code is
 * checked. Section1Put replaces the whole list without the dialog.
 */
#include "forms/envd/common/Small.h"
#include "forms/envd/common/LineDialog.h"

#include "forms/common/RowStore.h"

#include "framework/storage/LxStr.h"
#include "framework/ui/LxKeys.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiModal.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace envd {

const TSmallEdition SmallOktmo = {.Code = "Код ОКТМО",
                                  .Check = true,
                                  .Upper = true,
                                  .SumButton = false,
                                  .BarHints = true,
                                  .Heads = true};
// The 2012 and 2013 dialog has its two lines only, with no header row over them.
const TSmallEdition SmallOf2013 = {.Code = "Код ОКАТО",
                                   .Check = false,
                                   .Upper = false,
                                   .SumButton = true,
                                   .BarHints = false,
                                   .Heads = false};

// The edition is kept by reference, so it must outlive the dialog; the two constants above do.
TFormSmall::TFormSmall(QWidget *Owner, const TSmallEdition &EditionOf)
    : TLxFormMain(Owner), Edition(EditionOf) {
  QGridLayout *grid = LineDialogFrame(this, "FormSmall", "Раздел 1", [this] { return Validate(); },
                                      {.Heads = Edition.Heads});
  auto *code = new QLabel(CpToQt(Edition.Code), this);
  code->setObjectName(QStringLiteral("LabelR1s020k3"));
  grid->addWidget(code, 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("020"), this), 1, 1);
  ComboBoxR1s020k3 = new QComboBox(this);
  ComboBoxR1s020k3->setObjectName(QStringLiteral("ComboBoxR1s020k3"));
  ComboBoxR1s020k3->setEditable(true);
  // Room for an eleven-digit code, as its list column has, however narrow the dialog's captions.
  ComboBoxR1s020k3->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ComboBoxR1s020k3->setMinimumContentsLength(11);
  grid->addWidget(ComboBoxR1s020k3, 1, 2);
  grid->addWidget(new QLabel(CpToQt("Сумма"), this), 2, 0);
  if (Edition.SumButton) {
    auto *button = new QPushButton(QStringLiteral("030"), this);
    button->setObjectName(QStringLiteral("ButtonR1s030k2"));
    // Without this, a Qt push button in a dialog may become the default one and react to Enter.
    button->setAutoDefault(false);
    grid->addWidget(button, 2, 1);
  } else {
    grid->addWidget(new QLabel(QStringLiteral("030"), this), 2, 1);
  }
  EditR1s030k3 = new QLineEdit(this);
  EditR1s030k3->setObjectName(QStringLiteral("EditR1s030k3"));
  if (Edition.Upper)
    EditUpperCaseSet(EditR1s030k3);
  grid->addWidget(EditR1s030k3, 2, 2);
  LineDialogBarLast(this);
  if (!Edition.BarHints)
    LineDialogBarUnhinted(this);
}

void TFormSmall::LineSet(const TSection1Line &L) {
  ComboTextSet(ComboBoxR1s020k3, L.Oktmo);
  TextSet(EditR1s030k3, L.Sum);
}

// The texts as typed: the list's load trims them, the check counts what was typed.
TSection1Line TFormSmall::Line() const {
  return {QtToCp(ComboBoxR1s020k3->currentText()), TextOf(EditR1s030k3)};
}

// The controls outlive the modal run, so callers read Line() after this has returned.
bool TFormSmall::Execute() { return UiModalShow(this) == mrOK; }

// Centred on the screen at the size it shows in, not over the declaration that owns it.
void TFormSmall::showEvent(QShowEvent *Event) {
  TLxFormMain::showEvent(Event);
  UiScreenCentre(this);
}

// False keeps the user in the dialog with the focus on the code. A missing code cannot be
// overridden, a code of unusual length can; the sum is not examined.
bool TFormSmall::Validate() {
  if (!Edition.Check)
    return true;
  const std::string oktmo = Line().Oktmo;
  if (oktmo.empty()) {
    MsgOKTextLast("Внимание!", "Вернуться", "\rНе указан \"Код ОКТМО\"\r");
    ComboBoxR1s020k3->setFocus();
    return false;
  }
  // The question is asked only for a wrong length: nine characters bring it up, eight do not. mrOK
  // stands for "Вернуться" here, so it means going back, and the other answer falls through to
  // true.
  if (oktmo.size() != 8 && oktmo.size() != 11 &&
      MsgOKCancelTextLast("Внимание!", "Вернуться", "Оставить так",
                          "\r\"Код ОКТМО\" должен состоять из 8 или 11 знаков,\rа указано: \"" +
                              oktmo + "\"!\r") == mrOK) {
    ComboBoxR1s020k3->setFocus();
    return false;
  }
  return true;
}

namespace {

TSection1Line RowLine(const TRowStore &Rows, int Row) {
  return {Rows.Value(Row, "П1_020"), Rows.Value(Row, "П1_030")};
}

} // namespace

// A negative Selected means that no row is selected, and the dialog then starts empty. Cancelling
// leaves the store untouched.
bool Section1RowAdd(QWidget *Owner, const TSmallEdition &Edition, TRowStore &Rows, int Selected) {
  TFormSmall d(Owner, Edition);
  if (Selected >= 0)
    d.LineSet(RowLine(Rows, Selected));
  if (!d.Execute())
    return false;
  // Values go in by position, so code and sum must keep the column order "П1_020", "П1_030" that
  // RowLine reads by name.
  Rows.Add({d.Line().Oktmo, d.Line().Sum});
  return true;
}

// Editing needs a selected row; the row keeps its place because it is replaced, not deleted and
// added.
bool Section1RowEdit(QWidget *Owner, const TSmallEdition &Edition, TRowStore &Rows, int Selected) {
  if (Selected < 0)
    return false;
  TFormSmall d(Owner, Edition);
  d.LineSet(RowLine(Rows, Selected));
  if (!d.Execute())
    return false;
  Rows.Replace(Selected, {d.Line().Oktmo, d.Line().Sum});
  return true;
}

bool Section1RowDelete(TRowStore &Rows, int Selected) {
  // The selection is tested first, so the user is not asked about deleting when there is nothing
  // to delete.
  if (Selected < 0 || !RowDeleteAsked())
    return false;
  Rows.Delete(Selected);
  return true;
}

std::vector<TSection1Line> Section1Lines(const TRowStore &Rows) {
  std::vector<TSection1Line> lines;
  for (int row = 0; row < Rows.Count(); ++row)
    lines.push_back(RowLine(Rows, row));
  return lines;
}

bool Section1Put(TRowStore &Rows, const std::vector<TSection1Line> &Lines) {
  // The comparison goes by order too: rows A, B against lines B, A count as a change. Equal lists
  // leave the store untouched, so the caller can tell a real change from a repeated computation.
  if (Lines == Section1Lines(Rows))
    return false;
  std::vector<TRowStore::TRow> rows;
  for (const TSection1Line &l : Lines)
    rows.push_back({l.Oktmo, l.Sum});
  // Old rows must go first, since Append adds to what is there. Empty Lines over a filled store
  // therefore empty it and give true.
  Rows.Clear();
  Rows.Append(rows);
  return true;
}

} // namespace envd
