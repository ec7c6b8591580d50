/*
 * Checks how FileIdMake joins a prefix, the office codes, the INN and KPP, a date and a GUID into
 * one file name. Each rule set below fixes how offices, payer, representative and date are
 * treated, and the case table pairs such a set with values and the exact name expected. The values
 * start from one sound organisation and are altered a field or two at a time, so a failing row
 * points at one rule. The last test passes the result on to FileIdNoticeShow and reads the box
 * through a scripted prompt.
 */
#include "forms/common/FileId.h"
#include "framework/storage/LxDate.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace {

const std::string Guid = "0F8FAD5B-D9CB-469F-A165-70867728950E";
// Must stay equal to the INN and KPP set in Organisation(), joined without a separator.
const std::string Org = "7707083893770701001";      // INN 10 and KPP 9, both valid
const std::string AgentOrg = "7736050003773601001"; // the representative's, valid too

// The representative's numbers are filled in here too, but the flags that bring them into the name
// stay at their defaults, so the plain case also proves that they are ignored.
TFileIdValues Organisation() {
  TFileIdValues v;
  v.OfficeA = "7701";
  v.OfficeK = "7702";
  v.INN = "7707083893";
  v.KPP = "770701001";
  v.AgentINN = "7736050003";
  v.AgentKPP = "773601001";
  // Text form for the FromText rule, which gives 20180215; rows with the other date rules put in
  // their own value.
  v.Date = "15.02.2018";
  // The braces are there to be dropped: the expected names carry the bare GUID.
  v.Guid = "{" + Guid + "}";
  return v;
}

// Sets both flags, since the representative's numbers replace the payer's only when both hold; two
// rows clear one each to show it.
TFileIdValues WithAgent(bool organisation, const std::string &inn, const std::string &kpp) {
  TFileIdValues v = Organisation();
  v.AgentSigns = v.AgentInName = true;
  v.AgentOrganisation = organisation;
  v.AgentINN = inn;
  v.AgentKPP = kpp;
  return v;
}

const TFileIdRules Envd{"NO_ENVD", TFileIdOffice::ZerosWhenEmpty, TFileIdPayer::Padded,
                        TFileIdAgent::Checked, TFileIdDate::FromText};
// Raw values are neither filled nor cut, and the date goes in unread, even "x".
const TFileIdRules Ndfl2Raw{"NO_NDFL2", TFileIdOffice::Raw, TFileIdPayer::Raw, TFileIdAgent::None,
                            TFileIdDate::Ymd};
// Eight characters are read as year, month, day; any other length gives 20010101. In 20110231 the
// year and month hold but day 31 does not, so the result is 20110201.
const TFileIdRules Ndfl2Dated{"NO_NDFL2", TFileIdOffice::Raw, TFileIdPayer::Raw, TFileIdAgent::None,
                              TFileIdDate::YmdOr20010101};
// Same reading, written day first: 20111301 has no month 13, so month and day both fall back to 01
// and the name gets 01012011.
const TFileIdRules Ndfl2Dmy{"NO_NDFL2", TFileIdOffice::Raw, TFileIdPayer::Raw, TFileIdAgent::None,
                            TFileIdDate::DmyOr01012001};
// Differs from Envd only in the representative's check, which here accepts a KPP starting with 00.
const TFileIdRules EnvdKppChars{"NO_ENVD", TFileIdOffice::ZerosWhenEmpty, TFileIdPayer::Padded,
                                TFileIdAgent::CheckedKppChars, TFileIdDate::FromText};
// The representative's numbers are not checked but still filled with zeros on the right: "1" and
// "2" become 1000000000 and 200000000.
const TFileIdRules Srchis{"NO_SRCHIS", TFileIdOffice::ZerosWhenEmpty, TFileIdPayer::Padded,
                          TFileIdAgent::Unchecked, TFileIdDate::FromText};

