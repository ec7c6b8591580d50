// The built Orgs07a module driven through the wrappers of the older plug-ins: the card file and
// its dictionary, cards added and read back, numbering by the parameter line, the fixed
// buffers, the counted store and the chooser.
#include "catalogues/orgs/tests/OrgsFiles.h"
#include "framework/modules/DllOrgs07a.h"
#include "framework/storage/LxBase.h"
#include "platform/os/OsPath.h"
#include "platform/prompt/Prompt.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <QApplication>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using TAddCard = TLxBool (*)(const char *, const char *, const char *, const char *, const char *,
                             const char *, const char *, const char *, const char *, char *);
using TUpdate3 = TLxBool (*)(const char *, const char *, const char *);
using TUpdateU = TLxBool (*)(const char *, const char *, const char *, const char *, const char *);
using TUpdateF = TLxBool (*)(const char *, const char *, const char *, const char *, const char *,
                             const char *);
using TCodeOfF = TLxBool (*)(TLxBool, const char *, const char *, const char *, TLxBool,
                             const char *, TLxBool, const char *, char *);
using TCodeOfU = TLxBool (*)(TLxBool, const char *, TLxBool, const char *, TLxBool, const char *,
                             TLxBool, const char *, char *);

std::string Ref(const std::string &code) { return "\\ \\" + code; }

const std::string Dictionary07a =
    "К=Код Г=Группа Н=Наименование П=Принадлежность группам В=Востребованность И=Исправление "
    "З=Занятость Тип=Тип ЮН=Юридическое наименование ФФ=Фамилия ФИ=Имя ФО=Отчество Адр=Адрес "
    "(строка) ИНН=ИНН КПП=КПП ОГРН=ОГРН РНР=РНР ДН*=Начальный номер ОКАТО=ОКАТО (по месту "
    "регистрации) ОКВЭД=ОКВЭД (основной) ОД=Отправитель (должность) ОФ=Отправитель (фамилия) "
    "ОИ=Отправитель (имя) ОО=Отправитель (отчество) ОТ=Отправитель (телефон) ДД=Директор "
    "(должность) ДФ=Директор (фамилия) ДИ=Директор (имя) ДО=Директор (отчество) БД=Бухгалтер "
    "(должность) БФ=Бухгалтер (фамилия) БИ=Бухгалтер (имя) БО=Бухгалтер (отчество) "
    "ПТ=Представитель (тип) ПЮ=Представитель (организация) ПД=Представитель (должность) "
    "ПФ=Представитель (фамилия) ПИ=Представитель (имя) ПО=Представитель (отчество) "
    "ПМ=Представитель (документ) ФНС=ФНС ФНСн=ФНС (наименование)";

class TOrgs07aTest : public testing::Test {
protected:
  void SetUp() override {
    Orgs.Candidates = {TreeFolder() + "Tolm/Dll/Orgs07a.dll"};
    ASSERT_TRUE(Orgs.LoadWarn());
    // The module keeps its state while loaded: set all that a test relies on.
    Orgs.ParamSet("");
    Orgs.LogLevelSet(0);
    Orgs.FileMainLxBSet(Main);
  }
  void TearDown() override { Orgs.Unload(); }

  // Group, then Тип, ЮН, ФФ, ФИ, ФО, ИНН, КПП, ОГРН; the new code, or "отказ".
  std::string Add(std::vector<const char *> v) {
    char buf[1024] = "было";
    if (!Orgs.Entry<TAddCard>("AddCard")(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], buf))
      return std::string("отказ:") + buf;
    return buf;
  }
  std::string AddLegal(const char *Group = "") {
    return Add(
        {Group, "0", "ООО \"Ромашка\"", "", "", "", "7701234567", "770101001", "1027700000001"});
  }

  TTempFolder Tmp;
  const std::string Main = Tmp / "Firm.LXB";
  TDllOrgs07a Orgs;
};

