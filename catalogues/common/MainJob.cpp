/*
 * Carries group memberships and the claim counter between an item's record and its editor, and
 * keeps the groups' counters in step. Opening lists the record's groups as rows; ClaimsBefore then
 * names them and marks them busy, and ClaimsAfter releases the marks and counts the memberships of
 * a saved item. Saving rewrites the memberships from the rows. Deleting an item queues its
 * memberships' release first and runs the counter afterwards.
 */
#include "catalogues/common/MainJob.h"

#include "catalogues/common/GroupEditor.h"
#include "catalogues/common/Groups.h"
#include "framework/storage/LxBCnt.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxStr.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QLineEdit>

namespace orgs {

namespace {

// Null for a null form, for a form of another type and for an editor without a panel, so callers
// need a single test.
TGrpPanel *PanelOf(TLxForm *Form) {
  auto *editor = dynamic_cast<TFormMainJob *>(Form);
  return editor ? editor->Panel : nullptr;
}

// An editor that shows the item's claim counter.
TFormMainJob *ClaimEditor(TLxForm *Form) {
  auto *editor = dynamic_cast<TFormMainJob *>(Form);
  return editor && editor->EditClaim ? editor : nullptr;
}

// Trimmed like ClaimShown, so that blanks around the number do not pass for a change by the user.
std::string ClaimText(const TFormMainJob &Editor) {
  return StrTrim(QtToCp(Editor.EditClaim->text()));
}

} // namespace

void TMainJobGrp::RecordNew(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordNew(Kind, Record, Form, Auto);
  // A new item starts as a member of the group that is current.
  Record.ItemAdd("П", CurrentGroup);
}

void TMainJobGrp::RecordToForm(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::RecordToForm(Kind, Record, Form, Auto);
  // The code stands in for the name until the claims before the editor read it.
  if (TGrpPanel *panel = PanelOf(Form))
    for (const TLxBInfoList &item : Record.Items())
      if (item.Name == "П")
        panel->RowAdd(item.Value, item.Value);
  if (TFormMainJob *editor = ClaimEditor(Form)) {
    editor->ClaimShown = StrTrim(Record.FieldGet(LxCardClaim, ""));
    editor->EditClaim->setText(CpToQt(editor->ClaimShown));
  }
}

void TMainJobGrp::FormToRecord(int32_t Kind, TLxBase &Record, TLxForm *Form, bool Auto) {
  TLxBVisItJobIt::FormToRecord(Kind, Record, Form, Auto);
  ClaimWrite(Record, Form);
  GroupsWrite(Record, Form);
}

void TMainJobGrp::ClaimWrite(TLxBase &Record, TLxForm *Form) {
  if (TFormMainJob *editor = ClaimEditor(Form)) {
    Record.FieldUnique(LxCardClaim);
    // Written only when the user changed the box: the claims that others made while the editor
    // was open would otherwise be lost under the value it opened with.
    if (ClaimText(*editor) != editor->ClaimShown)
      Record.FieldSet(LxCardClaim, ClaimText(*editor));
  }
}

void TMainJobGrp::GroupsWrite(TLxBase &Record, TLxForm *Form) {
  TGrpPanel *panel = PanelOf(Form);
  if (!panel)
    return;
  // The old memberships go first; otherwise removed groups would stay in the record and kept ones
  // would stand in it twice.
  Record.FieldLimit("П", 0);
  for (int row = 0; row < panel->RowCount(); ++row)
    if (const std::string code = panel->RowCode(row); !code.empty())
      Record.ItemAdd("П", code);
}

void TMainJobGrp::RecordDeleteBefore(int32_t /*Kind*/, TLxBase &Record, TLxBCnt *Counter) {
  if (!Counter)
    return;
  // One membership less for each group named in the record; the changes are only queued here and
  // run in RecordDeleteAfter.
  for (const TLxBInfoList &item : Record.Items())
    if (item.Name == "П")
      Counter->ChangeAdd(Use->FileName(), Use->CodeKeyGetCall(1), item.Value, -1, 0);
}

void TMainJobGrp::RecordDeleteAfter(int32_t /*Kind*/, TLxBase & /*Record*/, TLxBCnt *Counter) {
  if (Counter)
    Counter->Run();
}

void TMainJobGrp::ClaimsBefore(int32_t /*Kind*/, TLxForm *Form, TLxBCnt &CounterLater,
                               TLxBCnt &CounterNow, bool Auto, bool IsNew) {
  TGrpPanel *panel = PanelOf(Form);
  if (Auto || !panel || panel->RowCount() == 0)
    return;
  const std::string file = Use->FileName(), key = Use->CodeKeyGetCall(1);
  panel->List->UpdateBegin();
  for (int row = 0; row < panel->RowCount(); ++row) {
    const std::string code = panel->RowCode(row);
    std::string name;
    Use->CardValueDefGetCall(KindGroup, code, "Н", "", name);
    // Replaces the code that RecordToForm put in as a provisional name; the rows are sorted again
    // below because of this.
    panel->List->CellSet(1, row, name);
    CounterNow.ChangeAdd(file, key, code, 0, 1);
    // An existing item's old memberships are taken off in full here and counted anew in
    // ClaimsAfter. If a saved item went from groups A and B to A and C, A gets -1 and +1, B only
    // -1 and C only +1.
    if (!IsNew)
      CounterLater.ChangeAdd(file, key, code, -1, 0);
  }
  panel->List->UpdateEnd();
  panel->List->TotalsRecount();
  panel->List->Sort();
}

void TMainJobGrp::ClaimsAfter(int32_t /*Kind*/, TLxForm *Form, int ModalResult,
                              TLxBCnt &CounterLater, bool Auto, bool /*IsNew*/) {
  TGrpPanel *panel = PanelOf(Form);
  if (!panel)
    return;
  const std::string file = Use->FileName(), key = Use->CodeKeyGetCall(1);
  const bool saved = ModalResult == mrOK;
  // The rows are those left after editing. Groups added or removed meanwhile had their busy marks
  // changed by the panel at once, so one release per remaining row balances them; an automatic run
  // took no marks and releases none.
  for (int row = 0; row < panel->RowCount(); ++row)
    CounterLater.ChangeAdd(file, key, panel->RowCode(row), saved ? 1 : 0, Auto ? 0 : -1);
}

} // namespace orgs
