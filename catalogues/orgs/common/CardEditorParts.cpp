/*
 * Gives card editors one shared set of representative rows, the rules that switch those rows on
 * and off, and the handling of a duplicate name. Two radio groups steer it: FaceOf and AgentOf
 * read their indexes, CardRuleHolds turns the indexes into answers, and the rows from AgentRows
 * name these rules in their Enable members. AgentLoad and AgentSave hang on the first of those
 * rows and translate between its index and the record. The name helpers work on the store instead,
 * one testing for a duplicate and the other proposing a new name.
 */
#include "catalogues/orgs/common/CardEditorParts.h"

#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxBUseIt.h"
#include "framework/storage/LxStr.h"
#include "framework/ui/LxFieldRows.h"
#include "framework/ui/LxText.h"
#include "platform/prompt/Prompt.h"

#include <QLineEdit>
#include <algorithm>

namespace orgs {

// The position is the radio index that AgentOf, AgentLoad and AgentSave count on, so a changed
// order would change the meaning of what is stored.
const std::array<const char *, 3> AgentKinds = {"Нет представителя", "Юридическое лицо",
                                                "Физическое лицо"};

namespace {

// Runs parallel to AgentKinds: the same position names the button and its caption.
const char *const AgentNames[] = {"RadioButtonAgentNo", "RadioButtonAgentU", "RadioButtonAgentF"};

} // namespace

// An index other than 1, a negative one included, counts as a legal entity.
int FaceOf(TLxFieldRows &Fields) { return Fields.Find("RadioGroupFace")->Index() == 1 ? 1 : 0; }

// A negative index becomes 0, so a group with no choice made reads as no representative.
int AgentOf(TLxFieldRows &Fields) { return std::max(0, Fields.Find("RadioGroupAgent")->Index()); }

// With a person as representative (index 2) RuleAgent holds and RuleAgentU does not, so the
// position, names and document are enabled while the organisation is not.
bool CardRuleHolds(TLxFieldRows &Fields, TLxFieldRule Rule) {
  switch (Rule) {
  case RuleLegal:
    return FaceOf(Fields) == 0;
  case RulePerson:
    return FaceOf(Fields) == 1;
  case RuleAgent:
    return AgentOf(Fields) != 0;
  case RuleAgentU:
    return AgentOf(Fields) == 1;
  default:
    return false;
  }
}

std::array<TLxFieldRow, 7> AgentRows(int Host) {
  const char *fio = "Фамилия Имя Отчество";
  // clang-format off
  return {{
      {.Name = "RadioGroupAgent", .Host = Host, .Column = 0, .Span = 4,
       .Kind = TLxFieldKind::Radios, .Items = AgentKinds, .ItemNames = AgentNames, .Key = "ПТ",
       .Load = AgentLoad, .Save = AgentSave},
      {.Name = "EditAgentFirm", .Label = "LabelAgentFirm", .Caption = "Организация",
       .Host = Host, .Line = 1, .Span = 3, .Key = "ПЮ", .Enable = RuleAgentU},
      {.Name = "EditAgentJob", .Label = "LabelAgentJob", .Caption = "Должность", .Host = Host,
       .Line = 2, .Span = 3, .Key = "ПД", .Enable = RuleAgent},
      {.Name = "EditAgentName", .Label = "LabelAgentName", .Caption = fio, .Host = Host,
       .Line = 3, .Key = "ПФ", .Enable = RuleAgent},
      {.Name = "EditAgentName1", .Host = Host, .Line = 3, .Column = 2, .Key = "ПИ",
       .Enable = RuleAgent},
      {.Name = "EditAgentName2", .Host = Host, .Line = 3, .Column = 3, .Key = "ПО",
       .Enable = RuleAgent},
      {.Name = "EditAgentDoc", .Label = "LabelAgentDoc", .Caption = "Документ", .Host = Host,
       .Line = 4, .Span = 3, .Key = "ПМ", .Enable = RuleAgent},
  }};
  // clang-format on
}

// The stored digit is not the index: "0" gives 1 and "1" gives 2. The empty test comes first
// because an empty value and "0" are different kinds.
void AgentLoad(TLxField &Field, TLxBInfo &Record) {
  const std::string type = Field.Value(Record);
  Field.IndexSet(type.empty() ? 0 : IntOfStr(type) == 1 ? 2 : 1);
}

// The inverse of AgentLoad: index 2 is written as "1" and loads as 2 again. An index outside 1 and
// 2 takes the branch for none.
void AgentSave(TLxField &Field, TLxBInfo &Record) {
  const int agent = Field.Index();
  if (agent == 1 || agent == 2)
    Record.FieldSet(Field.Key(), agent == 1 ? "0" : "1");
  else
    Record.FieldLimit(Field.Key(), 0);
}

// Key is changed in place, so "62,01" typed by the user arrives as "62.01".
void OKVEDKey(QWidget *, char &Key) {
  if (Key == ',')
    Key = '.';
}

bool NameTakenElsewhere(TLxBUseIt &Store, const std::string &Name, const std::string &Code) {
  return Store.ValueHeldElsewhere(KindCard, "Н", Name, Code);
}

void NameTakenPropose(TLxBUseIt *Store, const std::string &Name, const std::string &Card,
                      QLineEdit *Edit) {
  const std::string CR = "\r", Q = "\"";
  MsgOK("Внимание!",
        CR + StrFirstUpper(Store->WordFormGetCall(0, 0)) + " с наименованием" + CR + Q + Name + Q +
            CR + "уже существует!" + CR + CR + "Измените наименование " + Card + "." + CR +
            "Вариант наименования будет предложен." + CR,
        "Вернуться");
  // An earlier suffix is cut off first, so that "Ромашка(2)" leads to "Ромашка(3)" and not to
  // "Ромашка(2)(1)". The cut is made at the last opening bracket of a name that ends in a closing
  // one.
  const std::string base = StrRight(Name, 1) == ")" ? StrBeforeLastChar(Name, '(') : Name;
  // The highest number in use plus one: with (1) and (4) taken the proposal is (5), and gaps are
  // not filled.
  const int32_t n = Store->SuffixNumberMax(0, "Н", base, '(', ')');
  TextSet(Edit, base + "(" + StrOfInt(n + 1) + ")");
}

} // namespace orgs
