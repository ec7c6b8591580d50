/*
 * Moves a form from its current reporting period to the next one and carries its values across.
 * NextPeriodRun reads the period through the host's hooks, finds the following one in the
 * edition's steps, asks where needed, then applies the period and the carry rules. Rules reach
 * values through a pair of get and set functions, so one table can serve a record or a window's
 * edit boxes. Apply, the carry and After run only once the question, if one is asked, is accepted.
 */
#include "forms/common/NextPeriod.h"

#include "framework/output/HeadVar.h"
#include "framework/storage/LxBInfo.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Pads with zeros to four characters: 987 gives "0987".
std::string YearTextOf(int Year) {
  std::string text = StrOfInt(Year);
  return text.size() < 4 ? std::string(4 - text.size(), '0') + text : text;
}

// Only the first asterisk gives way to the row: "T*c3" with row "2" is "T2c3". A pattern without
// one is the same key for every row.
std::string KeyOfRow(const std::string &Pattern, const std::string &Row) {
  const size_t at = Pattern.find('*');
  return at == std::string::npos ? Pattern : Pattern.substr(0, at) + Row + Pattern.substr(at + 1);
}

void CarryOne(const TCarryRule &Rule, const std::string &Row, const TCarryValues &Values,
              const TLxNumRules &Rules) {
  // A source the rule does not list reads as empty, so Copy without sources writes an empty value.
  auto source = [&](size_t k) {
    return k < Rule.Sources.size() ? Values.Get(KeyOfRow(Rule.Sources[k], Row)) : std::string();
  };
  std::string value;
  switch (Rule.Act) {
  case TCarryAct::Copy:
    value = source(0);
    break;
  case TCarryAct::Add:
    value = source(0);
    for (size_t k = 1; k < Rule.Sources.size(); ++k)
      value = Rules.NumStrAdd(value, source(k));
    break;
  case TCarryAct::ZeroOf:
    // Subtracting the value from itself gives a zero in the form the edition's number rules
    // produce.
    value = Rules.NumStrSub(source(0), source(0));
    break;
  case TCarryAct::Set:
    value = Rule.Text;
    break;
  }
  Values.Set(KeyOfRow(Rule.Target, Row), value);
}

// The quoted period of a box.
std::string PeriodText(TPeriodWording Wording, const TPeriodPoint &Point, bool WithYear) {
  if (Wording == TPeriodWording::Named)
    return "(" + Point.Code + ") \"" + Point.Name + "-" + Point.YearText + "\"";
  return "\"" + Point.Code + (WithYear ? " - " + Point.YearText : "") + "\"";
}

} // namespace

bool PeriodNextFind(const std::vector<TPeriodStep> &Steps, const TPeriodPoint &From,
                    TPeriodPoint &To) {
  // The first matching step wins, so order matters where year ranges overlap. Both bounds are
  // inclusive and 0 leaves a side open.
  for (const auto &step : Steps) {
    if (step.Period != From.Code || (step.YearFrom && From.Year < step.YearFrom) ||
        (step.YearTo && From.Year > step.YearTo))
      continue;
    // To must not be the same object as From, whose year is still read after this clearing. The
    // name stays empty for the caller to fill.
    To = {};
    To.Code = step.Next;
    To.Year = From.Year + step.YearStep;
    To.YearText = YearTextOf(To.Year);
    return true;
  }
  return false;
}

// Each result is written at once and later rules read it. To shift B into A and then clear B, the
// rule for A must come first.
void CarryApply(const TCarryTable &Table, bool NewYear, const TCarryValues &Values,
                const TLxNumRules &Rules) {
  for (const auto &rule : Table) {
    if ((rule.When == TCarryWhen::InYear && NewYear) ||
        (rule.When == TCarryWhen::NewYear && !NewYear))
      continue;
    if (rule.Rows.empty())
      CarryOne(rule, "", Values, Rules);
    for (const auto &row : rule.Rows)
      CarryOne(rule, row, Values, Rules);
  }
}

// The functions keep a reference, so Record must outlive them.
TCarryValues CarryValuesOfRecord(TLxBInfo &Record) {
  return {
      [&Record](const std::string &Key) { return Record.FieldGet(Key, ""); },
      [&Record](const std::string &Key, const std::string &Value) { Record.FieldSet(Key, Value); }};
}

