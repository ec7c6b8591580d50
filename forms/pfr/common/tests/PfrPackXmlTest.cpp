// The pack files' window over a person list of the test's own: each edition logs the cards in
// its own form, and the documents follow the inventory numbered by the lines they stand on.
#include "forms/pfr/common/PfrPackXml.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxBInfo.h"
#include "framework/storage/LxLog.h"
#include "framework/storage/LxStr.h"
#include "platform/os/OsPath.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

using namespace pfr;
using namespace pfr::xmlrows;

// Two cards whose names, personnel and insurance numbers carry blanks.
const std::vector<std::vector<std::pair<const char *, const char *>>> Cards = {
    {{"ТБН", " 7 "},
     {"ФАМ", " Иванов "},
     {"ИМЯ", "Иван"},
     {"СРН", " 112-233-445 95 "},
     {"СНИЛС", "112-233-445 95"}},
    {{"ТБН", "8"}, {"ФАМ", "Орлова"}, {"ИМЯ", " Вера"}, {"ОТЧ", "Ильинична "}},
};

// The inventory's head, then a document a line with its number and the insured person.
class TTestPackXml : public TFormPfrPackXml {
public:
  // The object name is what the scripted user looks the window up by, so it must match the name
  // given to In() in the test. LineCount comes from Cards, which keeps the line numbers handed to
  // CardRead within the list.
  explicit TTestPackXml(const TPfrPackEdition &Edition) : TFormPfrPackXml(Edition) {
    setObjectName(QStringLiteral("FormTestPackXml"));
    LineCount = int(Cards.size());
    // Line counts from zero and indexes Cards unchecked. A key the card lacks is simply not added:
    // the second card has no insurance number, which is why the quoted editions log it as "".
    CardRead = [](int Line, TLxBInfo &Card) {
      for (const auto &[key, value] : Cards[size_t(Line)])
        Card.ItemAdd(key, value);
      return true;
    };
  }

protected:
  // Data and layout are prepared separately: d collects the head and the persons, t describes the
  // nodes, and PackWrite joins them at the end. FileName is set before that call.
  void BodyBuild() override {
    PackBegin(PackEdition.Lead);
    TXmlData d = PfrHeadData({"7701234567", "770101001", "ООО", "РОМАШКА", "РОМАШКА", "087-001"},
                             "00012", StrOfInt(LineCount), "20.07.2015");
    // The callback is empty because this pack needs no fields of its own for a person.
    PersonsWrite(d, [](int, TLxBase &, TXmlData &) {});
    FileName = PfrPackFileName("2015", "087-001", "00012");
    TXmlTable t;
    PfrInventoryHead(t, PackEdition);
    // One document node for each person, nested under the name "ЗЛ", with its number and the
    // insured person's details inside.
    t.push_back(Each(Node(0, 0, PackEdition.Document), "ЗЛ"));
    t.push_back(Leaf(PfrNested, "НомерВпачке", "НомерВпачке"));
    PfrInsured(t, PfrNested);
    PackWrite({.Program = "ТОЛМ: ТЕСТ",
               .Version = "2017.02.15",
               .PackAttrs = PfrPackInFile,
               .Xmlns = false,
               .HeaderIndented = true,
               .Declaration = XmlDeclFunds},
              t, d);
  }
};

