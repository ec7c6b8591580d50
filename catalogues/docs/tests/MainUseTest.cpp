// The register's card file: what a new file holds, and the single-card copy of a document
// folder.
#include "catalogues/docs/common/MainUse.h"
#include "catalogues/docs/tests/DocsFiles.h"
#include "platform/os/OsFile.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

using namespace docs;

namespace {

// Every record of a card file after the header, each as its items.
std::vector<TCardItems> Records(const std::string &File, int32_t From) {
  std::vector<TCardItems> records;
  TLxBase base;
  base.FileNameSet(File);
  if (!base.BaseOpen())
    return records;
  for (bool ok = base.RecordGo(From); ok; ok = base.RecordNext()) {
    TCardItems items;
    if (base.View())
      for (const auto &item : base.Items())
        items.emplace_back(item.Name, item.Value);
    records.push_back(items);
  }
  base.BaseClose();
  return records;
}

const TCardItems Card2 = {{"К", "2"},       {"Н", "Расчет"},    {"П", "5"}, {"КВ", "\\ \\RSV"},
                          {"КФ", "\\ \\1"}, {"ДК", "RSV00002"}, {"В", "1"}, {"З", "1"}};

} // namespace

class MainUseTest : public testing::Test {
protected:
  MainUseTest() { Use.FileNameSet(Tmp / "Main.LXB"); }
  TTempFolder Tmp;
  TMainUse Use;
};

TEST_F(MainUseTest, NewFileHoldsTheDictionaryAndTheRoot) {
  ASSERT_TRUE(Use.BaseControl(true, true, true));
  const TCardItems dictionary = {{"К", "Код"},
                                 {"Г", "Группа"},
                                 {"Н", "Наименование"},
                                 {"П", "Принадлежность группам"},
                                 {"В", "Востребованность"},
                                 {"И", "Исправление"},
                                 {"З", "Занятость"},
                                 {"КВ", "Вид документа"},
                                 {"КФ", "Код организации"},
                                 {"ДГ", "Год"},
                                 {"ДП", "Период"},
                                 {"ДС", "Статус"},
                                 {"ДК", "Папка документа"},
                                 {"ДД", "Дата документа"},
                                 {"ДН", "Номер документа"},
                                 {"+ДВ", "Дата/Время добавления"},
                                 {"=ДВ", "Дата/Время изменения"},
                                 {"=Ч", "Номер изменения"}};
  const TCardItems root = {{"Г", " "}, {"Н", "Документы"}, {"П", " "}, {"В", "1"}};
  EXPECT_EQ(Records(Use.FileName(), 1), (std::vector<TCardItems>{dictionary, root}));
  EXPECT_EQ(Use.WordFormGet(KindGroup, 257), "групп");
  EXPECT_EQ(Use.WordFormGet(KindCard, 6), "");
  EXPECT_EQ(Use.WordFormGet(KindCard, 262), "");
}

TEST_F(MainUseTest, CardCopyReplacesTheCopyFileCompletely) {
  CardAppend(Use, {{"К", "1"}, {"Н", "Другой"}});
  CardAppend(Use, Card2);
  const std::string copy = Tmp / "Doca.LXB";
  TMainUse old;
  old.FileNameSet(copy);
  CardAppend(old, {{"К", "9"}, {"Н", "Прежний"}});
  CardAppend(old, {{"К", "8"}, {"Н", "Еще прежний"}});

  ASSERT_TRUE(Use.CardCopyToFile("\\ \\5\\2", copy));
  const TCardItems root = {{"Г", " "}, {"Н", "Документы"}, {"П", " "}, {"В", "1"}};
  EXPECT_EQ(Records(copy, 2), (std::vector<TCardItems>{root, Card2}));
  // The copy's header card is the register's own, counters after П.
  EXPECT_EQ(Records(copy, 1)[0], Records(Use.FileName(), 1)[0]);
}

TEST_F(MainUseTest, CardCopyWritesNothingItCannotWriteWhole) {
  CardAppend(Use, Card2);
  const std::string main = FileBytes(Use.FileName());
  const std::string copy = Tmp / "Doca.LXB";
  FileBytesWrite(copy, "old copy");
  for (const char *ref : {"", "\\ \\", "\\ \\7"})
    EXPECT_FALSE(Use.CardCopyToFile(ref, copy)) << ref;
  EXPECT_FALSE(Use.CardCopyToFile("\\ \\2", ""));
  // Its own file would lose every other card.
  EXPECT_FALSE(Use.CardCopyToFile("\\ \\2", Use.FileName()));
  EXPECT_FALSE(Use.CardCopyToFile("\\ \\2", Tmp / "." + "/Main.LXB"));
  {
    TOsFile holder;
    ASSERT_TRUE(holder.OpenReadWrite(copy));
    EXPECT_FALSE(Use.CardCopyToFile("\\ \\2", copy));
  }
  EXPECT_EQ(FileBytes(copy), "old copy");
  EXPECT_EQ(FileBytes(Use.FileName()), main);

  TMainUse none;
  EXPECT_FALSE(none.CardCopyToFile("\\ \\2", copy));
}
