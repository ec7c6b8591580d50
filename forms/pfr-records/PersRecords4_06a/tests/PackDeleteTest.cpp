// The pack register's card job after a pack's card was deleted: whether the pack's contents
// file goes with it.
#include "forms/pfr-records/PersRecords4_06a/KardJob.h"
#include "forms/pfr-records/PersRecords4_06a/tests/Szv4Fixture.h"
#include "framework/storage/LxBase.h"
#include "framework/storage/LxFile.h"
#include "testkit/TestKit.h"

namespace persrecords4_06a {
namespace {

class PackDeleteTest : public TSzv4Fixture {
protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Open()); }
};

TEST_F(PackDeleteTest, TheContentsFileGoesOnlyWhenTheUserSaysSoAndNobodyHoldsIt) {
  const std::string kept = PackAdd("5", "НР", "СЗВ-4-1", "ИСХД");
  const struct {
    const char *Name;
    bool Refused; // the card is still in the register
    int Answer;   // mrNone: no question
    bool Held;
    bool Gone;
    bool There = true; // the pack has its file
  } cases[] = {
      {"the user deletes it", false, mrOK, false, true},
      {"the user keeps it", false, mrCancel, false, false},
      {"another user holds it", false, mrOK, true, false},
      {"the delete was refused", true, mrNone, false, false},
      // The pack never got a file: the question all the same, and nothing to delete.
      {"the pack has no file", false, mrOK, false, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    // The file of pack 3 of the form СЗВ-4-2.
    const std::string file = Doc + "3Spis.LXB";
    if (c.There)
      FileBytesWrite(file, "cards");
    TLxFile held;
    held.FileNameSet(file);
    if (c.Held) {
      held.Open();
      ASSERT_TRUE(held.Opened());
    }
    TKardJob job(Document());
    job.Use = KardUse();
    TLxBase record;
    record.FieldSet("К", c.Refused ? kept : "999");
    record.FieldSet("ПАЧ", "3");
    record.FieldSet("ФРМ", "СЗВ-4-2");
    TScriptedPrompt prompt;
    if (c.Answer != mrNone)
      prompt.Answer(c.Answer);
    job.RecordDeleteBefore(0, record, nullptr);
    EXPECT_EQ(job.DeletedFile, file);
    job.RecordDeleteAfter(0, record, nullptr);
    held.Close();
    EXPECT_EQ(prompt.Pending(), 0u);
    ASSERT_EQ(prompt.Calls.size(), c.Answer != mrNone ? 1u : 0u);
    if (c.Answer != mrNone) {
      const TPromptCall &box = prompt.Calls[0];
      EXPECT_EQ(box.Caption + "|" + box.Button1 + "|" + box.Button2, "Внимание|Удалить|Нет");
      EXPECT_EQ(box.Text, "\rПачка удалена из списка.\rУдалить файл, содержащий сведения пачки?\r");
    }
    EXPECT_EQ(OsFileExists(file), !c.Gone);
    if (c.There)
      OsFileDelete(file);
  }
}

} // namespace
} // namespace persrecords4_06a
