// The periods-of-service stand-ins of both generations, loaded from the built tree through the
// suite's wrappers: one window, two interfaces.
#include "framework/modules/DllServicePeriods08a.h"
#include "outside/tests/OutsideFixture.h"
#include "platform/prompt/Prompt.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// A period of 2017 with the far-north conditions and a basis of the record.
TServicePeriod Period2017() {
  return {"20170201", "20171231", "РКС", "", "ДЕКРЕТ", "", "", "", "", "", "", "", ""};
}

std::string EditText(QDialog *d, const char *name) {
  auto *edit = qobject_cast<QLineEdit *>(ChildNamed(d, name));
  return edit ? QtToCp(edit->text()) : std::string("(no edit)");
}

// Each test runs over both modules; the wrapper of either is reached through these calls.
struct TPeriods {
  const char *File;
  std::function<bool(TServicePeriod &)> Execute, ExecuteSimple;
  std::function<bool()> SimpleExists;
  std::function<int32_t()> Alarm, Retreat;
};

class TServicePeriodsTest : public TOutsideFixture {
protected:
  // Binds both modules, tells each the reporting period and, with Active, activates it.
  std::vector<TPeriods> Both(bool Active = true) {
    Bind(Current, "ServicePeriods08a.dll");
    Bind(Older, "ServicePeriods07a.dll");
    Current.PeriodSet("20170101");
    Older.PeriodSet("20170101");
    if (Active) {
      EXPECT_EQ(Current.Alarm(), 1);
      EXPECT_EQ(Older.Alarm(), 1);
    }
    return {{"ServicePeriods08a", [this](TServicePeriod &v) { return Current.Execute(v); },
             [this](TServicePeriod &v) { return Current.ExecuteSimple(v); },
             [this] { return Current.ExecuteSimpleExists(); }, [this] { return Current.Alarm(); },
             [this] { return Current.Retreat(); }},
            {"ServicePeriods07a", [this](TServicePeriod &v) { return Older.Execute(v); },
             [this](TServicePeriod &v) { return Older.ExecuteSimple(v); },
             [this] { return Older.ExecuteSimpleExists(); }, [this] { return Older.Alarm(); },
             [this] { return Older.Retreat(); }}};
  }
  TDllServicePeriods08a Current;
  TDllServicePeriods07a Older;
};

// The log settings, the icon and the folders reach both modules under their own names.
TEST_F(TServicePeriodsTest, SetupReachesTheModules) {
  Bind(Current, "ServicePeriods08a.dll");
  Bind(Older, "ServicePeriods07a.dll");
  ASSERT_NO_FATAL_FAILURE(LogAndIconHandOver(Current));
  ASSERT_NO_FATAL_FAILURE(LogAndIconHandOver(Older));
  Current.PathAppSet(Tmp / "Tolm/");
  Current.PathSystemSet(Tmp / "System/");
  Current.PeriodSet("20180401");
  Older.PathApplicationSet(Tmp / "Tolm/");
  Older.PathSysDllSet(Tmp / "SysDll/");
  Older.PeriodSet("20100101");
  ASSERT_EQ(Current.Alarm(), 1);
  ASSERT_EQ(Older.Alarm(), 1);
  QColor current, older;
  IconSeen(current);
  IconSeen(older);
  TServicePeriod values;
  EXPECT_FALSE(Current.Execute(values));
  EXPECT_FALSE(Older.ExecuteSimple(values));
  EXPECT_EQ(current, QColor(Qt::red));
  EXPECT_EQ(older, QColor(Qt::red));
  Current.LogDisable();
  Older.LogDisable();
  const std::string log = LogText(), n = "(" + std::to_string(Current.Clone()) + ")";
  for (const std::string &line :
       {"ServicePeriods08a: (10) PathAppSet" + n + "=" + Tmp / "Tolm/",
        "ServicePeriods08a: (10) PathSystemSet" + n + "=" + Tmp / "System/",
        "ServicePeriods08a: (10) PeriodSet" + n + "=20180401",
        "ServicePeriods07a: (10) PathApplicationSet=" + Tmp / "Tolm/",
        "ServicePeriods07a: (10) PathSysDllSet=" + Tmp / "SysDll/",
        std::string("ServicePeriods07a: (10) PeriodSet=20100101")})
    EXPECT_NE(log.find(line + "\r\n"), std::string::npos) << line;
}