TEST(FileId, Cases) {
  const std::string today = YMDToday("");
  struct TCase {
    const char *What;
    TFileIdRules Rules;
    TFileIdValues Values;
    std::string Id;
    // False by default, so every row that leaves it out also asserts that no notice is made.
    bool Notice = false;
  };
  // Takes the values by copy, so a change made for one row can't reach another.
  auto with = [](TFileIdValues v, auto change) {
    change(v);
    return v;
  };
  // When either of the representative's numbers fails, both are dropped for the payer's pair; a
  // bad KPP alone is enough. With the box not ticked, a wrong INN raises no notice.
  const TCase cases[] = {
      {"organisation", Envd, Organisation(), "NO_ENVD_7701_7702_" + Org + "_20180215_" + Guid},
      {"empty offices give 0000", Envd,
       with(Organisation(), [](auto &v) { v.OfficeA = v.OfficeK = ""; }),
       "NO_ENVD_0000_0000_" + Org + "_20180215_" + Guid},
      {"INN cut to 10, KPP filled to 9", Envd,
       with(Organisation(),
            [](auto &v) {
              // The 12 digits lose their last two, and the 8 of the KPP gain one zero: 7707083893
              // and 770701000.
              v.INN = "770708389312";
              v.KPP = "77070100";
            }),
       "NO_ENVD_7701_7702_7707083893770701000_20180215_" + Guid},
      {"a person's 11 digits filled to 12", Envd,
       with(Organisation(),
            [](auto &v) {
              // A person's name part is the INN alone; the KPP still held in the values is left
              // out.
              v.Organisation = false;
              v.INN = "50010073225";
            }),
       "NO_ENVD_7701_7702_500100732250_20180215_" + Guid},
      {"nine INN digits, no KPP", Envd,
       with(Organisation(),
            [](auto &v) {
              // One zero completes the INN, and the empty KPP becomes nine zeros.
              v.INN = "770708389";
              v.KPP = "";
            }),
       "NO_ENVD_7701_7702_7707083890000000000_20180215_" + Guid},
      {"invalid date gives today", Envd,
       with(Organisation(), [](auto &v) { v.Date = "31.02.2015"; }),
       "NO_ENVD_7701_7702_" + Org + "_" + today + "_" + Guid},
      {"GUID without braces stays", Envd, with(Organisation(), [](auto &v) { v.Guid = Guid; }),
       "NO_ENVD_7701_7702_" + Org + "_20180215_" + Guid},
      // The representative's numbers.
      {"representative organisation", Envd, WithAgent(true, "7736050003", "773601001"),
       "NO_ENVD_7701_7702_" + AgentOrg + "_20180215_" + Guid},
      {"representative person", Envd, WithAgent(false, "500100732259", ""),
       "NO_ENVD_7701_7702_500100732259_20180215_" + Guid},
      {"representative INN fails", Envd, WithAgent(true, "7736050004", "773601001"),
       "NO_ENVD_7701_7702_" + Org + "_20180215_" + Guid, true},
      {"representative KPP fails", Envd, WithAgent(true, "7736050003", "003601001"),
       "NO_ENVD_7701_7702_" + Org + "_20180215_" + Guid, true},
      {"person's INN of 10 digits fails", Envd, WithAgent(false, "7736050003", ""),
       "NO_ENVD_7701_7702_" + Org + "_20180215_" + Guid, true},
      {"KPP without the leading-00 rule", EnvdKppChars, WithAgent(true, "7736050003", "003601001"),
       "NO_ENVD_7701_7702_7736050003003601001_20180215_" + Guid},
      {"representative does not sign", Envd,
       with(WithAgent(true, "7736050003", "773601001"), [](auto &v) { v.AgentSigns = false; }),
       "NO_ENVD_7701_7702_" + Org + "_20180215_" + Guid},
      {"box not ticked", Envd,
       with(WithAgent(true, "7736050004", "773601001"), [](auto &v) { v.AgentInName = false; }),
       "NO_ENVD_7701_7702_" + Org + "_20180215_" + Guid},
      {"unchecked representative", Srchis, WithAgent(true, "1", "2"),
       "NO_SRCHIS_7701_7702_1000000000200000000_20180215_" + Guid},
      {"older name: no A part", Srchis, with(Organisation(), [](auto &v) { v.NoOfficeA = true; }),
       "NO_SRCHIS_7702_" + Org + "_20180215_" + Guid},
      // Values as held.
      {"raw organisation", Ndfl2Raw,
       with(WithAgent(true, "7736050003", "773601001"),
            [](auto &v) {
              // The empty office leaves two underscores in a row, and the nine-digit INN runs
              // straight into the KPP. The representative is ignored although both flags are set.
              v.OfficeA = "";
              v.INN = "770708389";
              v.Date = "20180215";
            }),
       "NO_NDFL2__7702_770708389770701001_20180215_" + Guid},
      {"raw person", Ndfl2Raw,
       with(Organisation(),
            [](auto &v) {
              v.Organisation = false;
              v.INN = "50010073225";
              v.Date = "x";
            }),
       "NO_NDFL2_7701_7702_50010073225_x_" + Guid},
      {"stored date", Ndfl2Dated, with(Organisation(), [](auto &v) { v.Date = "20180215"; }),
       "NO_NDFL2_7701_7702_" + Org + "_20180215_" + Guid},
      {"stored date not 8 long", Ndfl2Dated,
       with(Organisation(), [](auto &v) { v.Date = "2018021"; }),
       "NO_NDFL2_7701_7702_" + Org + "_20010101_" + Guid},
      {"the 2005 form's day first", Ndfl2Dmy,
       with(Organisation(), [](auto &v) { v.Date = "20180215"; }),
       "NO_NDFL2_7701_7702_" + Org + "_15022018_" + Guid},
      {"the 2005 form's date not 8 long", Ndfl2Dmy,
       with(Organisation(), [](auto &v) { v.Date = "2018021"; }),
       "NO_NDFL2_7701_7702_" + Org + "_01012001_" + Guid},
      // The year, month and day are taken in order up to the first that is none.
      {"stored date that is no date", Ndfl2Dated,
       with(Organisation(), [](auto &v) { v.Date = "20110231"; }),
       "NO_NDFL2_7701_7702_" + Org + "_20110201_" + Guid},
      {"the 2005 form's date that is no date", Ndfl2Dmy,
       with(Organisation(), [](auto &v) { v.Date = "20111301"; }),
       "NO_NDFL2_7701_7702_" + Org + "_01012011_" + Guid},
  };
  for (const auto &c : cases) {
    const TFileId made = FileIdMake(c.Rules, c.Values);
    EXPECT_EQ(made.Id, c.Id) << c.What;
    // Only the presence of a notice is compared here; its wording is checked in the next test.
    EXPECT_EQ(!made.Notice.empty(), c.Notice) << c.What << ": " << made.Notice;
  }
}

// Numbers that fail their check leave the taxpayer's in the name and say why, once.
TEST(FileId, AFailedCheckIsNoticedOnce) {
  TScriptedPrompt prompt;
  prompt.Answer(mrOK);
  // Both numbers are wrong, to show that the two reasons share one box. The X is the ninth
  // character, counted from 1.
  const TFileId made = FileIdMake(Envd, WithAgent(true, "77360500X3", "003601001"));
  FileIdNoticeShow(made);
  // Stops the test here if no box came, since the lines below read Calls[0].
  ASSERT_EQ(prompt.Calls.size(), 1u);
  EXPECT_EQ(prompt.Calls[0].Caption, "Внимание!");
  EXPECT_EQ(prompt.Calls[0].Text, "\rВ имени файла оставлены ИНН/КПП налогоплательщика:\r"
                                  "ИНН представителя: Неверный символ \"X\" в позиции: 9\r"
                                  "КПП представителя: Не может начинаться с \"00\"\r");
  // A name made without trouble shows nothing.
  FileIdNoticeShow(FileIdMake(Envd, Organisation()));
  EXPECT_EQ(prompt.Calls.size(), 1u);
}

} // namespace
