#include "forms/common/KindConverter.h"

#include "framework/output/HeadVar.h"
#include "framework/storage/D060Use.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

void Rename(TLxBInfo &record, const std::string &from, const std::string &to) {
  std::vector<std::string> values;
  for (const TLxBInfoList &item : record.Items())
    if (item.Name == from)
      values.push_back(item.Value);
  record.FieldLimit(to, 0);
  for (const std::string &value : values)
    record.ItemAdd(to, value);
  record.FieldLimit(from, 0);
}

bool StepApply(TLxBInfo &record, const TKindStep &step) {
  switch (step.Op) {
  case TKindOp::Remove:
    for (const std::string &key : step.Keys)
      record.FieldLimit(key, 0);
    return true;
  case TKindOp::RemoveFirst:
    for (const std::string &key : step.Keys)
      record.FieldSet(key, "");
    return true;
  case TKindOp::Set:
    for (const std::string &key : step.Keys)
      record.FieldSet(key, step.Value);
    return true;
  case TKindOp::Move:
    for (const auto &[target, source] : step.Pairs)
      record.FieldSet(target, record.FieldGet(source, ""));
    return true;
  case TKindOp::Rename:
    for (const auto &[from, to] : step.Pairs)
      Rename(record, from, to);
    return true;
  case TKindOp::Edit:
    return step.Edit && step.Edit(record);
  }
  return false;
}

bool RecordConvert(TLxBase &base, const TKindPair &pair) {
  // A record that cannot be prepared fails the change rather than being skipped and left
  // in the old kind's form (house decision 7).
  if (!base.Edit())
    return false;
  for (const TKindStep &step : pair.Steps)
    if (!StepApply(base, step))
      return false;
  if (pair.Recalc)
    base.FieldSet(D060RecalcKey, "1");
  return base.Update();
}

// Converts the records of the copy; the copy is released on every road.
// NoCard tells a copy without the card from one that failed.
bool CopyConvert(const std::string &name, const TKindPair &pair, bool &NoCard) {
  TLxBase copy;
  copy.FileNameSet(name);
  if (!copy.BaseOpen())
    return false;
  bool ok = copy.RecordGo(1);
  if (pair.Scope == TKindScope::Card) {
    // The file that opening a document leaves, its system record alone, has no card either.
    const bool found = ok && copy.RecordFind("К", D060MainCode);
    NoCard = !found && copy.Error.Ok();
    ok = found && RecordConvert(copy, pair);
  } else if (ok) {
    int converted = 0;
    while (ok && copy.RecordNext()) {
      ok = RecordConvert(copy, pair);
      if (ok)
        ++converted;
    }
    // A walk that a read error ended has not converted every record: the change fails, also
    // where only the last update would count (house decision 7).
    ok = ok && copy.Error.Ok() && (converted > 0 || !pair.NeedsRecord);
  }
  return copy.BaseClose() && ok;
}

// The copy of a conversion, removed when the conversion does not put it in the file's place.
struct TCopyGuard {
  std::string Name;
  bool Kept = false;
  ~TCopyGuard() {
    if (!Kept)
      LxFileRemoveFree(Name);
  }
};

} // namespace

TKindStep KindRemove(std::vector<std::string> Keys) {
  return {.Op = TKindOp::Remove, .Keys = std::move(Keys)};
}

TKindStep KindRemoveFirst(std::vector<std::string> Keys) {
  return {.Op = TKindOp::RemoveFirst, .Keys = std::move(Keys)};
}

TKindStep KindSet(std::vector<std::string> Keys, std::string Value) {
  return {.Op = TKindOp::Set, .Keys = std::move(Keys), .Value = std::move(Value)};
}

TKindStep KindMove(std::vector<std::pair<std::string, std::string>> TargetSource) {
  return {.Op = TKindOp::Move, .Pairs = std::move(TargetSource)};
}

TKindStep KindRename(std::vector<std::pair<std::string, std::string>> OldNew) {
  return {.Op = TKindOp::Rename, .Pairs = std::move(OldNew)};
}

TKindStep KindEdit(std::function<bool(TLxBInfo &Record)> Edit) {
  return {.Op = TKindOp::Edit, .Edit = std::move(Edit)};
}

TKindStep KindRowMove(const std::string &Prefix, const std::string &ToRow,
                      const std::string &FromRow, const std::vector<std::string> &Columns) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string &column : Columns)
    pairs.emplace_back(Prefix + ToRow + column, Prefix + FromRow + column);
  return KindMove(std::move(pairs));
}

std::vector<std::string> KindKeyGrid(const std::string &Prefix,
                                     const std::vector<std::string> &Rows,
                                     const std::string &Middle,
                                     const std::vector<std::string> &Columns) {
  std::vector<std::string> keys;
  for (const std::string &row : Rows)
    for (const std::string &column : Columns)
      keys.push_back(Prefix + row + Middle + column);
  return keys;
}

std::vector<std::string> KindNumbers(int From, int To) {
  std::vector<std::string> numbers;
  for (int n = From; n <= To; ++n)
    numbers.push_back(std::to_string(n));
  return numbers;
}