// What the user does in the window and what the caller has afterwards: the values are copied
// back only when the window answers true.
TEST_F(TServicePeriodsTest, ExecuteCopiesBackOnlyOnTrue) {
  TServicePeriod edited = Period2017();
  edited[0] = "20170301";
  edited[1] = "";
  edited[5] = "2";
  const struct {
    const char *Name;
    std::vector<std::pair<const char *, const char *>> Typed;
    bool Accept;
    int Boxes; // warnings shown before the user gives up
    bool Answer;
    TServicePeriod After;
  } cases[] = {
      {"accepted, finish emptied: an open period",
       {{"EditStart", "01.03.2017"}, {"EditFinish", ""}, {"EditStM", "2"}},
       true,
       0,
       true,
       edited},
      {"changed, then cancelled", {{"EditStart", "01.03.2017"}}, false, 0, false, Period2017()},
      {"no valid start, warned, cancelled",
       {{"EditStart", "31.02.2017"}},
       true,
       1,
       false,
       Period2017()},
      {"finish before start", {{"EditFinish", "31.01.2017"}}, true, 1, false, Period2017()},
      {"amount not a number", {{"EditVysD", "5д"}}, true, 1, false, Period2017()},
  };
  for (const TPeriods &m : Both())
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(m.File) + ": " + c.Name);
      std::string shownStart, period;
      std::vector<std::string> warnings;
      User.In("FormPeriod").Then([&](QDialog *d) {
        shownStart = EditText(d, "EditStart");
        period = LabelText(d, "LabelPeriod");
        for (const auto &[edit, text] : c.Typed)
          TypeInto(d, edit, text);
        if (c.Accept)
          ClickButton(d, "BitBtnOK");
        if (d->isVisible())
          ClickButton(d, "BitBtnCancel");
      });
      for (int i = 0; i < c.Boxes; ++i)
        User.In("Внимание!").Then([&](QDialog *b) {
          warnings.push_back(LabelText(b, "Label1"));
          b->done(mrOK);
        });
      TServicePeriod values = Period2017();
      EXPECT_EQ(m.Execute(values), c.Answer);
      EXPECT_EQ(values, c.After);
      EXPECT_EQ(shownStart, "01.02.2017");
      EXPECT_EQ(period, "Отчетный период с 01.01.2017");
      EXPECT_EQ(int(warnings.size()), c.Boxes);
    }
}

// The simplified window shows the dates and conditions only and gives the rest back as it came.
TEST_F(TServicePeriodsTest, ExecuteSimpleKeepsWhatItDoesNotShow) {
  for (const TPeriods &m : Both()) {
    SCOPED_TRACE(m.File);
    EXPECT_TRUE(m.SimpleExists());
    bool basisShown = true;
    User.In("FormPeriod").Then([&](QDialog *d) {
      basisShown = ChildNamed(d, "EditStav")->isVisible();
      TypeInto(d, "EditTer", "МКС");
      ClickButton(d, "BitBtnOK");
    });
    TServicePeriod values = Period2017();
    ASSERT_TRUE(m.ExecuteSimple(values));
    EXPECT_FALSE(basisShown);
    TServicePeriod expected = Period2017();
    expected[2] = "МКС";
    EXPECT_EQ(values, expected);
    EXPECT_EQ(User.Captions.back(), "Период стажа (кратко)");
  }
}

// A value longer than the buffer reaches the window cut to 1023 characters.
TEST_F(TServicePeriodsTest, LongValueReachesTheWindowCut) {
  for (const TPeriods &m : Both()) {
    SCOPED_TRACE(m.File);
    size_t shown = 0;
    User.In("FormPeriod").Then([&](QDialog *d) {
      shown = EditText(d, "EditStPr").size();
      ClickButton(d, "BitBtnOK");
    });
    TServicePeriod values = Period2017();
    values[7] = std::string(1500, 'x');
    ASSERT_TRUE(m.Execute(values));
    EXPECT_EQ(shown, 1023u);
    EXPECT_EQ(values[7], std::string(1023, 'x'));
  }
}

// Before the Alarm and after the last Retreat the module answers false and shows nothing;
// without a module every call is false.
TEST_F(TServicePeriodsTest, OnlyAnActivatedModuleEdits) {
  for (const TPeriods &m : Both(false)) {
    SCOPED_TRACE(m.File);
    TServicePeriod values = Period2017();
    EXPECT_FALSE(m.Execute(values));
    EXPECT_EQ(m.Alarm(), 1);
    EXPECT_EQ(m.Retreat(), 1);
    EXPECT_FALSE(m.ExecuteSimple(values));
    EXPECT_EQ(values, Period2017());
    EXPECT_TRUE(User.Captions.empty());
  }
  TDllServicePeriods08a unloaded;
  TServicePeriod values = Period2017();
  EXPECT_FALSE(unloaded.ExecuteSimpleExists());
  EXPECT_FALSE(unloaded.Execute(values));
}

// Each wrapper takes only a module of its own generation.
TEST_F(TServicePeriodsTest, WrapperRefusesTheOtherGeneration) {
  TDllServicePeriods07a older;
  older.CandidatesSysAdd(TreeFolder() + "SysDll/", TreeFolder() + "Tolm/", "ServicePeriods08a.dll");
  EXPECT_FALSE(older.LoadQuiet());
}

} // namespace