TEST(PfrPackXmlTest, EachEditionLogsItsCardsInItsOwnForm) {
  const struct {
    const char *Edition;
    TPfrPackEdition Table;
    std::vector<std::string> Logged;
  } cases[] = {
      {"SZV-6-1, SZV-6-2 and SZV-6-3: the insurance number and the names as stored",
       {.Inventory = "ОПИСЬ",
        .Document = "ЗЛ",
        .Form = true,
        .KindsAtParent = false,
        .CountedServiceFirst = false},
       {"  Формирование сведений...", "  001  112-233-445 95   ИВАНОВ  ИВАН ",
        "  002  ОРЛОВА  ВЕРА ИЛЬИНИЧНА ", "  Формирование сведений завершено"}},
      {"section 6: quoted, the names trimmed together",
       {.Inventory = "ОПИСЬ",
        .Document = "ЗЛ",
        .Form = true,
        .KindsAtParent = false,
        .CountedServiceFirst = false,
        .Lead = " ",
        .Log = TPfrPersonLog::Quoted,
        .InsuranceKey = "СНИЛС"},
       {" Формирование сведений...", "  001 (7) \"112-233-445 95\" ИВАНОВ  ИВАН",
        "  002 (8) \"\" ОРЛОВА  ВЕРА ИЛЬИНИЧНА", " Формирование сведений завершено"}},
      {"SZV-6-4: quoted, each name trimmed",
       {.Inventory = "ОПИСЬ",
        .Document = "ЗЛ",
        .Form = true,
        .KindsAtParent = false,
        .CountedServiceFirst = false,
        .Lead = " ",
        .Log = TPfrPersonLog::QuotedEachTrimmed},
       {"  001 (7) \"112-233-445 95\" ИВАНОВ ИВАН", "  002 (8) \"\" ОРЛОВА ВЕРА ИЛЬИНИЧНА"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Edition);
    // A new folder for each edition, so the log read back below holds this edition's lines alone.
    TTempFolder tmp;
    LogFileDefine(tmp.Path(), "T: ", 0, 0);
    LogFileEnable();
    TTestPackXml window(c.Table);
    std::vector<std::string> lines;
    TScriptedUser &user = TScriptedUser::Get();
    // The step is registered before ModalShow because that call does not return until the window
    // closes. The step waits for the build, copies the lines out and then presses the button that
    // ends the modal loop.
    user.In("FormTestPackXml").Then([&lines](QDialog *d) {
      auto *w = static_cast<TTestPackXml *>(d);
      ASSERT_TRUE(EFFileBuiltWait(w));
      lines = w->Lines;
      ClickButton(d, "BitBtnCancel");
    });
    window.ModalShow();
    LogFileDisable();
    // Nothing pending means the step really ran; otherwise lines would have stayed empty.
    EXPECT_EQ(user.Pending(), 0u);
    user.Reset();
    std::string log;
    // All files in the folder are joined, so the check does not depend on how the log file is
    // named.
    for (const std::string &name : OsFolderList(tmp.Path(), false, true))
      log += FileBytes(tmp / name);
    // The ") " before and the line break after pin the outer blanks as well. Inner ones tell the
    // editions apart: " Иванов " and "Иван" give "ИВАНОВ  ИВАН" with two blanks when trimmed
    // together, but one blank when each is trimmed.
    for (const std::string &line : c.Logged)
      EXPECT_NE(log.find(") " + line + "\r\n"), std::string::npos) << line;

    // The inventory counts both lines; the documents are 2 and 3, in the list's order.
    std::vector<std::string> numbers, names;
    for (const std::string &l : lines) {
      const std::string t = StrTrim(l);
      // rfind with position 0 matches only at the start of the line, which works because the
      // indent has been trimmed off.
      if (t.rfind("<Количество>", 0) == 0 || t.rfind("<НомерВпачке>", 0) == 0)
        numbers.push_back(t);
      if (t.rfind("<Фамилия>", 0) == 0)
        names.push_back(t);
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{
                           "<НомерВпачке>1</НомерВпачке>", "<Количество>1</Количество>",
                           "<Количество>2</Количество>", "<НомерВпачке>2</НомерВпачке>",
                           "<НомерВпачке>3</НомерВпачке>"}));
    // Names are put in capitals in the file, but the blanks stored around them stay.
    EXPECT_EQ(names, (std::vector<std::string>{"<Фамилия> ИВАНОВ </Фамилия>",
                                               "<Фамилия>ОРЛОВА</Фамилия>"}));
  }
}

} // namespace