TEST_F(TOrgs07aTest, VersionAndANewCardFileWithTheOlderDictionary) {
  EXPECT_EQ(Orgs.VersionGet(), "20090922");
  EXPECT_FALSE(Orgs.ProcExists("CloneCreate"));
  EXPECT_FALSE(Orgs.ProcExists("FindRNIPOfCard"));
  ASSERT_EQ(AddLegal(), "0");
  // The automatic card in the order this generation's editor writes one: КПП with the legal
  // entity's fields, before ИНН.
  EXPECT_THAT(FileRecords(Main),
              ElementsAre(Dictionary07a, "Г=  Н=Организации П=  В=2",
                          "К=0 Н=ООО \"Ромашка\" Тип=0 ЮН=ООО \"Ромашка\" КПП=770101001 "
                          "ИНН=7701234567 ОГРН=1027700000001 ДН=1 П= "));
}

TEST_F(TOrgs07aTest, CardsAddedAreReadBackThroughTheWrapper) {
  ASSERT_EQ(AddLegal(), "0");
  ASSERT_EQ(Add({"", "1", "", " Петров ", "", "Петрович", "500100732259", "12", ""}), "1");
  ASSERT_TRUE(Orgs.Entry<TUpdate3>("UpdateValueOfCardField")(Ref("0").c_str(), "ДФ", "Сидоров"));

  const struct {
    void (TDllOrgs07a::*Getter)(const std::string &, std::string &);
    const char *Code, *Value;
  } reads[] = {
      {&TDllOrgs07a::FindUNameOfCard, "0", "ООО \"Ромашка\""},
      {&TDllOrgs07a::FindINNOfCard, "0", "7701234567"},
      {&TDllOrgs07a::FindKPPOfCard, "0", "770101001"},
      {&TDllOrgs07a::FindOGRNOfCard, "0", "1027700000001"},
      {&TDllOrgs07a::FindBossNameOfCard, "0", "Сидоров"},
      {&TDllOrgs07a::FindFNameOfCard, "1", "Петров"},
      {&TDllOrgs07a::FindFName2OfCard, "1", "Петрович"},
      {&TDllOrgs07a::FindKPPOfCard, "1", ""}, // a person keeps no КПП
      {&TDllOrgs07a::FindINNOfCard, "7", ""}, // no such card
  };
  for (const auto &r : reads) {
    std::string value = "было";
    (Orgs.*r.Getter)(r.Code, value);
    EXPECT_EQ(value, r.Value) << r.Code;
  }
  std::string type = "?";
  EXPECT_TRUE(Orgs.FindTypeOfCard(Ref("1"), type));
  EXPECT_EQ(type, "1");

  std::string group = "г", card = "к";
  ASSERT_TRUE(Orgs.FindNamesOfCard(Ref("1"), group, card, 1024));
  EXPECT_EQ(group, "Организации");
  EXPECT_EQ(card, "Петров  Петрович");

  // The display name joins the person's names without a double blank.
  auto nameINN = Orgs.Entry<TLxFuncStrBuf2>("FindNameINNOfCard");
  char nameBuf[1024] = "имя", innBuf[1024] = "инн";
  ASSERT_TRUE(nameINN(Ref("1").c_str(), nameBuf, innBuf));
  EXPECT_STREQ(nameBuf, "Петров Петрович");
  EXPECT_STREQ(innBuf, "500100732259");
  ASSERT_TRUE(nameINN(Ref("0").c_str(), nameBuf, innBuf));
  EXPECT_STREQ(innBuf, "7701234567 / 770101001");
  std::strcpy(nameBuf, "имя");
  EXPECT_FALSE(nameINN("", nameBuf, innBuf));
  EXPECT_STREQ(nameBuf, "имя");
}

