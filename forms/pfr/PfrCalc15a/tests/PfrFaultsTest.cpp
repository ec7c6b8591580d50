// The 2015 RSV-1 calculation of the installed tree run through its exports while the disk
// fails at each step in turn: its save, its next period and its kind change each told and the
// document reading as before or as after, its exchange file whole under its name or absent.
#include "forms/common/tests/FaultedDocumentFixture.h"
#include "framework/storage/tests/StoreFiles.h"

namespace {

class PfrFaultsTest : public TFaultedDocumentFixture {
protected:
  void SetUp() override {
    ModuleCopy("SysDll/ServicePeriods08a.so", SysDll + "ServicePeriods08a.so");
    Values = {"РСВ-1", "", "2015", "12", "0", "20160210", "1"};
    Values[dvFirm] = CardAdd("Ромашка");
    CardFieldsSet(Values[dvFirm], {{"РНР", "087-001-123456"},
                                   {"ИНН", "7707083893"},
                                   {"КПП", "770701001"},
                                   {"ДФ", "Петров"},
                                   {"ДИ", "Петр"},
                                   {"ДО", "Петрович"}});
    ASSERT_NO_FATAL_FAILURE(TreeFormLoad("PfrCalc15a"));
    // A calculation of one tariff, as a sound session saved it.
    RecordsAppend(Job + "Main.LXB", {{{"К", "Код"}},
                                     {{"К", "Основные"},
                                      {"OKVED", "01.11"},
                                      {"Z_Face", "3"},
                                      {"Sr_Chisl", "3"},
                                      {"Kod", "01"},
                                      {"R2S200K3", "1000.00"},
                                      {"R2S200K4", "1000.00"}}});
  }
  // The document saved with the telephone typed.
  static TWindowStep SavedWith(const std::string &Tel) {
    return [Tel](QDialog *d) {
      Type(d, "EditTel", Tel);
      ClickButton(d, "BitBtnOK");
    };
  }
  // The records of the document's file, as the engine reads them.
  std::string Records() const {
    std::string text;
    for (const std::string &r : RecordsDump(Job + "Main.LXB"))
      text += r + "\n";
    return text;
  }
  std::string Document() { return Shown("FormMain", {"EditTel", "EditYear", "EditOKVED"}); }
  // The document opened over its damaged file: told in a box naming the file, never shown.
  void ToldNeverOpened(const std::string &Name) {
    const std::vector<std::string> boxes = Run({{"FormMain", [](QDialog *d) {
                                                   ADD_FAILURE() << "opened: EditTel="
                                                                 << FieldText(d, "EditTel");
                                                   ClickButton(d, "BitBtnCancel");
                                                 }}});
    ASSERT_FALSE(boxes.empty()) << "refused without a word";
    EXPECT_NE(boxes.back().find(Name), std::string::npos) << Utf8OfCp1251(boxes.back());
  }
};

TEST_F(PfrFaultsTest, Rsv1_2015SaveOnAFailingDiskIsToldAndLosesNothing) {
  Run({{"FormMain", SavedWith("4951111111")}});
  EveryFaultBeforeOrAfter(
      [&] {
        return Run({{"FormMain", SavedWith("4952222222")}});
      },
      [&] { return Document(); });
}

TEST_F(PfrFaultsTest, Rsv1_2015NextPeriodSavedOnAFailingDiskIsToldAndLosesNothing) {
  Run({{"FormMain", SavedWith("4951111111")}});
  const TWindowStep next = [](QDialog *d) {
    ClickButton(d, "BitBtnNextPeriod");
    ClickButton(d, "BitBtnOK");
  };
  EveryFaultBeforeOrAfter([&] { return Run({{"FormMain", next}}); }, [&] { return Document(); });
}

TEST_F(PfrFaultsTest, Rsv1_2015KindChangeOnAFailingDiskIsToldAndLosesNothing) {
  Run({{"FormMain", SavedWith("4951111111")}});
  EveryFaultBeforeOrAfter(
      [&] {
        Boxes.clear();
        Watch();
        // The register tells a change the module answers as not made.
        if (!Form.VeveChange("PfrCalc15a", "PfrCalc14a"))
          Boxes.push_back("Сообщение|\rВид документа НЕ изменен!\r");
        User().Reset();
        return Boxes;
      },
      [&] { return FolderShown(Job) + Records(); });
}

TEST_F(PfrFaultsTest, Rsv1_2015ExchangeFileOnAFailingDiskIsToldAndWholeOrAbsent) {
  Run({{"FormMain", SavedWith("4951111111")}});
  int failed = 0;
  std::map<std::string, TWindowStep> steps = FileSteps("MainXml", failed);
  steps["FormMain"] = [](QDialog *d) {
    ClickButton(d, "BitBtnFile");
    ClickButton(d, "BitBtnCancel");
  };
  Run(steps);
  EXPECT_GT(failed, 10);
}

// 100 zero bytes written inside the last slot of the calculation's card: the card is a damaged
// record, told with the engine's read box naming the file, and the window does not open as an
// empty new calculation.
TEST_F(PfrFaultsTest, Rsv1_2015ZerosInsideItsCardsLastSlotAreToldNeverShownEmpty) {
  const std::string name = Job + "Main.LXB";
  // The card padded until it takes two slots and its last holds data past its first 104 bytes.
  size_t data = 0;
  for (int pad = 1; pad < 240 && data == 0; ++pad) {
    OsFileDelete(name);
    RecordsAppend(name, {{{"К", "Код"}},
                         {{"К", "Основные"},
                          {"Z_Face", "3"},
                          {"Kod", "01"},
                          {"R2S200K3", "1000.00"},
                          {"Tel", "4951111111"},
                          {"UpolnUL", std::string(size_t(pad), 'p')}}});
    TLxBase base;
    base.FileNameSet(name);
    ASSERT_TRUE(base.BaseOpen());
    ASSERT_TRUE(base.RecordGo(1) && base.RecordFind("К", "Основные"));
    int chained = 1;
    while (base.SlotNext())
      ++chained;
    const size_t at = size_t(LxBaseHeaderSize + base.Pos + LxBaseLinkSize);
    const std::string bytes = FileBytes(name);
    if (chained == 2 && bytes.find_first_not_of('\0', at + 104) < at + size_t(base.DataSize))
      data = at;
    base.BaseClose();
  }
  ASSERT_GT(data, 0u);
  EXPECT_EQ(Document(), "EditTel=4951111111\nEditYear=2015\nEditOKVED=\n") << "the sound card";
  std::string bytes = FileBytes(name);
  bytes.replace(data + 2, 100, std::string(100, '\0'));
  FileBytesWrite(name, bytes);
  ToldNeverOpened(name);
}

// Zeros over the calculation's card, of one slot or of three: over its key, its first slot,
// the data of its first slot or a middle slot; each told with a box naming the file, never
// opened as an empty new calculation.
TEST_F(PfrFaultsTest, Rsv1_2015ZerosOverItsCardAreToldNeverShownEmpty) {
  const std::string name = Job + "Main.LXB";
  const std::string tail(200, 'p');
  const struct {
    const char *What;
    bool Long;      // the card taking three slots
    int Slot;       // which slot of the card
    int From, Size; // the bytes zeroed, from the slot's start
  } cases[] = {
      {"the key", false, 0, 16, 12},
      {"the key's name", false, 0, 16, 1},
      {"the first slot's data", false, 0, 16, 112},
      {"the whole first slot", false, 0, 0, 128},
      {"the key of a long card", true, 0, 16, 12},
      {"the first slot's data of a long card", true, 0, 16, 112},
      {"the whole first slot of a long card", true, 0, 0, 128},
      {"a middle slot's data", true, 1, 16, 112},
      {"a whole middle slot", true, 1, 0, 128},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    OsFileDelete(name);
    const std::vector<int32_t> at = RecordsAppend(name, {{{"К", "Код"}},
                                                         {{"К", "Основные"},
                                                          {"OKVED", "01.11"},
                                                          {"Tel", "4951111111"},
                                                          {"UpolnUL", c.Long ? tail : "p"}}});
    EXPECT_EQ(Shown("FormMain", {"EditTel"}), "EditTel=4951111111\n") << "the sound card";
    std::string bytes = FileBytes(name);
    const size_t slot = size_t(LxBaseHeaderSize + at[1] + c.Slot * 128);
    bytes.replace(slot + size_t(c.From), size_t(c.Size), std::string(size_t(c.Size), '\0'));
    FileBytesWrite(name, bytes);
    ToldNeverOpened(name);
  }
}

} // namespace
