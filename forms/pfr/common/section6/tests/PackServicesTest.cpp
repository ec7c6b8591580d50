// The pack services of both registers under the scripted user: split by 200, copy, merge,
// save and restore with their questions, refusals and failures.
#include "forms/pfr/common/section6/PackServices.h"
#include "forms/pfr/common/PfrCodes.h"
#include "forms/pfr/common/legacy/PackFiles.h"
#include "forms/pfr/common/section6/Register.h"
#include "forms/pfr/common/section6/tests/Section6Fixture.h"
#include "framework/storage/LxFile.h"
#include "framework/storage/LxLog.h"
#include "platform/os/OsPath.h"
#include "testkit/TestKit.h"

#include <QAction>
#include <QFileDialog>
#include <QPushButton>
#include <filesystem>
#include <memory>
#include <set>

namespace pfr::test {
namespace {

// Holds a window of the initial register and one of the corrective register over the same job
// folder. The helpers accept either window, so a scenario can run on both. Dialog answers are
// queued first, and the service called afterwards consumes them in that order.
class PackServicesTest : public TSection6Test {
protected:
  std::unique_ptr<TFormIhod> Ihod = std::make_unique<TFormIhod>(Edition);
  std::unique_ptr<TFormKrkt> Krkt = std::make_unique<TFormKrkt>(Edition);