// Every single-key getter reads its own key: each key holds a value of its own, so a getter
// on a neighbour's key or on no key reads the wrong text.
TEST_F(TOrgs07aTest, EverySingleKeyGetterReadsItsOwnKey) {
  const struct {
    const char *Getter, *Key;
  } getters[] = {
      {"FindTypeOfCard", "Тип"},         {"FindUNameOfCard", "ЮН"},
      {"FindFNameOfCard", "ФФ"},         {"FindFName1OfCard", "ФИ"},
      {"FindFName2OfCard", "ФО"},        {"FindAddressOfCard", "Адр"},
      {"FindINNOfCard", "ИНН"},          {"FindKPPOfCard", "КПП"},
      {"FindOGRNOfCard", "ОГРН"},        {"FindRNROfCard", "РНР"},
      {"FindOKATOOfCard", "ОКАТО"},      {"FindOKVEDOfCard", "ОКВЭД"},
      {"FindFNSCodeOfCard", "ФНС"},      {"FindFNSNameOfCard", "ФНСн"},
      {"FindSenderJobOfCard", "ОД"},     {"FindSenderNameOfCard", "ОФ"},
      {"FindSenderName1OfCard", "ОИ"},   {"FindSenderName2OfCard", "ОО"},
      {"FindSenderTelOfCard", "ОТ"},     {"FindBossJobOfCard", "ДД"},
      {"FindBossNameOfCard", "ДФ"},      {"FindBossName1OfCard", "ДИ"},
      {"FindBossName2OfCard", "ДО"},     {"FindBookJobOfCard", "БД"},
      {"FindBookNameOfCard", "БФ"},      {"FindBookName1OfCard", "БИ"},
      {"FindBookName2OfCard", "БО"},     {"FindAgentTypeOfCard", "ПТ"},
      {"FindAgentFirmOfCard", "ПЮ"},     {"FindAgentJobOfCard", "ПД"},
      {"FindAgentNameOfCard", "ПФ"},     {"FindAgentName1OfCard", "ПИ"},
      {"FindAgentName2OfCard", "ПО"},    {"FindAgentDocOfCard", "ПМ"},
  };
  ASSERT_EQ(AddLegal(), "0");
  ASSERT_EQ(AddLegal(), "1"); // a second card, every key left as added
  auto update = Orgs.Entry<TUpdate3>("UpdateValueOfCardField");
  for (const auto &g : getters)
    ASSERT_TRUE(update(Ref("0").c_str(), g.Key, (std::string("у-") + g.Key).c_str())) << g.Key;

  for (const auto &g : getters) {
    auto get = Orgs.Entry<TLxFuncStrBuf>(g.Getter);
    ASSERT_TRUE(get) << g.Getter << " is not exported";
    char buf[1024] = "Нет";
    EXPECT_TRUE(get(Ref("0").c_str(), buf)) << g.Getter;
    EXPECT_EQ(std::string(buf), std::string("у-") + g.Key) << g.Getter;
    // The other card: the value AddCard wrote, or the incoming text for a field it lacks.
    const std::map<std::string, std::string> added = {{"Тип", "0"},
                                                      {"ЮН", "ООО \"Ромашка\""},
                                                      {"ИНН", "7701234567"},
                                                      {"КПП", "770101001"},
                                                      {"ОГРН", "1027700000001"}};
    std::strcpy(buf, "Нет");
    EXPECT_TRUE(get(Ref("1").c_str(), buf)) << g.Getter;
    EXPECT_EQ(std::string(buf), added.contains(g.Key) ? added.at(g.Key) : "Нет") << g.Getter;
  }

  // The getters of keys this generation does not keep are not exported.
  for (const char *absent :
       {"FindRNIPOfCard", "FindFOMSOfCard", "FindPFNOfCard", "FindSNILSOfCard", "FindBornYMDOfCard",
        "FindDocDovOfCard", "FindOKTMOOfCard", "FindENVDKPPOfCard", "FindRodpJobOfCard",
        "FindAgentINNOfCard", "FindAgentKPPOfCard", "FindAgPFRTypeOfG", "FindOKPOOfCard",
        "FindFSSNumOfCard", "FindARusOfG", "Alarm", "Retreat", "PathAppSet", "PathSystemSet",
        "PathARusSet", "PathSysDllSet", "AppIconDefine", "LogPathSet", "CloneFree"})
    EXPECT_FALSE(Orgs.ProcExists(absent)) << absent;
}

TEST_F(TOrgs07aTest, NumbersFollowTheParameterLine) {
  ASSERT_EQ(AddLegal(), "0");
  std::string number = "нет";
  EXPECT_TRUE(Orgs.FindNumberOfCard(Ref("0"), number));
  EXPECT_EQ(number, "1");

  Orgs.ParamSet("/Q -N:5");
  std::string line;
  Orgs.ParamGet(line, 1024);
  EXPECT_EQ(line, "/Q -N:5");
  EXPECT_EQ(Orgs.UpdateNumberOfCard(Ref("0"), "17"), 1);
  Orgs.FindNumberOfCode("0", number);
  EXPECT_EQ(number, "17");
  // A line without the word keeps the suffix; an empty one clears it.
  Orgs.ParamSet("/Q");
  Orgs.FindNumberOfCode("0", number);
  EXPECT_EQ(number, "17");
  Orgs.ParamSet("");
  Orgs.FindNumberOfCode("0", number);
  EXPECT_EQ(number, "1");
  EXPECT_THAT(FileRecords(Main)[2], HasSubstr("ДН=1 П=  ДН5=17"));
  EXPECT_EQ(Orgs.UpdateNumberOfCard("", "3"), 0);
  EXPECT_EQ(Orgs.UpdateNumberOfCard(Ref("9"), "3"), 0);
}

