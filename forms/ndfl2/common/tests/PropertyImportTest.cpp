// The payer's requisites from the payroll product's Property.dbf: an organisation and a person
// from the first live record, the question answered "Нет", and a missing table that leaves
// every control as it was.
#include "forms/ndfl2/common/PropertyImport.h"
#include "forms/common/Dbf.h"
#include "framework/ui/LxMsg.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace ndfl2 {
namespace {

using TValues = std::map<std::string, std::string>;

// Each test writes its own table into Tmp, queues the user's answers, runs the import and compares
// what the callbacks received.
class PropertyImportTest : public ::testing::Test {
protected:
  void SetUp() override { LxMsgInstall(); }
  // The scripted user is shared by the tests, so a step left waiting means an expected window
  // never opened, and it would otherwise spill into the next test.
  void TearDown() override { EXPECT_EQ(User().Pending(), 0u); }
  static TScriptedUser &User() { return TScriptedUser::Get(); }
  bool TableWrite(const std::vector<std::string> &Row, bool FirstDeleted = false) {
    TDbfWriter t;
    for (const char *f : {"FACE", "NAME", "INNCODE", "PRSUR", "PRNAME", "PRNAME2", "INN", "TEL",
                          "PROFJOB", "PROFSUR", "PROFNAME", "PROFNAME2"})
      t.FieldAdd(f, 'C', 40);
    // Twelve values match the twelve fields. The deleted row comes first and another live row
    // follows Row, so an import that ignores the deletion mark or reads past the first live record
    // brings in "старая" or "вторая".
    if (FirstDeleted)
      t.RowAdd(std::vector<std::string>(12, "старая"), true);
    t.RowAdd(Row);
    t.RowAdd(std::vector<std::string>(12, "вторая"));
    return t.Write(Tmp / "Property.dbf");
  }
  // The run with the question answered; the controls as they were put, and the payer type.
  TValues Run(int Answer, int &Face, const std::function<void(TScriptedUser &)> &After = {}) {
    // The old value marks an untouched control: it survives only if the import never writes
    // EditINN.
    TValues put = {{"EditINN", "старый"}};
    // Answers are queued before the import starts, because the run asks its question while it is
    // under way. Steps from After follow this one.
    User().In("Внимание!").Answer(Answer);
    if (After)
      After(User());
    PropertyImportRun(
        Tmp.Path(), [&Face](int F) { Face = F; },
        [&put](const char *Control, const std::string &Value) { put[Control] = Value; });
    return put;
  }
  TTempFolder Tmp;
};

TEST_F(PropertyImportTest, OrganisationAndPerson) {
  struct TCase {
    const char *Name;
    std::vector<std::string> Row;
    int Face;
    TValues Expected;
  } cases[] = {
      {"an organisation",
       {"Ю", "ООО Ромашка", "770701001", "Петров", "Петр", "Петрович", "7707083893", "1234567",
        "Бухгалтер", "Сидорова", "Анна", "Ивановна"},
       0,
       {{"EditFirmName", "ООО Ромашка"},
        {"EditKPP", "770701001"},
        {"EditBusymanName", ""},
        {"EditBusymanName1", ""},
        {"EditBusymanName2", ""},
        {"EditINN", "7707083893"},
        {"EditTel", "1234567"},
        {"EditSenderJob", "Бухгалтер"},
        {"EditSenderName", "Сидорова А.И."}}},
      {"a person without a sender",
       {"Ф", "ООО Ромашка", "770701001", "Петров", "Петр", "Петрович", "500100732259"},
       1,
       {{"EditFirmName", ""},
        {"EditKPP", ""},
        {"EditBusymanName", "Петров"},
        {"EditBusymanName1", "Петр"},
        {"EditBusymanName2", "Петрович"},
        {"EditINN", "500100732259"},
        {"EditTel", ""},
        {"EditSenderJob", ""},
        {"EditSenderName", " .."}}},
  };
  // The sender's name is the surname, a space and two initials with dots: Сидорова, Анна, Ивановна
  // gives "Сидорова А.И.", and three empty fields leave " ..".
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::string> row = c.Row;
    // The person's row lists seven values; the other five become empty strings to fill the table's
    // fields.
    row.resize(12);
    ASSERT_TRUE(TableWrite(row, true));
    int face = -1;
    // Whole maps are compared, so a control written beyond the expected ones fails too.
    EXPECT_EQ(Run(mrYes, face), c.Expected);
    EXPECT_EQ(face, c.Face);
  }
}

// A missing table is named in one box and changes nothing (decision 12), for every edition.
TEST_F(PropertyImportTest, RefusedOrMissingLeavesTheControls) {
  int face = -1;
  // The table is present and readable here, so only the answer "Нет" can account for the unchanged
  // controls.
  ASSERT_TRUE(TableWrite(std::vector<std::string>(12, "Ф")));
  EXPECT_EQ(Run(mrNo, face), (TValues{{"EditINN", "старый"}}));
  std::remove((Tmp / "Property.dbf").c_str());
  std::string box;
  EXPECT_EQ(Run(mrYes, face,
                [&box](TScriptedUser &U) {
                  // The text is taken before the box is closed, and closing it lets the import
                  // return.
                  U.In("RERuve - Сообщение").Then([&box](QDialog *d) {
                    box = BoxText(d);
                    d->done(mrCancel);
                  });
                }),
            (TValues{{"EditINN", "старый"}}));
  EXPECT_NE(box.find("Property.dbf"), std::string::npos) << box;
  // Still the starting value after both runs, so the payer type was never set either.
  EXPECT_EQ(face, -1);
}

} // namespace
} // namespace ndfl2