  TRegisterUse &Use(TFormRegister &W) { return *W.View->Use; }
  // Returns the code of the new register record, which Select needs. Type 0 is an initial pack, 1
  // a corrective one and 2 a cancelling one; the card file is not made here.
  std::string Pack(TFormRegister &W, const std::string &Number, int32_t Type = 0,
                   const std::string &Year = "2015", const std::string &Period = "06",
                   const std::string &Corr = "") {
    return RegisterPackAdd(Use(W), Number, Type, Year, Period, Corr);
  }
  void Select(TFormRegister &W, const std::string &Code) {
    // The record was written to the base behind the window's back, so the list has to be reloaded
    // before its line can be found.
    ASSERT_TRUE(W.ListReload());
    W.View->RowSelect(W.View->ItemCode.EntryFind(0, Code));
  }
  // N person cards named by their place: Ф1, Ф2 ...
  void Persons(const std::string &Number, int N, int From = 1) {
    // The accrued sum equals the person's number, for example Ф3 with 3.00. From lets several
    // packs continue one numbering, so the merged order can be read from the names.
    std::vector<TCardItems> cards;
    for (int i = From; i < From + N; ++i)
      cards.push_back({{"ФАМ", "Ф" + StrOfInt(i)}, {"НАЧ", StrOfInt(i) + ".00"}});
    Cards(Number, cards);
  }
  // The names of a pack's cards in file order.
  std::vector<std::string> Names(const std::string &Number) {
    std::vector<std::string> names;
    // No file gives an empty list, the same as a file that cannot be opened.
    if (!OsFileExists(Edition.PackFile(Number)))
      return names;
    TLxBase base;
    base.FileNameSet(Edition.PackFile(Number));
    if (!base.BaseOpen())
      return names;
    // Reading starts after the system records: it goes to the last of them and steps on from
    // there.
    for (bool more = base.RecordGo(TCrimUse().SysRecordCount) && base.RecordNext(); more;
         more = base.RecordNext())
      if (base.View())
        names.push_back(base.FieldGet("ФАМ", ""));
    base.BaseClose();
    return names;
  }
  std::string PackCode(TFormRegister &W, const std::string &Number) {
    std::string code;
    Use(W).CodeOfValueDefFind(0, "ПАЧ", Number, "", code);
    // The result of the search is not looked at: an unknown number leaves the code empty, and the
    // tests check for that.
    return code;
  }
  std::string SaveFolder() { return pfrlegacy::PackSaveFolder(Edition); }
  // Chooses File in the open dialog of the saved packs.
  void Choose(const std::string &File) {
    // File is captured by value because the action runs later, when Choose has already returned.
    User().In("OpenDialog1").Then([File](QDialog *d) {
      qobject_cast<QFileDialog *>(d)->selectFile(CpToQt(File));
      d->accept();
    });
  }
  // What Run writes into the module's log.
  std::string Logged(const std::function<void()> &Run) {
    // Logging is on just while Run works, but the text is gathered from every file in the log
    // folder, so earlier entries there would be included too.
    const std::string log = Edition.PathLog();
    LogFileDefine(log, "", 0, 0);
    LogFileEnable();
    Run();
    LogFileDisable();
    std::string text;
    for (const std::string &f : OsFolderList(log, false, true))
      text += FileBytes(log + f);
    return text;
  }
  // A box of the caption: its text into Text, answered with Answer.
  void Box(const char *Caption, std::string &Text, int Answer) {
    // Text is held by reference and filled when the box appears, so the caller's string must still
    // exist then. Answer is copied. Boxes with the same caption are met in the order they were
    // queued.
    User().In(Caption).Then([&Text, Answer](QDialog *b) {
      Text = BoxText(b);
      b->done(Answer);
    });
  }
};

// 450 cards become 200, 200 and 50: the first part stays in the source pack and the others go to
// new packs. A number whose card file already exists is passed over, even when no register record
// has it.
TEST_F(PackServicesTest, SplitKeepsTwoHundredAndPassesOverALeftoverCardFile) {
  // Both registers: the new packs' type and corrected number follow the register.
  for (TFormRegister *w :
       {static_cast<TFormRegister *>(Ihod.get()), static_cast<TFormRegister *>(Krkt.get())}) {
    const bool corr = w->Corrective();
    const std::string src = corr ? "00030" : "00001";
    const std::string code = Pack(*w, src, corr ? 2 : 0, corr ? "2014" : "2015", corr ? "09" : "06",
                                  corr ? "087-001-000777" : "");
    Persons(src, 450);
    // Numbering goes on from this base: 5 makes 00006 the first candidate, 30 makes it 00031.
    Edition.Report().PackNumberBase = corr ? "30" : "5";
    const std::string leftover = corr ? "00031" : "00006";
    // A card file without a register record sits on the first candidate, so the new packs begin
    // one number later.
    Cards(leftover, {{{"ФАМ", "Оставленный"}}});
    Select(*w, code);
    w->PackSplitRun();
    EXPECT_EQ(Names(leftover), std::vector<std::string>{"Оставленный"}) << "never deleted";
    const std::vector<std::string> made = corr ? std::vector<std::string>{"00032", "00033"}
                                               : std::vector<std::string>{"00007", "00008"};
    // The source keeps its first 200 cards, and the order of persons runs on through the new
    // packs.
    EXPECT_EQ(Names(src).size(), 200u);
    EXPECT_EQ(Names(src).back(), "Ф200");
    ASSERT_EQ(Names(made[0]).size(), 200u);
    EXPECT_EQ(Names(made[0]).front(), "Ф201");
    ASSERT_EQ(Names(made[1]).size(), 50u);
    EXPECT_EQ(Names(made[1]).front(), "Ф401");
    EXPECT_EQ(Names(made[1]).back(), "Ф450");
    EXPECT_EQ(Edition.Report().PackNumberMax, corr ? "33" : "8");
    for (const std::string &n : made) {
      const std::string c = PackCode(*w, n);
      ASSERT_FALSE(c.empty()) << n;
      // The new packs must take over type, year and period. For the corrective register these
      // differ from the report's own, so values taken from the report would be noticed.
      EXPECT_EQ(Value(Use(*w), c, "СВД"), corr ? "отменяющие" : "исходные");
      EXPECT_EQ(Value(Use(*w), c, "ГОД"), corr ? "2014" : "2015");
      EXPECT_EQ(Value(Use(*w), c, "ПЕР"), corr ? "09" : "06");
      if (corr) {
        EXPECT_EQ(Value(Use(*w), c, "кРНР"), "087-001-000777");
      }
    }
  }

  // A pack of 200 needs no split: the box, and nothing made.
  Edition.Report().PackNumberBase = "0";
  const std::string small = Pack(*Ihod, "00009");
  // Exactly the limit; the split starts at 201.
  Persons("00009", 200);
  Select(*Ihod, small);
  std::string box;
  Box("Сообщение", box, mrOK);
  Ihod->PackSplitRun();
  EXPECT_EQ(box, "\rДокументов в пачке не больше 200\rРазделять ее не нужно!\r");
  // The highest number is still that of the pack itself, so no new one was used.
  EXPECT_EQ(Edition.Report().PackNumberMax, "9");
  EXPECT_FALSE(OsFileExists(Edition.PackFile("10")));

  // A new pack whose card file cannot be made stops the split and stays in the register.
  Edition.Report().PackNumberBase = "40";
  const std::string held = Pack(*Ihod, "00040");
  // One card over the limit, the smallest pack that calls for a second one.
  Persons("00040", 201);
  // A folder under the card file's name makes its creation fail. Unlike a leftover card file it
  // does not cause the number to be passed over.
  ASSERT_TRUE(OsFolderCreate(Edition.PackFile("00041")));
  Select(*Ihod, held);
  std::string engine, system;
  Box("LxBase - Сообщение", engine, mrCancel);
  Box("Системная ошибка", system, mrCancel);
  Ihod->PackSplitRun();
  EXPECT_FALSE(PackCode(*Ihod, "00041").empty());
  // The source still has all its cards: a failed split must not lose the ones that were to move.
  EXPECT_EQ(Names("00040").size(), 201u);
  // The work ends at the first failure, so no further number is tried.
  EXPECT_TRUE(PackCode(*Ihod, "00042").empty());
}

// The copy takes the number after the highest one, a byte-for-byte copy of the card file and the
// source's register values.
TEST_F(PackServicesTest, CopyMakesTheNextPackWithTheSameCards) {
  const std::string code = Pack(*Ihod, "00004");
  Persons("00004", 3);
  Edition.Report().PackNumberBase = "9";
  Select(*Ihod, code);
  // The registered pack is 4, but the base of 9 is higher and decides the maximum.
  EXPECT_EQ(Edition.Report().PackNumberMax, "9");
  std::string ask, done;
  Box("Внимание", ask, mrOK);
  Box("Сообщение", done, mrOK);
  Ihod->PackCopyRun();
  EXPECT_EQ(ask, "\rВыполнить копирование пачки (00004)\rв новую пачку?\r");
  EXPECT_EQ(done, "\rКопирование в пачку \"00010\" выполнено.\r");
  // PackFile accepts a number with or without its leading zeros; the register holds it with five
  // digits.
  EXPECT_EQ(FileBytes(Edition.PackFile("10")), FileBytes(Edition.PackFile("4")));
  const std::string copy = PackCode(*Ihod, "00010");
  ASSERT_FALSE(copy.empty());
  EXPECT_EQ(Value(Use(*Ihod), copy, "ГОД"), "2015");
  EXPECT_EQ(Value(Use(*Ihod), copy, "ПЕР"), "06");
  EXPECT_EQ(Edition.Report().PackNumberMax, "10");

  // Declined: nothing is made.
  Select(*Ihod, code);
  Box("Внимание", ask, mrCancel);
  Ihod->PackCopyRun();
  EXPECT_FALSE(OsFileExists(Edition.PackFile("11")));
  // The source and the first copy; declining adds no record.
  EXPECT_EQ(Use(*Ihod).ItemCount(0), 2);

  // The corrective register copies the type and the corrected number.
  const std::string corr = Pack(*Krkt, "00020", 1, "2014", "12", "087-001-000555");
  // The base is still 9, but the registered 00020 is higher now, so the copy becomes 00021.
  Persons("00020", 1);
  Select(*Krkt, corr);
  Box("Внимание", ask, mrOK);
  Box("Сообщение", done, mrOK);
  Krkt->PackCopyRun();
  const std::string made = PackCode(*Krkt, "00021");
  ASSERT_FALSE(made.empty()) << done;
  EXPECT_EQ(Value(Use(*Krkt), made, "СВД"), "корректирующие");
  EXPECT_EQ(Value(Use(*Krkt), made, "кРНР"), "087-001-000555");
  EXPECT_EQ(Value(Use(*Krkt), made, "ГОД"), "2014");
}

// A copy whose card file another user holds fails, and the pack card it made stays.
TEST_F(PackServicesTest, AFailedCopyKeepsItsNewPack) {
  const std::string code = Pack(*Ihod, "00004");
  Persons("00004", 3);
  Edition.Report().PackNumberBase = "9";
  Select(*Ihod, code);
  // A second handle on the source's card file keeps the copy from reading it.
  TLxFile held;
  held.FileNameSet(Edition.PackFile("4"));
  held.Open();
  ASSERT_TRUE(held.Opened());
  std::string ask, failed;
  // Both boxes have the caption "Внимание": the first is the question, the second the report of
  // failure.
  Box("Внимание", ask, mrOK);
  Box("Внимание", failed, mrCancel);
  Ihod->PackCopyRun();
  // Released before the checks that follow.
  held.Close();
  EXPECT_EQ(failed, "\rКопирование НЕ выполнено\r");
  // The register record is made before the cards are copied and is not taken back on failure, so
  // the number 00010 is used up.
  const std::string made = PackCode(*Ihod, "00010");
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(Value(Use(*Ihod), made, "ГОД"), "2015");
  EXPECT_EQ(Edition.Report().PackNumberMax, "10");
}

// Split, copy and merge log their end once every pack is refreshed.
TEST_F(PackServicesTest, SplitCopyAndMergeLogTheirEndAfterThePacksAreRefreshed) {
  const std::string code = Pack(*Ihod, "00001");
  Pack(*Ihod, "00002");
  Persons("00001", 1);
  Persons("00002", 1, 2);
  // The three services run inside one log. The copy makes 00003, so the merge then finds three
  // packs.
  const std::string text = Logged([&] {
    Select(*Ihod, code);
    User().In("Сообщение").Answer(mrOK); // one card: nothing to split
    Ihod->PackSplitRun();
    Select(*Ihod, code);
    User().In("Внимание").Answer(mrOK).In("Сообщение").Answer(mrOK);
    Ihod->PackCopyRun();
    User().In("Внимание").Answer(mrOK).In("Сообщение").Answer(mrOK);
    // After a merge each merged pack brings two boxes: a note that it is no longer needed, and the
    // question whether to delete it.
    User().In("Внимание").Answer(mrOK).In("Внимание").Answer(mrCancel); // 00002 kept
    User().In("Внимание").Answer(mrOK).In("Внимание").Answer(mrCancel); // 00003 kept
    Ihod->PacksMergeRun();
  });
  // Nothing left in the script means that every expected box really appeared.
  EXPECT_EQ(User().Pending(), 0u);
  const std::string refreshed = " Команда \"Обновить информацию по пачкам\" завершена";
  // An empty result means that the texts occur in this order. For the copy, completion is logged
  // first, then the refresh, then the end of the command.
  EXPECT_EQ(TextsMissingInOrder(
                text, {" Команда \"по 200\"...", refreshed, " Команда \"по 200\" завершена",
                       "Копирование карточек в новую пачку...", " Копирование выполнено", refreshed,
                       "Копирование карточек в новую пачку завершено", "Объединение пачек...",
                       refreshed, "Объединение пачек завершено"}),
            "")
      << text;
}

// The cards of the later packs are appended to the first one. The other packs are left as they
// were until the user decides about each of them separately.
TEST_F(PackServicesTest, MergeAppendsUnderFreshCodesAndOffersEachMergedPack) {
  for (const char *n : {"00001", "00002", "00003"})
    Pack(*Ihod, n);
  // The persons are numbered through the three packs, so the merged file should read Ф1 to Ф5.
  Persons("00001", 2, 1);
  Persons("00002", 2, 3);
  Persons("00003", 1, 5);
  ASSERT_TRUE(Ihod->ListReload());
  std::string ask, result, spare2, spare3;
  Box("Внимание", ask, mrOK);
  Box("Сообщение", result, mrOK);
  Box("Внимание", spare2, mrOK);
  // Deleting takes two more consents, one for the register record and one for the card file.
  User().In("Внимание").Answer(mrYes); // delete pack 00002
  User().In("Внимание").Answer(mrOK);  // and its card file
  Box("Внимание", spare3, mrOK);
  // Refusing the first of these questions ends the matter for 00003, so no answer about its file
  // is queued.
  User().In("Внимание").Answer(mrCancel); // keep pack 00003
  Ihod->PacksMergeRun();
  EXPECT_EQ(ask, "\rОбъединить данные пачек:\r00001, 00002, 00003\r");
  EXPECT_EQ(result, "\rОбъединенная пачка-результат: \"00001\"\r");
  EXPECT_EQ(spare2, "\rПачка \"00002\" не нужна.\rЕе можно удалить.\r");
  EXPECT_EQ(spare3, "\rПачка \"00003\" не нужна.\rЕе можно удалить.\r");
  EXPECT_EQ(Names("00001"), (std::vector<std::string>{"Ф1", "Ф2", "Ф3", "Ф4", "Ф5"}));
  // A set collapses equal codes: had the appended cards kept the codes they had in their own
  // packs, fewer than five would remain.
  std::set<std::string> codes;
  TLxBase merged;
  merged.FileNameSet(Edition.PackFile("1"));
  ASSERT_TRUE(merged.BaseOpen());
  for (bool more = merged.RecordGo(TCrimUse().SysRecordCount) && merged.RecordNext(); more;
       more = merged.RecordNext())
    if (merged.View())
      codes.insert(merged.FieldGet("К", ""));
  merged.BaseClose();
  EXPECT_EQ(codes.size(), 5u) << "each card under its own code";
  EXPECT_TRUE(PackCode(*Ihod, "00002").empty());
  EXPECT_FALSE(OsFileExists(Edition.PackFile("2")));
  EXPECT_FALSE(PackCode(*Ihod, "00003").empty());
  EXPECT_EQ(Names("00003"), std::vector<std::string>{"Ф5"}) << "a merged pack is left unchanged";

  // Declined: nothing changes.
  Box("Внимание", ask, mrCancel);
  // Packs 00001 and 00003 are left to merge; without consent the cards of 00003 are not appended a
  // second time.
  Ihod->PacksMergeRun();
  EXPECT_EQ(Names("00001").size(), 5u);
}

// A saved pack is two files: its cards as "00007s.LXB" and a copy of the register as
// "00007IKO.LXB". The restore needs both to belong together, so the stages below check what
// remains of the pair after a refusal, a failure and a replacement.
TEST_F(PackServicesTest, SaveWritesBothFilesAsksBeforeReplacingAndKeepsWhatItCopied) {
  Edition.Report().ReportRegNumber = "087-001-000123";
  const std::string code = Pack(*Ihod, "00007");
  Pack(*Ihod, "00008");
  Persons("00007", 2);
  Select(*Ihod, code);
  std::string box;
  Box("Сообщение", box, mrOK);
  Ihod->PackSaveRun();
  EXPECT_EQ(box, "\rСохранение пачки выполнено!\r");
  const std::string folder = SaveFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(FileBytes(folder + "00007s.LXB"), FileBytes(Edition.PackFile("7")));
  // The register is copied whole, so 00008 is found in it as well. The registration number goes
  // just to the record of the saved pack.
  TIhodUse copy;
  copy.FileNameSet(folder + "00007IKO.LXB");
  std::string saved, other;
  ASSERT_TRUE(copy.CodeOfValueDefFind(0, "ПАЧ", "00007", "", saved));
  ASSERT_TRUE(copy.CodeOfValueDefFind(0, "ПАЧ", "00008", "", other));
  EXPECT_EQ(Value(copy, saved, "кРНР"), "087-001-000123");
  EXPECT_EQ(Value(copy, other, "кРНР"), "<none>");
  // The number is written into the copy alone.
  EXPECT_EQ(Value(Use(*Ihod), code, "кРНР"), "<none>") << "the document's register is untouched";

  // Saved once: replaced only when the user says so.
  const std::string before = FileBytes(folder + "00007s.LXB");
  Persons("00007", 3);
  std::string ask;
  Box("Внимание", ask, mrCancel);
  Box("Сообщение", box, mrOK);
  Select(*Ihod, code);
  Ihod->PackSaveRun();
  EXPECT_NE(ask.find("уже сохранена пачка 00007!"), std::string::npos) << ask;
  EXPECT_EQ(box, "\rСохранение пачки НЕ выполнено!\r");
  EXPECT_EQ(FileBytes(folder + "00007s.LXB"), before);

  // The second copy fails: the card file copied stays, never beside the earlier save's
  // register, and no passing file is left.
  ASSERT_TRUE(OsFolderCreate(folder + "~00007IKO.LXB"));
  Box("Внимание", ask, mrOK);
  Box("Сообщение", box, mrOK);
  Ihod->PackSaveRun();
  EXPECT_EQ(box, "\rСохранение пачки НЕ выполнено!\r");
  // The new card file has three cards and has replaced the earlier one, although the save as a
  // whole failed.
  EXPECT_EQ(FileBytes(folder + "00007s.LXB"), FileBytes(Edition.PackFile("7")));
  // The register copy of the first save must be gone, otherwise new cards would lie beside an old
  // register.
  EXPECT_FALSE(OsFileExists(folder + "00007IKO.LXB"));
  EXPECT_FALSE(OsFileExists(folder + "~00007s.LXB"));
  // The obstacle is removed so that the next save can succeed.
  OsFolderDelete(folder + "~00007IKO.LXB");

  // Replaced on consent.
  Box("Внимание", ask, mrOK);
  Box("Сообщение", box, mrOK);
  Ihod->PackSaveRun();
  EXPECT_EQ(box, "\rСохранение пачки выполнено!\r");
  EXPECT_EQ(FileBytes(folder + "00007s.LXB"), FileBytes(Edition.PackFile("7")));
}

// The save's log: its start, each copy, the registration number written into the register
// copy, and its end after the frame, also when no pack is selected.
TEST_F(PackServicesTest, SaveLogsEachStepAndItsEndAfterTheFrame) {
  Edition.Report().ReportRegNumber = "087-001-000123";
  const std::string folder = SaveFolder();
  ASSERT_FALSE(folder.empty());
  const std::string text = Logged([&] {
    // Without a selected pack the save opens no box, so no answer is queued; the log gets its
    // start and its end with nothing between.
    Ihod->PackSaveRun(); // no pack listed
    const std::string code = Pack(*Ihod, "00007");
    Persons("00007", 1);
    Select(*Ihod, code);
    User().In("Сообщение").Answer(mrOK);
    Ihod->PackSaveRun();
  });
  EXPECT_EQ(User().Pending(), 0u);
  const std::string start = "Сохранение пачки в каталоге \"" + folder + "\"...",
                    end = "Сохранение пачки в каталоге \"" + folder + "\" завершено";
  // The first start and end pair belongs to the run without a pack. In the second run the cards
  // are copied before the register, and the registration number is added once the register copy
  // exists.
  EXPECT_EQ(TextsMissingInOrder(text, {start, end, start,
                                       " \"00007s.LXB\" <= \"" + Edition.PackFile("7") + "\"",
                                       " \"00007IKO.LXB\" <= \"" + Edition.FileIhod() + "\"",
                                       " Дозапись РНР=\"087-001-000123\" выполнена", end}),
            "")
      << text;
}

// Three targets: the pack's own card file, a free name and a file that exists. Only the free name
// is written; the other two bring a message and leave the files as they are.
TEST_F(PackServicesTest, SaveAsCopiesOnlyOntoANewName) {
  const std::string code = Pack(*Krkt, "00003", 1, "2014", "12");
  Persons("00003", 2);
  const std::string other = Edition.PathJob() + "other.LXB";
  // Recognizable content that is no card file, so any overwriting would show.
  FileBytesWrite(other, "kept");
  struct {
    std::string Name, Caption, Box;
  } const cases[] = {
      {Edition.PackFile("3"), "Сообщение", "\rФайл нельзя сохранить сам в себя!\r"},
      {Edition.PathJob() + "copy.LXB", "Сообщение",
       "\rСохранение пачки в файл \"" + Edition.PathJob() + "copy.LXB\" выполнено.\r"},
      {other, "Сообщение", "\rСохранение пачки в файл \"" + other + "\" НЕ выполнено.\r"}};
  // Set before the pack is selected; the loop then expects the button to be enabled.
  Krkt->MenuServSpec->setChecked(true);
  for (const auto &c : cases) {
    Select(*Krkt, code);
    EXPECT_TRUE(Krkt->BitBtnSaveAs->isEnabled());
    std::string box;
    // Capturing the case by reference is fine here, as the dialog is answered within the same pass
    // of the loop.
    User().In("SaveDialog1").Then([&c](QDialog *d) {
      qobject_cast<QFileDialog *>(d)->selectFile(CpToQt(c.Name));
      d->accept();
    });
    Box(c.Caption.c_str(), box, mrOK);
    Krkt->PackSaveAsRun();
    EXPECT_EQ(box, c.Box);
  }
  EXPECT_EQ(FileBytes(Edition.PathJob() + "copy.LXB"), FileBytes(Edition.PackFile("3")));
  EXPECT_EQ(FileBytes(other), "kept");
}

// The stem is accepted for the two exact endings, with case counted. "00007Spis.LXB" ends in
// "s.LXB" as well, yet it is refused, so the ending alone does not decide.
TEST_F(PackServicesTest, ChosenNamesOfTheRestore) {
  struct {
    const char *Chosen, *Stem;
  } const cases[] = {{"/x/00007s.LXB", "00007"},    {"/x/00007IKO.LXB", "00007"},
                     {"/x/00007Spis.LXB", nullptr}, {"/x/00007S.LXB", nullptr},
                     {"/x/00007iko.LXB", nullptr},  {"/x/00007.LXB", nullptr}};
  for (const auto &c : cases) {
    // The starting value shows in the failure message if the refusal box never came.
    std::string box = "<none>", folder, stem;
    // A box is expected just for the refused names.
    if (!c.Stem)
      Box("Внимание!", box, mrCancel);
    EXPECT_EQ(SavedStemOf(c.Chosen, folder, stem), c.Stem != nullptr) << c.Chosen;
    if (c.Stem) {
      EXPECT_EQ(stem, c.Stem);
      // The folder is returned with its closing slash, ready to have a file name added.
      EXPECT_EQ(folder, "/x/");
    } else {
      EXPECT_EQ(box, "\rВыбирать нужно файл, заканчивающийся\r\"s.LXB\" или \"IKO.LXB\"!\r")
          << c.Chosen;
    }
  }
}

// Restoring here makes a new pack under the next free number, not under the saved one: 00041 comes
// back as 00004. Type, year and period are those of the current report.
TEST_F(PackServicesTest, RestoreIntoTheInitialRegisterMakesAPackOfTheReport) {
  const std::string folder = SaveFolder();
  Cards("00001", {{{"ФАМ", "Сохраненный"}}});
  ASSERT_TRUE(pfrlegacy::FileCopyNew(Edition.PackFile("1"), folder + "00041s.LXB"));
  // The register copy is really a card file here, so the success below shows that this restore
  // does not depend on its records.
  ASSERT_TRUE(pfrlegacy::FileCopyNew(Edition.PackFile("1"), folder + "00041IKO.LXB"));
  // The file served as a source for the copies and must not remain as a card file of the job.
  OsFileDelete(Edition.PackFile("1"));
  Edition.Report().PackNumberBase = "3";
  ASSERT_TRUE(Ihod->ListReload());
  std::string done, offer;
  // Either file of the pair may be chosen; the other is found by the common stem.
  Choose(folder + "00041IKO.LXB");
  Box("Сообщение", done, mrOK);
  Box("Внимание", offer, mrOK); // "Удалить"
  Ihod->PackRestoreRun();
  EXPECT_EQ(done, "\rВосстановление пачки \"00004\" выполнено.\r");
  EXPECT_NE(offer.find("Удалить сохраненную пачку \"00041\"?"), std::string::npos) << offer;
  EXPECT_EQ(Names("00004"), std::vector<std::string>{"Сохраненный"});
  const std::string code = PackCode(*Ihod, "00004");
  ASSERT_FALSE(code.empty());
  EXPECT_EQ(Value(Use(*Ihod), code, "СВД"), "исходные");
  EXPECT_EQ(Value(Use(*Ihod), code, "ГОД"), "2015");
  EXPECT_EQ(Value(Use(*Ihod), code, "ПЕР"), "06");
  // Consent removes both files, not just the chosen one.
  EXPECT_FALSE(OsFileExists(folder + "00041s.LXB"));
  EXPECT_FALSE(OsFileExists(folder + "00041IKO.LXB"));
  EXPECT_EQ(Edition.Report().PackNumberMax, "4");
}

// A restore whose saved cards cannot be copied says so and keeps the pack it made, without
// cards, as far as it got; the saved register copy stays in its folder.
TEST_F(PackServicesTest, AFailedRestoreKeepsItsNewPack) {
  const std::string folder = SaveFolder();
  Cards("00001", {{{"ФАМ", "Сохраненный"}}});
  // The card file "00042s.LXB" is left out on purpose, so the copying of the cards has nothing to
  // read.
  ASSERT_TRUE(pfrlegacy::FileCopyNew(Edition.PackFile("1"), folder + "00042IKO.LXB"));
  OsFileDelete(Edition.PackFile("1"));
  Edition.Report().PackNumberBase = "3";
  ASSERT_TRUE(Ihod->ListReload());
  std::string failed;
  Choose(folder + "00042IKO.LXB");
  // No offer to delete the saved pack follows a failure, so this is the last box.
  Box("Внимание", failed, mrCancel);
  Ihod->PackRestoreRun();
  EXPECT_EQ(failed, "\rВосстановление НЕ выполнено.\r");
  const std::string code = PackCode(*Ihod, "00004");
  ASSERT_FALSE(code.empty());
  EXPECT_EQ(Value(Use(*Ihod), code, "СВД"), "исходные");
  // The number stays in use together with the record that the failed restore leaves behind.
  EXPECT_EQ(Edition.Report().PackNumberMax, "4");
  EXPECT_TRUE(OsFileExists(folder + "00042IKO.LXB"));
}

// A pack of an earlier report saved from its initial register, restored into the corrective.
TEST_F(PackServicesTest, RestoreIntoTheCorrectiveRegisterCarriesTheAccrued) {
  struct {
    const char *Name;
    // The first question offers a corrective pack, and refusing it leads to a second one about a
    // cancelling pack. A second answer of -1 means that this question is not expected.
    int Answer1, Answer2;
    const char *Type, *Previous, *Additional;
  } const cases[] = {{"corrective", mrOK, -1, "корректирующие", "1500.50", "0.00"},
                     {"cancelling", mrCancel, mrOK, "отменяющие", "1500.50", "-1500.50"}};
  const std::string folder = SaveFolder();
  for (const auto &c : cases) {
    // The earlier report's initial register and the pack's cards, saved.
    {
      // An edition of its own for the first quarter of 2015; it goes out of scope before the
      // restore, so just the two saved files carry data over.
      pfrlegacy::test::TWindowEdition earlier;
      earlier.Values.ReportYearSet("2015");
      earlier.Values.ReportPeriodSet("3");
      earlier.Values.ReportRegNumber = "087-001-000009";
      TSection6Edition ed(earlier, Table2015);
      TIhodUse reg;
      reg.FileNameSet(ed.FileIhod());
      ASSERT_TRUE(reg.BaseControl(true, true, true));
      int32_t kind = -1;
      std::string code;
      ASSERT_TRUE(IhodPackRecordAdd(reg, kind, code, "03", "2015", 0, "00005"));
      CardsWrite(ed.PackFile("5"), {{{"ФАМ", "Петров"}, {"НАЧ", "1500.50"}}});
      ASSERT_TRUE(pfrlegacy::FileCopyNew(ed.PackFile("5"), folder + "00005s.LXB"));
      ASSERT_TRUE(pfrlegacy::FileCopyNew(ed.FileIhod(), folder + "00005IKO.LXB"));
      TIhodUse copy;
      copy.FileNameSet(folder + "00005IKO.LXB");
      // Done by hand as the save does it: the corrective pack takes its corrected number from this
      // field.
      ASSERT_TRUE(copy.CardValueUpdate(0, code, "кРНР", "087-001-000009"));
    }
    ASSERT_TRUE(Krkt->ListReload());
    std::string question, done, number;
    Choose(folder + "00005s.LXB");
    Box("Внимание!", question, c.Answer1);
    if (c.Answer2 >= 0)
      User().In("Внимание!").Answer(c.Answer2);
    Box("Сообщение", done, mrOK);
    User().In("Внимание").Answer(mrOK); // delete the saved files
    Krkt->PackRestoreRun();
    EXPECT_NE(question.find("Пачку (00005) за период \"03-2015\""), std::string::npos) << question;
    // The maximum is a plain number without leading zeros, while the register search below needs
    // five digits. It grows with each case, because the pack restored before stays registered.
    const std::string n = Edition.Report().PackNumberMax;
    const std::string code = PackCode(*Krkt, PackNumberFormat(IntOfStr(n)));
    ASSERT_FALSE(code.empty()) << c.Name << " " << done;
    EXPECT_EQ(Value(Use(*Krkt), code, "СВД"), c.Type) << c.Name;
    EXPECT_EQ(Value(Use(*Krkt), code, "ГОД"), "2015") << c.Name;
    EXPECT_EQ(Value(Use(*Krkt), code, "ПЕР"), "03") << c.Name;
    // This is the earlier report's registration number, read from the saved register copy and not
    // from the current report.
    EXPECT_EQ(Value(Use(*Krkt), code, "кРНР"), "087-001-000009") << c.Name;
    TCrimUse cards;
    cards.FileNameSet(Edition.PackFile(n));
    // The one card of the pack has the code 1.
    EXPECT_EQ(Value(cards, "1", "НАЧ"), "1500.50") << c.Name;
    EXPECT_EQ(Value(cards, "1", "Нпр"), c.Previous) << c.Name;
    EXPECT_EQ(Value(cards, "1", "Ндо"), c.Additional) << c.Name;
    EXPECT_FALSE(OsFileExists(folder + "00005s.LXB")) << c.Name;
  }
}

// Three reasons to refuse: the period is the current one and not an earlier one, the year is
// before 2014, or the register copy is missing and the pack's details cannot be read.
TEST_F(PackServicesTest, TheCorrectiveRestoreRefusesThePeriodsItCannotCorrect) {
  struct {
    const char *Year, *Period, *Reg, *Box;
  } const cases[] = {
      {"2015", "06", "087-001-000001",
       "\r\"Корректирующая\" или \"Отменяющая\" пачка\rможет быть только за предыдущие "
       "периоды,\r\rа указан Год=\"2015\" Период=\"06\".\r"},
      {"2013", "12", "087-001-000001",
       "\r\"Корректирующая\" или \"Отменяющая\" пачка\rможет быть только за предыдущие "
       "периоды\r\r2014-го и последующих годов,\r\rа указан Год=\"2013\".\r\rДля 2013 года нужно "
       "воспользоваться кнопкой\r\"2.5.2. Перечень пачек... (по 2013 год)\"!\r"},
      {nullptr, nullptr, nullptr,
       "\rНе прочитаны реквизиты восстанавливаемой пачки!\r\rВосстановление прервано.\rСообщите "
       "об этом обслуживающему персоналу!\r"}};
  const std::string folder = SaveFolder();
  for (const auto &c : cases) {
    // A refused restore leaves its files in place, so the previous case's pair is removed first.
    // Without this the last case would still find a register copy.
    OsFileDelete(folder + "00006IKO.LXB");
    OsFileDelete(folder + "00006s.LXB");
    Cards("00099", {{{"ФАМ", "Сидоров"}}});
    ASSERT_TRUE(pfrlegacy::FileCopyNew(Edition.PackFile("99"), folder + "00006s.LXB"));
    // No year means no register copy, which is the last case.
    if (c.Year) {
      TKrktUse copy;
      copy.FileNameSet(folder + "00006IKO.LXB");
      ASSERT_TRUE(copy.BaseControl(true, true, true));
      int32_t kind = -1;
      std::string code;
      ASSERT_TRUE(KrktPackRecordAdd(copy, kind, code, c.Reg, c.Period, c.Year, 1, "00006"));
    }
    ASSERT_TRUE(Krkt->ListReload());
    std::string box;
    Choose(folder + "00006s.LXB"); // without its register copy in the last case
    // The refusals about the period and the failure to read the details have different captions.
    Box(c.Year ? "Внимание!" : "Внимание", box, mrCancel);
    Krkt->PackRestoreRun();
    EXPECT_EQ(box, c.Box);
    // The refusal comes before any record is made in the corrective register.
    EXPECT_EQ(Use(*Krkt).ItemCount(0), 0);
    EXPECT_TRUE(OsFileExists(folder + "00006s.LXB")) << "a refused restore keeps the saved pack";
  }
}

// A register copy whose pack card breaks off after its number: the restore names the file it
// could not read, refuses and makes nothing.
TEST_F(PackServicesTest, TheCorrectiveRestoreLogsARegisterCopyItCannotRead) {
  const std::string folder = SaveFolder(), copy = folder + "00006IKO.LXB";
  Cards("00099", {{{"ФАМ", "Сидоров"}}});
  ASSERT_TRUE(pfrlegacy::FileCopyNew(Edition.PackFile("99"), folder + "00006s.LXB"));
  {
    // Makes an empty register file with its system records; the pack card is then added through
    // the plain base class, which allows any field.
    TKrktUse use;
    use.FileNameSet(copy);
    ASSERT_TRUE(use.BaseControl(true, true, true));
  }
  // Long enough for the cut to fall well inside it, whatever precedes it in the file.
  const std::string filler(2000, 'Ж');
  {
    TLxBase base;
    base.FileNameSet(copy);
    ASSERT_TRUE(base.BaseOpen());
    base.ItemsClear();
    base.ItemAdd("ПАЧ", "00006");
    base.ItemAdd("ПБ", filler); // after ПАЧ, by its place and by its name
    base.ItemAdd("ГОД", "2014");
    base.ItemAdd("ПЕР", "12");
    ASSERT_TRUE(base.Append());
    base.BaseClose();
  }
  // The first 64 characters are enough to find where the filler begins.
  const size_t cut = FileBytes(copy).find(filler.substr(0, 64));
  ASSERT_NE(cut, std::string::npos);
  // Keeps 600 of the 2000 filler characters, so the file ends before ГОД and ПЕР.
  std::filesystem::resize_file(copy, cut + 600);
  ASSERT_TRUE(Krkt->ListReload());
  std::string box;
  const std::string text = Logged([&] {
    Box("Внимание", box, mrCancel);
    std::string number;
    // The restore is called directly with a path, so no file dialog has to be scripted.
    EXPECT_FALSE(Section6PackRestore(Edition, Use(*Krkt), folder + "00006s.LXB", number));
  });
  EXPECT_EQ(User().Pending(), 0u);
  EXPECT_NE(box.find("Не прочитаны реквизиты восстанавливаемой пачки!"), std::string::npos) << box;
  // The log must name the file that failed before it tells of the interruption.
  EXPECT_EQ(TextsMissingInOrder(
                text, {" ОШИБКА чтения БД \"" + copy + "\"", " Восстановление пачки ПРЕРВАНО"}),
            "")
      << text;
  EXPECT_EQ(Use(*Krkt).ItemCount(0), 0);
}

} // namespace
} // namespace pfr::test