TEST_F(TOrgs07aTest, BuffersComeBackWithinTheirCapacity) {
  ASSERT_EQ(AddLegal(), "0");
  const std::string longName(1500, 'Я');
  ASSERT_TRUE(
      Orgs.Entry<TUpdate3>("UpdateValueOfCardField")(Ref("0").c_str(), "ЮН", longName.c_str()));
  auto get = Orgs.Entry<TLxFuncStrBuf>("FindUNameOfCard");
  auto find = Orgs.Entry<TLxFuncStrBuf>("FindRNROfCard");
  ASSERT_TRUE(get && find);

  std::vector<char> buf(1100, 'Z');
  ASSERT_TRUE(get(Ref("0").c_str(), buf.data()));
  EXPECT_EQ(std::string(buf.data()), longName.substr(0, 1023));
  EXPECT_EQ(buf[1024], 'Z') << "wrote beyond the 1024 bytes";

  // A field the card lacks, a card it does not know, no reference: the text that came in.
  const struct {
    std::string Ref;
    bool Answer;
  } cases[] = {{Ref("0"), true}, {Ref("5"), false}, {"", false}, {Ref(""), false}};
  for (const auto &c : cases) {
    char small[1024] = "Нет";
    EXPECT_EQ(bool(find(c.Ref.c_str(), small)), c.Answer) << c.Ref;
    EXPECT_STREQ(small, "Нет") << c.Ref;
  }
  // An incoming text longer than the capacity comes back cut.
  std::vector<char> full(1100, 'Ж');
  full[1090] = '\0';
  EXPECT_FALSE(find(Ref("5").c_str(), full.data()));
  EXPECT_EQ(std::string(full.data()), std::string(1023, 'Ж'));
}

TEST_F(TOrgs07aTest, GroupsCopiesAndUpdates) {
  EXPECT_FALSE(Orgs.IsCardInGroup(Ref("0"), ""));
  EXPECT_FALSE(OsFileExists(Main)) << "an empty group opened the card file";

  ASSERT_EQ(AddLegal(), "0");
  EXPECT_TRUE(Orgs.IsCardInGroup(Ref("0"), " "));
  EXPECT_FALSE(Orgs.IsCardInGroup(Ref("0"), "5"));

  const std::string copy = Tmp / "Copy.LXB";
  EXPECT_TRUE(Orgs.CardCopyToFile(Ref("0"), copy));
  EXPECT_THAT(FileRecords(copy),
              ElementsAre(Dictionary07a, "Г=  Н=Организации П=  В=1", FileRecords(Main)[2]));
  EXPECT_FALSE(Orgs.CardCopyToFile(Ref("0"), ""));

  ASSERT_TRUE(Orgs.Entry<TUpdateU>("UpdateUValuesOfCard")(Ref("0").c_str(), "АО \"Лютик\"", "",
                                                          "770201001", "1"));
  char code[1024] = "нет";
  auto byU = Orgs.Entry<TCodeOfU>("FindCodeOfUValues");
  EXPECT_TRUE(byU(1, "АО \"Лютик\"", 0, "", 1, "770201001", 0, "", code));
  EXPECT_STREQ(code, "0");
  std::strcpy(code, "нет");
  EXPECT_FALSE(byU(1, "ООО \"Ромашка\"", 0, "", 0, "", 0, "", code));
  EXPECT_STREQ(code, "нет");
  std::string inn = "было";
  Orgs.FindINNOfCard("0", inn);
  EXPECT_EQ(inn, "");

  // The person's values make the card a person; its legal name stays.
  ASSERT_TRUE(Orgs.Entry<TUpdateF>("UpdateFValuesOfCard")(Ref("0").c_str(), "Орлов", "Олег", "",
                                                          "500100732259", ""));
  std::strcpy(code, "нет");
  EXPECT_TRUE(Orgs.Entry<TCodeOfF>("FindCodeOfFValues")(1, "Орлов", "Олег", "", 1, "500100732259",
                                                        0, "", code));
  EXPECT_STREQ(code, "0");
  std::string type;
  ASSERT_TRUE(Orgs.FindTypeOfCard(Ref("0"), type));
  EXPECT_EQ(type, "1");
  std::string uname;
  Orgs.FindUNameOfCard("0", uname);
  EXPECT_EQ(uname, "АО \"Лютик\"");
  EXPECT_FALSE(Orgs.Entry<TUpdateF>("UpdateFValuesOfCard")("", "Орлов", "", "", "", ""));
}

