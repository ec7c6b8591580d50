// A person's periods of service: the stored text both ways, the list's display, the clip to
// the year, the editor's proposal of a new period and the periods a card gives for a year.
#include "forms/pfr/common/ServicePeriodText.h"

#include <gtest/gtest.h>

namespace {

using namespace pfrrecords;

TServicePeriod P(const std::string &Start, const std::string &Finish, const std::string &Ter = "") {
  // The braces make every value empty, so whatever is not set below counts as missing.
  TServicePeriod p{};
  p[spStart] = Start;
  p[spFinish] = Finish;
  p[spTer] = Ter;
  return p;
}

const TYearBounds Y2017 = YearBoundsOf("2017", false);

TEST(ServicePeriodTextTest, StoredTextBothWays) {
  TServicePeriod open = P("20170201", "");
  // In the stored text \r opens a period, and \t stands before each name and each value. An empty
  // Finish is left out together with its name.
  EXPECT_EQ(ServicePeriodsText({open}), "\r\tStart\t20170201");
  TServicePeriod full{};
  // Values are padded with blanks to show that storing trims them, so the text reads back equal to
  // trimmed and not to full.
  for (int i = 0; i < ServicePeriodValueCount; ++i)
    full[i] = " v" + std::to_string(i) + " ";
  const std::string text = ServicePeriodsText({open, full});
  // The first period takes 16 characters and the start of the second 20, hence 36. The order
  // Start, Finish follows the indexes of the array.
  EXPECT_EQ(text.substr(0, 36), "\r\tStart\t20170201\r\tStart\tv0\tFinish\tv1");
  TServicePeriod trimmed = full;
  for (int i = 0; i < ServicePeriodValueCount; ++i)
    trimmed[i] = "v" + std::to_string(i);
  EXPECT_EQ(ServicePeriodsRead(text), (std::vector<TServicePeriod>{open, trimmed}));

  // Any two separators read; empty pieces and unknown names are skipped, a lone name is empty.
  EXPECT_EQ(ServicePeriodsRead("#|Start|20170301|Колер|x|Ter|РКС|Work##"),
            (std::vector<TServicePeriod>{P("20170301", "", "РКС")}));
  // A period of only empty values leaves nothing but the leading separator behind.
  EXPECT_EQ(ServicePeriodsText({TServicePeriod{}}), "\r");
  EXPECT_TRUE(ServicePeriodsRead("\r").empty());
  EXPECT_TRUE(ServicePeriodsRead("").empty());
  EXPECT_EQ(ServicePeriodsText({}), "");
  TServicePeriod p = full;
  // A failed parse must leave the caller's period as it was.
  EXPECT_FALSE(ServicePeriodParse("", p));
  EXPECT_EQ(p, full);
  // Composing a single period does not trim: the blank Ter stays in the text. The trimming belongs
  // to ServicePeriodsText.
  EXPECT_EQ(ServicePeriodCompose(';', P("20170101", "", " ")), ";Start;20170101;Ter; ");
}

TEST(ServicePeriodTextTest, DisplayRule) {
  // A lone "\r" is shown as one open period although ServicePeriodsRead finds none in it. A start
  // that is no full date, such as "2017", is shown as nothing, and a trailing "\r" does not count
  // as a second period.
  struct {
    std::string Text, Shown;
  } cases[] = {
      {"", ""},
      {"\r", "-<Открыт>"},
      {ServicePeriodsText({P("20170301", "", "РКС")}), "01.03.2017-<Открыт> Особый"},
      {ServicePeriodsText({P("20170101", "20170630")}), "01.01.2017-30.06.2017"},
      {ServicePeriodsText({P("2017", "20170630")}), "-30.06.2017"},
      {ServicePeriodsText({P("20170101", "20170331"), P("20170401", "")}), "Несколько записей..."},
      {ServicePeriodsText({P("20170101", "20170331")}) + "\r", "01.01.2017-31.03.2017"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ServicePeriodsShown(c.Text), c.Shown) << c.Text;
}

TEST(ServicePeriodTextTest, ClipToTheYear) {
  // Three of these periods clip to the same finish, 20171231, but Dismissed is set just for the
  // one that ended on exactly that day. An open end, or one in the next year, means the person
  // stayed on, and after clipping the flag alone tells them apart.
  struct {
    TServicePeriod Period;
    TPeriodClipped Clipped;
  } cases[] = {
      {P("20170315", ""), {"20170315", "20171231", false}},
      {P("20150712", "20171231"), {"20170101", "20171231", true}},
      {P("20150712", "20180102"), {"20170101", "20171231", false}},
      {P("", "20170630"), {"20170101", "20170630", false}},
  };
  for (const auto &c : cases) {
    const TPeriodClipped got = ServicePeriodClip(c.Period, Y2017);
    EXPECT_EQ(got.Start, c.Clipped.Start);
    EXPECT_EQ(got.Finish, c.Clipped.Finish);
    EXPECT_EQ(got.Dismissed, c.Clipped.Dismissed) << c.Period[spStart];
  }
  // With true, a year that is no number still goes into the bounds as text; with false, its End is
  // empty.
  EXPECT_EQ(YearBoundsOf("абв", true).Start, "абв0101");
  EXPECT_EQ(YearBoundsOf("абв", false).End, "");
}

TEST(ServicePeriodTextTest, ProposalOfANewPeriod) {
  // Declared ahead of the table because the rows keep its address.
  const TServicePeriod selected = P("20170601", "20170630", "МКС");
  // When every listed period has ended, the proposal starts the day after the latest end:
  // 30.06.2017 gives 01.07.2017, with the Ter of the selected row if there is one. While one is
  // still open, the proposal is a copy of the selected row, or the start of the year if none is
  // selected.
  struct {
    const char *Name;
    std::vector<TServicePeriod> Periods;
    const TServicePeriod *Selected;
    TServicePeriod Proposed;
  } cases[] = {
      {"first period", {}, nullptr, P("20170101", "")},
      {"after the latest end",
       {P("20170101", "20170331"), P("20170401", "20170630")},
       nullptr,
       P("20170701", "")},
      {"one still open",
       {P("20170101", "20170331"), P("20170401", "")},
       nullptr,
       P("20170101", "")},
      {"open, a row selected", {selected, P("20170701", "")}, &selected, selected},
      {"ended, from the selected", {selected}, &selected, P("20170701", "", "МКС")},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ServicePeriodProposal(c.Periods, c.Selected, Y2017), c.Proposed) << c.Name;
}

TEST(ServicePeriodTextTest, QuestionsBeforeAPeriodIsTaken) {
  const std::string out = "\rнаходится вне отчетного периода\r(01.01.2017-31.12.2017)\r";
  // The first period has no end and the second no start. The questions show them clipped to the
  // year, as 15.06.2017-31.12.2017 and 01.01.2017-31.01.2017.
  const std::vector<TServicePeriod> listed = {P("20170615", ""), P("", "20170131")};
  // Skip is the index in listed of the period being edited, and -1 stands for a new one. An end
  // outside the year gets that question and not the overlap one. A start that is no date, "2017",
  // counts as outside and is quoted as it stands.
  struct {
    const char *Name;
    TServicePeriod Period;
    int Skip;
    std::vector<std::string> Questions;
  } cases[] = {
      {"inside the year, alone", P("20170201", "20170610"), -1, {}},
      {"starts in the open period",
       P("20170620", ""),
       -1,
       {"\rНачальная дата стажа (20.06.2017)\rпринадлежит периоду другого стажа\r(15.06.2017-"
        "31.12.2017)\r"}},
      {"the edited period is not its own overlap", P("20170620", ""), 0, {}},
      {"both ends outside, and an end in an empty-started period",
       P("20161201", "20170115"),
       -1,
       {"\rНачальная дата стажа (01.12.2016)" + out,
        "\rКонечная дата стажа (15.01.2017)\rпринадлежит периоду другого стажа\r(01.01.2017-"
        "31.01.2017)\r"}},
      {"no date at all",
       P("2017", "20180110"),
       0,
       {"\rНачальная дата стажа (2017)" + out, "\rКонечная дата стажа (10.01.2018)" + out}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ServicePeriodQuestions(listed, c.Period, c.Skip, Y2017), c.Questions) << c.Name;
  // A pension calculation's card check on saving asks the start's questions before the end's.
  const TServicePeriod late = P("20170620", "20180110");
  const std::string within =
      "\rНачальная дата стажа (20.06.2017)\rпринадлежит периоду другого стажа\r(15.06.2017-"
      "31.12.2017)\r";
  const std::string after = "\rКонечная дата стажа (10.01.2018)" + out;
  // By default the questions about the year come first for both ends and the overlaps follow, so
  // the end's question precedes the start's. The last argument groups them by end instead, start
  // first.
  EXPECT_EQ(ServicePeriodQuestions(listed, late, -1, Y2017), (std::vector{after, within}));
  EXPECT_EQ(ServicePeriodQuestions(listed, late, -1, Y2017, true), (std::vector{within, after}));
}

TEST(ServicePeriodTextTest, PeriodsOfACardForTheYear) {
  // Taken keeps the card's own start, even one before the year. An end after the year is emptied,
  // and so is an end on 31.12.2017 if another period covers 1 January 2018; that period's Ter need
  // not match, and the first one's is kept. A return in March does not join up, so the dismissal
  // stands.
  struct {
    const char *Name;
    std::vector<TServicePeriod> Card, Taken;
  } cases[] = {
      {"past the year's end is open", {P("20150712", "20180102")}, {P("20150712", "")}},
      {"next year's 1 January goes on",
       {P("20160101", "20171231", "ВРНЕТРУД"), P("20180101", "")},
       {P("20160101", "", "ВРНЕТРУД")}},
      {"dismissed on 31.12", {P("20170301", "20171231")}, {P("20170301", "20171231")}},
      {"dismissed on 31.12, rehired in March",
       {P("20170301", "20171231"), P("20180301", "")},
       {P("20170301", "20171231")}},
      {"an earlier open period goes on",
       {P("20170101", "20171231"), P("20120101", "")},
       {P("20170101", ""), P("20120101", "")}},
      {"outside the year", {P("20150101", "20161231"), P("20180105", "")}, {}},
      {"starting in the year, ended", {P("20170510", "20170920")}, {P("20170510", "20170920")}},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ServicePeriodsOfYear(c.Card, Y2017), c.Taken) << c.Name;
}

} // namespace