TKindConverter::TKindConverter(TKindTable Table, std::function<std::string()> FileMainGet)
    : FTable(std::move(Table)), FFileMainGet(std::move(FileMainGet)) {}

bool TKindConverter::VeveChangePossible(const std::string &Kind, const std::string &Separator,
                                        std::string &List) const {
  auto it = std::find_if(FTable.Lists.begin(), FTable.Lists.end(),
                         [&](const TKindList &list) { return list.Kind == Kind; });
  if (it == FTable.Lists.end())
    return false;
  std::string text;
  for (const std::string &target : it->Targets)
    text += (text.empty() ? "" : Separator) + target;
  List = text;
  return true;
}

bool TKindConverter::VeveChange(const std::string &OldKind, const std::string &NewKind) const {
  auto it = std::find_if(FTable.Pairs.begin(), FTable.Pairs.end(), [&](const TKindPair &pair) {
    return pair.From == OldKind && pair.To == NewKind;
  });
  if (it == FTable.Pairs.end())
    return false;
  const TKindPair &pair = *it;
  try {
    if (pair.Work == TKindWork::Refuse) {
      for (const TKindBox &box : pair.Notices)
        MsgCancelTextLast(box.Caption, box.Button, box.Text);
      return false;
    }
    for (const TKindAsk &ask : pair.Confirm)
      if (MsgOKCancelTextLast(ask.Caption, ask.OKButton, ask.CancelButton, ask.Text) != mrOK)
        return false;
    const TDone done = pair.Work == TKindWork::Convert ? Convert(pair) : TDone::Converted;
    if (done == TDone::Failed) {
      for (const TKindBox &box : pair.Failures)
        MsgOKTextLast(box.Caption, box.Button, box.Text);
      return false;
    }
    if (done == TDone::Nothing) {
      for (const TKindBox &box : pair.NoCardNotices)
        MsgOKTextLast(box.Caption, box.Button, box.Text);
      return true;
    }
  } catch (...) {
    return false;
  }
  // The change is made: a notice that cannot be shown does not undo it. The notices come only
  // now: after a failed change they would tell the user to save a document that was not
  // converted (house decision 7).
  try {
    for (const TKindBox &box : pair.Notices)
      MsgOKTextLast(box.Caption, box.Button, box.Text);
    if (pair.NoticesMade)
      for (const TKindBox &box : pair.NoticesMade())
        MsgOKTextLast(box.Caption, box.Button, box.Text);
  } catch (...) {
  }
  return true;
}

std::string TKindConverter::CopyNameOf(const std::string &File) {
  size_t cut = File.rfind(OsPathSep) + 1; // 0 without a folder
  return File.substr(0, cut) + "~" + File.substr(cut);
}

std::string TKindConverter::FileOf(const TKindPair &Pair) const {
  std::string main = FFileMainGet ? FFileMainGet() : std::string();
  if (main.empty() || Pair.FileName.empty())
    return main;
  return main.substr(0, main.rfind(OsPathSep) + 1) + Pair.FileName;
}

TKindConverter::TDone TKindConverter::Convert(const TKindPair &Pair) const {
  const std::string name = FileOf(Pair);
  if (name.empty())
    return TDone::Failed;
  // Held from here until the copy has replaced it or been removed.
  TLxBase source;
  source.FileNameSet(name);
  if (Pair.NoFileKindOnly && !source.Exists())
    return TDone::Converted;
  if (Pair.NoCardKindOnly && !source.Exists())
    return TDone::Nothing;
  if (!source.Exists()) {
    if (Pair.NoFileMade)
      Pair.NoFileMade(name);
    return TDone::Failed;
  }
  // A file that cannot be opened (held elsewhere, damaged) fails the change: the kind stays
  // with the file as it was (house decision 7).
  if (!source.BaseOpen())
    return TDone::Failed;
  // The records are changed in a copy that replaces the file only when all of them changed:
  // changed in place, a write failing halfway would leave the earlier records in the new
  // kind's form under the old kind (house decision 7).
  TCopyGuard copy{CopyNameOf(name)};
  bool noCard = false;
  if (!source.CopyToFile(copy.Name) || !CopyConvert(copy.Name, Pair, noCard))
    return Pair.NoCardKindOnly && noCard ? TDone::Nothing : TDone::Failed;
  copy.Kept = OsFileRename(copy.Name, name);
  // The holder now closes the file that the copy replaced.
  source.BaseClose();
  return copy.Kept ? TDone::Converted : TDone::Failed;
}

TKindHooks KindHooks(TKindTable Table, std::function<std::string()> FileMainGet) {
  auto converter = std::make_shared<const TKindConverter>(std::move(Table), std::move(FileMainGet));
  return {[converter](const std::string &Kind, const std::string &Separator, std::string &List) {
            return converter->VeveChangePossible(Kind, Separator, List);
          },
          [converter](const std::string &OldKind, const std::string &NewKind) {
            return converter->VeveChange(OldKind, NewKind);
          }};
}

TKindHooks KindHooks(TKindTable Table, const THeadVar &Head) {
  return KindHooks(std::move(Table), [&Head] { return Head.FileMain; });
}

void KindRecordMake(const std::string &File) {
  TD060Use use;
  use.FileNameSet(File);
  use.BaseControl(true, true, true);
}
