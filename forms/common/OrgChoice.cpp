/*
 * Keeps one count on an organisation's card in step with the reference a document holds. Hold
 * raises the count, Release lowers it, and Move, reached from Choose and Clear, shifts it from the
 * old card to the new one; all of them write through Run. FOpen tells that the document is being
 * shown, FCounted that the current card carries its count. The helpers at the end build the window
 * line for the organisation.
 */
#include "forms/common/OrgChoice.h"

#include "framework/ui/LxForm.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"

#include <utility>

namespace kit {

namespace {

const char *const CardKind = "К";

} // namespace

TOrgChoice::TOrgChoice(std::string FirmFile, TOrgCounter Counter, std::string Ref)
    : FFirmFile(std::move(FirmFile)), FCounter(Counter), FRef(std::move(Ref)) {}

TOrgChoice::~TOrgChoice() { Release(); }

std::string TOrgChoice::Code() const { return StrLastItem(FRef); }

void TOrgChoice::Hold() {
  if (FOpen)
    return;
  FOpen = true;
  // FCounted stays false without an organisation or when the write fails; Release then lowers
  // nothing and Move names no old card.
  FCounted = !Code().empty() && Run("", Code());
}

void TOrgChoice::Release() {
  if (FCounted)
    Run(Code(), "");
  // Both flags drop whatever Run answered, so the destructor after an explicit Release does not
  // lower the count again.
  FOpen = FCounted = false;
}

TOrgChosen TOrgChoice::Choose(const TOrgChooser &Chooser) {
  std::string ref = FRef.empty() ? "\\ \\" : FRef;
  if (!Chooser || !Chooser("ТОЛМ-Справочник организаций", ref))
    return TOrgChosen::None;
  // Only the bare codes are compared: a reference to the same card by another path is kept as the
  // new text, and the counters are not touched.
  if (!Code().empty() && StrLastItem(ref) == Code()) {
    FRef = ref;
    return TOrgChosen::Same;
  }
  return Move(ref) ? TOrgChosen::Other : TOrgChosen::None;
}

TOrgRefresh TOrgChoice::ChooseRefresh(const TOrgChooser &Chooser) {
  switch (Choose(Chooser)) {
  case TOrgChosen::None:
    return TOrgRefresh::None;
  case TOrgChosen::Other:
    return TOrgRefresh::Full;
  case TOrgChosen::Same:
    break;
  }
  // An OK/Cancel box: "Обновить" answers 1, "Не обновлять" (and Esc) 2.
  return MsgOKCancelTextLast(
             "Внимание", "Обновить", "Не обновлять",
             "\rОбновить информацию об организации в документе?\r(Отсутствующая "
             "информация будет обновлена\rнезависимо от ответа на данный вопрос!)\r") == mrOK
             ? TOrgRefresh::Full
             : TOrgRefresh::Partial;
}

bool TOrgChoice::Clear() { return Move(""); }

bool TOrgChoice::Move(const std::string &NewRef) {
  const std::string code = StrLastItem(NewRef);
  // House decision 13: where the counters cannot be moved the document keeps its organisation.
  if (FOpen && !Run(FCounted ? Code() : "", code))
    return false;
  FRef = NewRef;
  FCounted = FOpen && !code.empty();
  return true;
}

bool TOrgChoice::Run(const std::string &OldCode, const std::string &NewCode) {
  // Claim gives claim 1 and busy 0, Busy gives 0 and 1. The old card gets the negated pair, the
  // new card the pair itself.
  const int32_t claim = FCounter == TOrgCounter::Claim ? 1 : 0, busy = 1 - claim;
  TLxBCnt count;
  count.ChangeAdd(FFirmFile, CardKind, OldCode, -claim, -busy);
  count.ChangeAdd(FFirmFile, CardKind, NewCode, claim, busy);
  return count.RunWhole();
}

TOrgBar OrgBarMake(QWidget *Parent, QBoxLayout *Layout, const std::string &Caption) {
  auto *line = new QHBoxLayout;
  Layout->addLayout(line);
  TOrgBar bar;
  bar.Choose = LxButtonAdd(Parent, line, "BitBtnFirm", Caption);
  bar.Edit = new QLineEdit(Parent);
  bar.Edit->setObjectName(QStringLiteral("EditFirm"));
  bar.Edit->setReadOnly(true);
  line->addWidget(bar.Edit);
  bar.Clear = ClearButtonAdd(Parent, line, "BitBtnFirmClear", {}, bar.Edit);
  return bar;
}

QPushButton *ClearButtonAdd(QWidget *Parent, QLayout *Layout, const char *Name,
                            const std::string &Hint, const QWidget *Beside) {
  QPushButton *clear = LxButtonAdd(Parent, Layout, Name, "", Hint);
  clear->setIcon(clear->style()->standardIcon(QStyle::SP_LineEditClearButton));
  // The size hint is used because the real height is not settled before the layout has run.
  const int side = Beside->sizeHint().height();
  clear->setFixedSize(side, side);
  return clear;
}

} // namespace kit
