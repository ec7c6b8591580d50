#pragma once
// Two declarations as the file window reads them from the editor, and a fixture that writes
// them through an edition's file window into a document folder.
#include "forms/common/Stamps.h"
#include "forms/common/tests/fixtures/PrintFixtures.h"
#include "forms/eskhn/common/EshnXml.h"
#include "forms/fns/common/tests/TaxFileFixture.h"
#include "framework/output/HeadVar.h"
#include "framework/ui/LxMsg.h"
#include "platform/os/OsPath.h"
#include "testkit/ScriptedUser.h"
#include "testkit/TestKit.h"

#include <gtest/gtest.h>

namespace eskhn {

inline constexpr const char *FileGuid = fns::TaxFileGuid;

// An organisation being reorganised (code 1), signed by a representative organisation whose
// numbers name the file; loss lists of two years each way; one Section 3 row.
inline TEshnDecl OrganisationDecl() {
  TEshnDecl d;
  fns::TTaxSenderValues &s = d.Sender;
  s.OfficeK = "7707";
  s.OfficeA = "7708";
  s.Type = "1";
  s.NameUL = "ООО \"Поле & <Луг>\"";
  s.INN = "7707083893";
  s.KPP = "770701001";
  s.OKVED = "01.11";
  s.Tel = "495-1234567";
  s.ReorgCode = "1";
  s.ReorgINN = "7701234560";
  s.ReorgKPP = "770101001";
  s.Signer = "2";
  s.SignerName0 = "Сидоров";
  s.SignerName1 = "Семен";
  s.SignerName2 = "";
  s.AgentDoc = "Доверенность № 7";
  s.AgentType = "1";
  s.AgentUL = "ООО \"Агент\"";
  s.AgentInName = true;
  s.AgentINN = "7728168971";
  s.AgentKPP = "772801001";
  d.Date = "20.03.2016";
  d.Period = "34";
  d.Year = "2015";
  d.Num = "0";
  d.Place = "215";
  d.Lines = {
      {"П1_001", "45382000"}, {"П1_002", "4000"},    {"П1_003", "45383000"}, {"П1_004", "5000"},
      {"П1_005", "0"},        {"П2_010", "300000"},  {"П2_020", "100000"},   {"П2_030", "200000"},
      {"П2_040", "50000"},    {"П2_045", "6.0"},     {"П2_050", "9000"},     {"П2.1_010", "70000"},
      {"П2.1_020Г", "2013"},  {"П2.1_020", "30000"}, {"П2.1_030Г", "2014"},  {"П2.1_030", "40000"},
      {"П2.1_120", "0"},      {"П2.1_130", "20000"}, {"П2.1_140Г", "2013"},  {"П2.1_140", "15000"},
      {"П2.1_150Г", "2014"},  {"П2.1_150", "5000"},  {"R3ok", "1"}};
  d.R3 = {{"010", "20150110", "20151231", "1000", "800", "", "200"}};
  return d;
}

// An entrepreneur signing himself: line 004 zero and 005 non-zero, no rate, line 003 equal to
// 001, Section 2.1 empty.
inline TEshnDecl EntrepreneurDecl() {
  TEshnDecl d;
  fns::TTaxSenderValues &s = d.Sender;
  s.OfficeK = "5001";
  s.OfficeA = "";
  s.Type = "2";
  s.Name0 = "Иванов";
  s.Name1 = "Иван";
  s.Name2 = "";
  s.INN = "500100732259";
  s.OKVED = "01.13";
  s.Tel = "495-7654321";
  s.Signer = "1";
  d.Date = "01.04.2016";
  d.Period = "34";
  d.Year = "2015";
  d.Num = "1";
  d.Place = "120";
  d.Lines = {{"П1_001", "46000000"}, {"П1_002", "700"},    {"П1_003", "46000000"}, {"П1_004", "0"},
             {"П1_005", "400"},      {"П2_010", "5000"},   {"П2_030", "5000"},     {"П2_045", "6.0"},
             {"П2_050", "300"},      {"П2.1_040Г", "2012"}};
  return d;
}

// A document folder, a program folder with the barcode program's stand-in, fixed stamps.
class TEshnFileFixture : public fns::TTaxFileFixture<THeadVar, TFormD060File> {
protected:
  TEshnFileFixture() : TTaxFileFixture("forms/eskhn/", "20160401", "", "Orgs08a.dll") {}
  ~TEshnFileFixture() override {
    EXPECT_EQ(TScriptedUser::Get().Pending(), 0u);
    TScriptedUser::Get().Reset();
  }
  // The eskhn window takes its edition besides the declaration.
  std::string Written(const TEshnEdition &Edition, const TEshnDecl &Decl) {
    TFormD060File w(nullptr, Edition, Decl, FileGuid, Globals);
    w.FileBuild();
    w.SaveDialogInit();
    EXPECT_TRUE(w.FileSaveQuiet());
    return w.FileId;
  }
  // "СвПред" of the file Edition writes for the representative organisation's kind and name:
  // the name only for kind "1", as typed (its double quotes dropped).
  void AgentOrgExpected(const TEshnEdition &Edition) {
    const struct {
      const char *Kind, *Name, *Line;
    } cases[] = {
        {"1", " ООО \"Агент\" ", "<СвПред НаимДок=\"Доверенность № 7\" НаимОрг=\" ООО Агент \"/>"},
        {"1", "", "<СвПред НаимДок=\"Доверенность № 7\"/>"},
        {"2", "ООО \"Агент\"", "<СвПред НаимДок=\"Доверенность № 7\"/>"},
    };
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(c.Kind) + " " + c.Name);
      TEshnDecl d = OrganisationDecl();
      d.Sender.AgentType = c.Kind;
      d.Sender.AgentUL = c.Name;
      d.Sender.AgentInName = false; // the file's name is not what this looks at
      const std::string xml = FileBytes(Doc + Written(Edition, d) + ".xml");
      EXPECT_NE(xml.find(std::string("      ") + c.Line + "\r\n"), std::string::npos);
    }
  }
  // A golden file of the plug-in folder Module.
  std::string Golden(const std::string &Module, const std::string &Name) const {
    return TTaxFileFixture::Golden(Module + "/tests/data/" + Name);
  }
};

} // namespace eskhn