TEST_F(TOrgs07aTest, StoreIsCountedAndLogged) {
  Orgs.LogPathSet(Tmp / "");
  Orgs.LogLevelSet(10);
  // The caller holds the store over two calls: it is made and freed once.
  Orgs.MainLxBCreate();
  ASSERT_EQ(AddLegal(), "0");
  std::string inn;
  Orgs.FindINNOfCard("0", inn);
  Orgs.MainLxBFree();
  Orgs.MainLxBFree(); // one more does nothing
  Orgs.FindINNOfCard("0", inn);
  EXPECT_EQ(inn, "7701234567");
  std::string log;
  for (const auto &name : OsFolderList(Tmp.Path(), false, true))
    if (name.size() > 4 && name.substr(name.size() - 4) == ".txt")
      log += FileBytes(Tmp / name);
  size_t creates = 0;
  for (size_t at = log.find("MainUse: MainLxB.Create Done"); at != std::string::npos;
       at = log.find("MainUse: MainLxB.Create Done", at + 1))
    ++creates;
  EXPECT_EQ(creates, 2u) << log;
  EXPECT_THAT(log, HasSubstr("Orgs07a: (10) MainUse: MainLxB.Free Done"));
}

// This generation enables its log without a folder too: the lines go into the file of the day
// in the process's current folder.
TEST_F(TOrgs07aTest, LogWithoutAFolderIsWrittenInTheCurrentFolder) {
  EXPECT_THAT(StoreLogInCurrentFolder(Orgs, Tmp.Path()),
              HasSubstr("Orgs07a: (10) MainUse: MainLxB.Create Done"));
}

TEST_F(TOrgs07aTest, AddCardWithoutNamesOrGroup) {
  ASSERT_EQ(Add({"", "1", "", "", "", "", "", "", ""}), "0");
  EXPECT_THAT(FileRecords(Main), ElementsAre(Dictionary07a, "Г=  Н=Организации П=  В=2",
                                             "К=0 Н=Автодобавление при импорте документов Тип=1 "
                                             "ДН=1 П= "));
}

// The type as the editor's face takes it: any whole number but 0 is a person.
TEST_F(TOrgs07aTest, AddCardTakesEveryTypeButZeroAsAPerson) {
  ASSERT_EQ(Add({"", "2", "Не то", "Петров", "", "", "500100732259", "12", ""}), "0");
  ASSERT_EQ(Add({"", "ФЛ", "Не то", "Петров", "", "", "500100732259", "12", ""}), "1");
  EXPECT_THAT(FileRecords(Main),
              ElementsAre(Dictionary07a, "Г=  Н=Организации П=  В=3",
                          "К=0 Н=Петров Тип=1 ФФ=Петров ИНН=500100732259 ДН=1 П= ",
                          "К=1 Н=Не то Тип=0 ЮН=Не то КПП=12 ИНН=500100732259 ДН=1 П= "));
}

// A run of automatic adds, one entry call each, follows the card file between the calls: a
// card another program added takes its code from the next add too.
TEST_F(TOrgs07aTest, AutomaticAddsFollowACardAddedBetweenThem) {
  ASSERT_EQ(AddLegal(), "0");
  {
    TLxBase other;
    other.FileNameSet(Main);
    ASSERT_TRUE(other.BaseOpen());
    other.FieldSet("К", "1");
    other.FieldSet("Н", "ООО Другая");
    ASSERT_TRUE(other.Append());
    ASSERT_TRUE(other.BaseClose());
  }
  EXPECT_EQ(AddLegal(), "2");
  EXPECT_EQ(AddLegal(), "3");
  // A card file named anew is another store.
  Orgs.FileMainLxBSet(Tmp / "Other.LXB");
  EXPECT_EQ(AddLegal(), "0");
}