TCarryValues CarryValuesOfEdits(QWidget *Window, const std::string &Prefix) {
  auto edit = [Window, Prefix](const std::string &Key) {
    return Window->findChild<QLineEdit *>(CpToQt(Prefix + Key));
  };
  return {[edit](const std::string &Key) { return TextOf(edit(Key)); },
          [edit](const std::string &Key, const std::string &Value) { TextSet(edit(Key), Value); }};
}

std::string NextPeriodAskText(TPeriodWording Wording, const TPeriodMove &Move) {
  const bool named = Wording == TPeriodWording::Named;
  return "\rУстановленный период: " + PeriodText(Wording, Move.From, Move.NewYear) +
         "\rСледующий возможный: " + PeriodText(Wording, Move.To, Move.NewYear) +
         (named ? "\rУстановить следующий период?\r" : "\rУстановить следущий период?\r");
}

std::string NextPeriodNoneText(TPeriodWording Wording, const TPeriodPoint &From) {
  if (Wording == TPeriodWording::Named)
    return "\rДля периода " + PeriodText(Wording, From, true) + " нет следующего!\r";
  return "\rНет следующего отчетного периода!\r";
}

bool NextPeriodRun(const TNextPeriodEdition &Edition, TNextPeriodHost &Host, bool Automatic) {
  TPeriodMove move;
  if (!Host.Current(move.From)) {
    if (!Edition.NoPeriodText.empty()) {
      MsgOKTextLast(Edition.MessageCaption, Edition.MessageButton,
                    "\r" + Edition.NoPeriodText + "\r");
      return false;
    }
    if (Host.FirstChoose)
      Host.FirstChoose();
    // The first choice may still leave no period, as with an empty list.
    if (!Host.Current(move.From))
      return false;
  }
  if (!PeriodNextFind(Edition.Steps, move.From, move.To)) {
    MsgOKTextLast(Edition.MessageCaption, Edition.MessageButton,
                  NextPeriodNoneText(Edition.Wording, move.From));
    return false;
  }
  move.NewYear = move.To.Year != move.From.Year;
  if (Host.NameOf)
    move.To.Name = Host.NameOf(move.To.Code);
  // An automatic move asks only when the year changes; a move started by hand asks every time.
  if ((!Automatic || move.NewYear) &&
      MsgOKCancelTextLast("Внимание!", "Установить", "Отменить",
                          NextPeriodAskText(Edition.Wording, move)) != mrOK)
    return false;
  if (Host.Apply)
    Host.Apply(move);
  // Following Apply, a rule's target ends with the carried value even if applying the period wrote
  // to it.
  if (Host.Values.Get && Host.Values.Set)
    CarryApply(Edition.Carry, move.NewYear, Host.Values, Edition.Rules);
  if (Host.After)
    Host.After(move);
  return true;
}

// The hooks keep both widget pointers, so the widgets must outlive the host. Values is left unset:
// until the caller supplies both functions, no carry takes place.
TNextPeriodHost NextPeriodHostOf(QComboBox *Period, QWidget *Year) {
  TNextPeriodHost host;
  host.Current = [Period, Year](TPeriodPoint &Current) {
    if (Period->currentIndex() < 0)
      return false;
    Current = {};
    ComboCodeGet(Period, "", Current.Code);
    ComboTextGet(Period, "", Current.Name);
    Current.YearText = TextTrimmedOf(Year);
    Current.Year = IntOfStr(Current.YearText);
    return true;
  };
  host.FirstChoose = [Period] { Period->setCurrentIndex(Period->count() ? 0 : -1); };
  host.NameOf = [Period](const std::string &Code) {
    std::string name;
    ComboTextOfItemGet(Period, ComboCodeFind(Period, Code), "", name);
    return name;
  };
  host.Apply = [Period, Year](const TPeriodMove &Move) {
    // The year goes first, so whatever reacts to the new index already finds the new year.
    TextSet(Year, Move.To.YearText);
    Period->setCurrentIndex(ComboCodeFind(Period, Move.To.Code));
  };
  return host;
}
