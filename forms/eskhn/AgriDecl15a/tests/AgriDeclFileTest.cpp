// The declaration's XML file of format 5.04: its name, its element tree byte for byte against
// golden files written from the format, xmllint on them, and the barcode hand-off.
#include "forms/eskhn/AgriDecl15a/Edition.h"
#include "forms/eskhn/common/tests/EshnDecls.h"
#include "framework/output/tests/EFFileBuilt.h"
#include "framework/storage/LxStr.h"
#include "platform/ui/UiText.h"

#include <functional>

namespace agridecl15a {
namespace {

using namespace eskhn;

class AgriDeclFileTest : public TEshnFileFixture {};

TEST_F(AgriDeclFileTest, OrganisationByARepresentativeOrganisation) {
  const std::string id = Written(Declaration(), OrganisationDecl());
  EXPECT_EQ(id, std::string("NO_ESHN_7708_7707_7728168971772801001_20160320_") + FileGuid);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("AgriDecl15a", id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

TEST_F(AgriDeclFileTest, EntrepreneurSigningHimself) {
  const std::string id = Written(Declaration(), EntrepreneurDecl());
  EXPECT_EQ(id, std::string("NO_ESHN_0000_5001_500100732259_20160401_") + FileGuid);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("AgriDecl15a", id + ".xml"));
  EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
}

// A date that is no date gives today's date in the name while ДатаДок carries the field's
// text; an empty rate is written as "0"; a loss year without its amount is left out.
TEST_F(AgriDeclFileTest, OddValuesWrittenAsTheyAre) {
  TEshnDecl person = EntrepreneurDecl();
  person.Date = "31.02.2016";
  person.Lines["П2_045"] = "";
  std::string id = Written(Declaration(), person);
  EXPECT_EQ(id, std::string("NO_ESHN_0000_5001_500100732259_20160401_") + FileGuid);
  EXPECT_NE(FileBytes(Doc + id + ".xml").find("ДатаДок=\"31.02.2016\""), std::string::npos);
  EXPECT_NE(FileBytes(Doc + id + ".xml").find("Ставка=\"0\""), std::string::npos);

  TEshnDecl org = OrganisationDecl();
  org.Lines["П2.1_040Г"] = "2012";
  id = Written(Declaration(), org);
  EXPECT_EQ(FileBytes(Doc + id + ".xml"), Golden("AgriDecl15a", id + ".xml"));
}

// The name's parts and the omission rules at their edges: each case's file name begins as
// given and its file holds the line given, with its indentation and line end; the refused
// representative's numbers are told (house decision 7).
TEST_F(AgriDeclFileTest, EdgesOfTheNameAndTheOmissions) {
  const struct {
    const char *Name;
    std::function<void(TEshnDecl &)> Change;
    std::string IdStart, Line, Notice = "";
  } cases[] = {
      {"no tax offices", [](TEshnDecl &D) { D.Sender.OfficeK = D.Sender.OfficeA = ""; },
       "NO_ESHN_0000_0000_",
       "  <Документ КНД=\"1151059\" ДатаДок=\"20.03.2016\" Период=\"34\" "
       "ОтчетГод=\"2015\" КодНО=\"\" НомКорр=\"0\" ПоМесту=\"215\">"},
      {"a nine-digit INN, no KPP, the representative's KPP failing",
       [](TEshnDecl &D) {
         D.Sender.INN = "770708389";
         D.Sender.KPP = "";
         D.Sender.AgentKPP = "77280100";
       },
       "NO_ESHN_7708_7707_7707083890000000000_",
       "      <НПЮЛ НаимОрг=\"ООО Поле &amp; &lt;Луг&gt;\" ИННЮЛ=\"770708389\" КПП=\"\">",
       "\rВ имени файла оставлены ИНН/КПП налогоплательщика:\rКПП представителя: Неверная "
       "длина\r"},
      {"004 and 005 zero", [](TEshnDecl &D) { D.Lines["П1_004"] = D.Lines["П1_005"] = "0"; }, "",
       "    <ЕСХН ОКТМО=\"45382000\" АвПУ=\"4000\" ОКТМО_Пер=\"45383000\" НалПУ=\"0\">"},
      {"130 zero",
       [](TEshnDecl &D) {
         D.Lines["П2.1_130"] = "0";
         for (const char *k : {"П2.1_140", "П2.1_150"})
           D.Lines[k] = "";
       },
       "", "        <УбытСлед УбытСледВс=\"0\">\r\n        </УбытСлед>"},
      {"liquidation", [](TEshnDecl &D) { D.Sender.ReorgCode = "0"; }, "",
       "        <СвРеоргЮЛ ФормРеорг=\"0\"/>\r\n      </НПЮЛ>"},
      {"Section 3 without rows", [](TEshnDecl &D) { D.R3.clear(); }, "",
       "      <ОтчетИсп СумДенСредИт=\"0\">\r\n      </ОтчетИсп>"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TEshnDecl d = OrganisationDecl();
    c.Change(d);
    std::string notice;
    if (!c.Notice.empty())
      TScriptedUser::Get().In("Внимание!").Then([&notice](QDialog *B) {
        notice = StrCharReplace(LabelText(B, "Label1"), '\n', '\r');
        B->done(mrOK);
      });
    const std::string id = Written(Declaration(), d);
    EXPECT_EQ(notice, c.Notice);
    EXPECT_EQ(id.substr(0, c.IdStart.size()), c.IdStart);
    const std::string xml = FileBytes(Doc + id + ".xml");
    EXPECT_NE(xml.find("\r\n" + c.Line + "\r\n"), std::string::npos) << xml;
    EXPECT_TRUE(XmlValid(Doc + id + ".xml"));
  }
}

TEST_F(AgriDeclFileTest, RepresentativeOrganisationNamedForKindOneAsTyped) {
  AgentOrgExpected(Declaration());
}

// TolmTDP gets the templates folder, an empty tax office name and the saved file; a file that
// cannot be written starts nothing.
TEST_F(AgriDeclFileTest, BarcodeHandOff) {
  TFormD060File w(nullptr, Declaration(), OrganisationDecl(), FileGuid, Globals);
  w.FileBuild();
  BarcodeHandOffCheck(w, Golden("AgriDecl15a", w.FileId + ".xml"), "/N:\n");
}

// A name that still holds a control character fails the file: nothing written, no success told.
TEST_F(AgriDeclFileTest, AControlCharacterInAValueFailsTheFile) {
  TEshnDecl d = OrganisationDecl();
  d.Sender.NameUL = "ООО \"Поле\x1f\"";
  TFormD060File w(nullptr, Declaration(), d, FileGuid, Globals);
  w.FileBuild();
  EFFileControlCharRefusedExpect(w, "НаимОрг");
}

} // namespace
} // namespace agridecl15a