// The catalogue window as the older plug-ins choose from it, with the older card editor.
class TOrgs07aWindowTest : public TOrgs07aTest {
protected:
  void SetUp() override {
    TOrgs07aTest::SetUp();
    TScriptedUser::Get().Reset();
  }
  void TearDown() override {
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    TOrgs07aTest::TearDown();
  }
  // ExecuteCard on a buffer holding Ref: the answer, and the buffer as it came back.
  std::pair<bool, std::string> Execute(const std::string &Ref) {
    char buf[1024];
    std::strcpy(buf, Ref.c_str());
    const bool chosen = Orgs.Entry<TLxFuncStrBuf>("ExecuteCard")("", buf) != 0;
    return {chosen, buf};
  }
};

TEST_F(TOrgs07aWindowTest, ACardAddedInTheOlderEditorIsChosen) {
  auto &user = TScriptedUser::Get();
  user.Then([](QDialog *d) {
        ClickButton(d, "BitBtnCardAdd");
        ClickButton(d, "BitBtnOK");
      })
      .Then([](QDialog *d) {
        // The older editor: its own boxes, none of the current generation's.
        EXPECT_NE(d->findChild<QWidget *>(QStringLiteral("EditRNR")), nullptr);
        EXPECT_EQ(d->findChild<QWidget *>(QStringLiteral("EditOKTMO")), nullptr);
        TypeInto(d, "EditName", "Ромашка");
        TypeInto(d, "EditINN", "7707083893");
        TypeInto(d, "EditNumber", "7");
        ClickButton(d, "BitBtnOK");
      });
  Orgs.ParamSet("-N:3");
  EXPECT_EQ(Execute(""), std::make_pair(true, Ref("0")));
  ASSERT_EQ(user.Captions.size(), 2u);
  EXPECT_EQ(user.Captions[0], "Организации");
  EXPECT_THAT(FileRecords(Main)[2], HasSubstr("Н=Ромашка"));
  EXPECT_THAT(FileRecords(Main)[2], HasSubstr("ИНН=7707083893 ДН3=7"));
  EXPECT_THAT(FileRecords(Main)[1], HasSubstr("В=2")) << "the root group claimed by the card";
}

TEST_F(TOrgs07aWindowTest, TheChosenCardComesBackAndCancelGivesTheReferenceBack) {
  ASSERT_EQ(Add({"", "0", "Альфа", "", "", "", "", "", ""}), "0");
  ASSERT_EQ(Add({"", "0", "Бета", "", "", "", "", "", ""}), "1");
  auto &user = TScriptedUser::Get();
  user.Then([](QDialog *d) {
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    QWidget *list = QApplication::focusWidget();
    ASSERT_NE(list, nullptr);
    QTest::keyClick(list, Qt::Key_Down);
    ClickButton(d, "BitBtnOK");
  });
  EXPECT_EQ(Execute(Ref("0")), std::make_pair(true, Ref("1")));

  const struct {
    std::string In, Out;
  } cancelled[] = {{Ref("1"), Ref("1")}, {"", Ref("")}, {"\\ \\5\\0", "\\ \\5\\0"}};
  for (const auto &c : cancelled) {
    user.Answer(mrCancel);
    EXPECT_EQ(Execute(c.In), std::make_pair(false, c.Out)) << c.In;
  }
  EXPECT_EQ(user.Captions.size(), 4u);
}

// A getter and the chooser on a card file that another program holds: the open's retries end
// in the timed box, which the user can leave with Отмена, and the call then answers false with
// its buffer as it was, the chooser's empty one as "\ \" (before, with no box of its own, the
// module kept trying unseen until the other program let go).
TEST_F(TOrgs07aWindowTest, AGetterOnACardFileHeldElsewhereAsksAndGivesUp) {
  ASSERT_EQ(AddLegal(), "0");
  TLxBase other;
  other.FileNameSet(Main);
  ASSERT_TRUE(other.BaseOpen());
  // The other program lets go when the getter is done, or after a while whatever happens.
  std::mutex lock;
  std::condition_variable over;
  bool done = false;
  std::thread holder([&] {
    std::unique_lock<std::mutex> l(lock);
    over.wait_for(l, std::chrono::seconds(5), [&] { return done; });
    other.BaseClose();
  });
  // The box of the cache's look at the file, then that of the read itself.
  TScriptedUser::Get().Press("AbortButton").Press("AbortButton");
  char buf[1024] = "было";
  const bool found = Orgs.Entry<TLxFuncStrBuf>("FindINNOfCard")(Ref("0").c_str(), buf) != 0;
  // The chooser checks the file whole as the catalogue window opens: its header cannot be
  // read, which the system error box tells, and no window shows over the file.
  TScriptedUser::Get().Press("AbortButton").Press("CancelButton");
  char ref[1024] = "";
  const bool chosen = Orgs.Entry<TLxFuncStrBuf>("ExecuteCard")("", ref) != 0;
  {
    std::lock_guard<std::mutex> l(lock);
    done = true;
  }
  over.notify_one();
  holder.join();
  EXPECT_FALSE(found);
  EXPECT_STREQ(buf, "было");
  EXPECT_FALSE(chosen);
  EXPECT_STREQ(ref, "\\ \\");
  const auto opening = AllOf(HasSubstr("Ошибка открытия Базы Данных!"), HasSubstr("Firm.LXB"),
                             HasSubstr("buttons=[Повтор|Отмена] auto=2000ms"));
  const auto unreadable =
      AllOf(HasSubstr("\"Системная ошибка\""), HasSubstr("Ошибка доступа к файлу!"),
            HasSubstr("Firm.LXB"), HasSubstr("buttons=[Завершить]"));
  EXPECT_THAT(TScriptedUser::Get().BoxLines(), ElementsAre(opening, opening, opening, unreadable));
  EXPECT_EQ(TScriptedUser::Get().Captions.size(), 4u) << "boxes only";
}

// The road of an older form plug-in: the shared wrapper, its own parameter line set over the
// module's and given back, the store held over its getters.
TEST(TOrgs07aRoadTest, PlugInReadsItsOrganisationThroughTheSharedWrapper) {
  TTempFolder tmp;
  {
    TDllOrgs07a other;
    other.Candidates = {TreeFolder() + "Tolm/Dll/Orgs07a.dll"};
    ASSERT_TRUE(other.LoadWarn());
    other.FileMainLxBSet(tmp / "Firm.LXB");
    other.ParamSet("-N:1");
    char code[1024] = "";
    ASSERT_TRUE(other.Entry<TAddCard>("AddCard")("", "0", "ООО \"Ромашка\"", "", "", "",
                                                 "7701234567", "770101001", "", code));
    ASSERT_EQ(other.UpdateNumberOfCard("\\ \\0", "41"), 1);

    TDllOrgs07a *dll = DllOrgs07aAlarm();
    dll->Candidates = {TreeFolder() + "Tolm/Dll/Orgs07a.dll"};
    ASSERT_TRUE(dll->LoadWarn());
    std::string saved;
    dll->ParamGet(saved, 1024);
    dll->ParamSet("-N:2");
    dll->FileMainLxBSet(tmp / "Firm.LXB");
    dll->MainLxBCreate();
    std::string name, kpp, number;
    dll->FindUNameOfCard("0", name);
    dll->FindKPPOfCard("0", kpp);
    dll->FindNumberOfCode("0", number);
    EXPECT_EQ(number, "") << "the plug-in's own numbering has no number yet";
    EXPECT_EQ(dll->UpdateNumberOfCard("\\ \\0", "7"), 1);
    dll->FindNumberOfCode("0", number);
    dll->MainLxBFree();
    dll->ParamSet(saved);
    dll->LogDisable();
    dll->Unload();
    DllOrgs07aRetreat();
    EXPECT_EQ(DllOrgs07aShared(), nullptr);
    EXPECT_EQ(name, "ООО \"Ромашка\"");
    EXPECT_EQ(kpp, "770101001");
    EXPECT_EQ(number, "7");

    // The module's own line is back for its other user.
    std::string line;
    other.ParamGet(line, 1024);
    EXPECT_EQ(line, "-N:1");
    other.FindNumberOfCode("0", number);
    EXPECT_EQ(number, "41");
  }
}

} // namespace
